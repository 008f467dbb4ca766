// Which text lines the paragraph statistics take as paragraphs, and which of them are indented.
#pragma once

#include <vector>

#include "document/document.h"

namespace analysis {

struct ParagraphLine {
  int line = 0;  // text line 1 to LineCount
  bool indented = false;
};

// A paragraph is a text line among 1 to LineCount that holds a "。" or a "．"; it is indented when
// it begins with a half-width or a full-width space. In line order.
std::vector<ParagraphLine> FindParagraphLines(const document::Document& document);

}  // namespace analysis
