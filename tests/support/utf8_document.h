// Test documents written in UTF-8 in the test source and held as Shift-JIS, as the program
// holds them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editor/text_buffer.h"
#include "support/sjis_text.h"

namespace testing_support {

// A document whose text lines 1 to `lines.size()` are `lines` (UTF-8) and whose LineCount is
// that many.
inline Document Utf8Document(const std::vector<std::string>& lines) {
  Document document;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    document.TextBuffer[i + 1] = Sjis(lines[i]);
  }
  document.LineCount = static_cast<int>(lines.size());
  return document;
}

}  // namespace testing_support
