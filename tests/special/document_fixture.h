// Documents written as UTF-8 lines, and their lines read back as UTF-8, for readable cases.
#pragma once

#include <string>
#include <vector>

#include "editor/text_buffer.h"
#include "sjis/message_text.h"
#include "sjis/sjis.h"

namespace special_test {

inline Document MakeDocument(const std::vector<std::string>& utf8Lines) {
  Document document;
  for (const std::string& line : utf8Lines) {
    document.TextBuffer[++document.LineCount] = sjis::MessageText(line);
  }
  return document;
}

inline std::vector<std::string> Utf8Lines(const Document& document) {
  std::vector<std::string> lines;
  for (int i = 1; i <= document.LineCount; ++i)
    lines.push_back(sjis::ToUtf8(document.TextBuffer[i]));
  return lines;
}

}  // namespace special_test
