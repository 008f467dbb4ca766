/*
 * Describes a window line as one digit per byte, so that character widths can be looked up by
 * column.
 */
#include "editor/char_width_map.h"

#include "sjis/sjis.h"

namespace editor {

void CharWidthMap(std::string_view text, std::string& map) {
  for (std::size_t index = 0; index < text.size(); index = sjis::NextChar(text, index)) {
    map += sjis::CharLength(text, index) == 2 ? "20" : "1";
  }
}

std::string WindowLineMap(const EditorWindow& window, int line) {
  std::string map;
  CharWidthMap(WindowLineText(window, line), map);
  if (window.MarkColumn[line] > 0) {
    map += "20";
    // Three half-width characters and the mark in an 8-byte line give "11120111".
    map.resize(window.WindowLines[line].size(), '1');
  }
  return map;
}

bool OnSecondByte(std::string_view map, int column) {
  return column >= 1 && static_cast<std::size_t>(column) <= map.size() && map[column - 1] == '0';
}

int WidthAt(std::string_view map, int column) {
  return column >= 1 && static_cast<std::size_t>(column) <= map.size() && map[column - 1] == '2'
             ? 2
             : 1;
}

int WidthBefore(std::string_view map, int column) {
  if (column <= 1) return 0;
  // The entry to the left decides: in "120", column 4 follows a "0" and gives 2, column 2 follows
  // a "1" and gives 1.
  return OnSecondByte(map, column - 1) ? 2 : 1;
}

}  // namespace editor
