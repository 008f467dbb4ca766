// Test documents written in UTF-8 in the test source and held as Shift-JIS, as the program
// holds them, and read back as UTF-8 for readable comparisons.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "document/document.h"
#include "sjis/sjis.h"
#include "support/sjis_text.h"

namespace testing_support {

// A document whose text lines 1 to `lines.size()` are `lines` (UTF-8) and whose LineCount is
// that many.
inline document::Document Utf8Document(const std::vector<std::string>& lines) {
  document::Document document;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    document.TextBuffer[i + 1] = Sjis(lines[i]);
  }
  document.LineCount = static_cast<int>(lines.size());
  return document;
}

// Text lines 1 to LineCount, as UTF-8.
inline std::vector<std::string> Utf8Lines(const document::Document& document) {
  std::vector<std::string> lines;
  for (int i = 1; i <= document.LineCount; ++i) {
    lines.push_back(sjis::ToUtf8(document.TextBuffer[i]));
  }
  return lines;
}

}  // namespace testing_support
