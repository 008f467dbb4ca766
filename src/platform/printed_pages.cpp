#include "platform/printed_pages.h"

namespace platform {

std::vector<PrintedSheet> PrintSheets(std::string_view job) {
  std::vector<PrintedSheet> sheets;
  std::size_t sheet = 0;
  std::size_t line = 0;
  std::size_t column = 0;
  for (const char byte : job) {
    if (byte == '\r') {
      column = 0;
    } else if (byte == '\n') {
      ++line;
    } else if (byte == '\f') {
      ++sheet;
      line = 0;
    } else {
      // Text below the sheet's last line goes onto the next sheet, as the paper moves on.
      sheet += line / kLinesPerSheet;
      line %= kLinesPerSheet;
      if (sheets.size() <= sheet) sheets.resize(sheet + 1);
      if (sheets[sheet].size() <= line) sheets[sheet].resize(line + 1);
      std::string& text = sheets[sheet][line];
      if (text.size() < column) text.resize(column, ' ');
      if (text.size() == column) {
        text += byte;
      } else {
        text[column] = byte;
      }
      ++column;
    }
  }
  return sheets;
}

}  // namespace platform
