// The lines a composition opens with before its first paragraph, which the paragraph statistics
// leave out: its title, then the child's name line (三年一組　あおき　はると).
#pragma once

#include <string>

#include "document/document.h"

namespace analysis {

struct CompositionHeading {
  std::string title;  // Shift-JIS, "" when there is none
  // The name line without the class it names: its words after a leading 三年一組, 3年2組, 12番
  // and the like, one half-width space between them ("あおき はると"); "" when the composition
  // has no second line before its first paragraph.
  std::string name;
};

CompositionHeading FindHeading(const document::Document& document);

}  // namespace analysis
