// The title and the child's name a composition begins with, as children are taught to head one:
// the title on the first line, then the name line, often with the class before the name
// (三年一組　あおき　はると), before the first paragraph.
#pragma once

#include <string>

#include "document/document.h"

namespace files {

struct CompositionHeading {
  std::string title;  // UTF-8, its spaces at both ends dropped; empty when there is none
  std::string child;  // UTF-8, the name without the class, one space between its parts; empty
                      // when no line is the name line
};

// The lines before the first paragraph (the first line holding 。 or ．) are the heading. The
// name line is the heading line that names a class (…年…組, …ねん…くみ), or else the line right
// after the title when it is short and has a space between two names; the title is the heading's
// first line when that is not the name line.
CompositionHeading ReadHeading(const document::Document& document);

}  // namespace files
