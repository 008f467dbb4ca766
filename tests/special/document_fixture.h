// The text lines of a document read back as UTF-8, for readable comparisons.
#pragma once

#include <string>
#include <vector>

#include "editor/text_buffer.h"
#include "sjis/sjis.h"

namespace special_test {

inline std::vector<std::string> Utf8Lines(const Document& document) {
  std::vector<std::string> lines;
  for (int i = 1; i <= document.LineCount; ++i) {
    lines.push_back(sjis::ToUtf8(document.TextBuffer[i]));
  }
  return lines;
}

}  // namespace special_test
