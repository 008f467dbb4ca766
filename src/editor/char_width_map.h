// Where the characters of a window line begin: the width map and the questions asked of it.
#pragma once

#include <string>
#include <string_view>

#include "editor/editor_window.h"

namespace editor {

// Appends one entry per byte of `text` to `map`: "1" for a half-width character, "20" for a
// full-width one. Column c lies on the second byte of a full-width character exactly when
// entry c is "0".
void CharWidthMap(std::string_view text, std::string& map);

// The map of window line `line`: its text, the ParagraphMark as one full-width character, then
// the spaces after it. The text is read on its own, so a lone lead byte at its end stays a
// character of its own and does not swallow the mark's first byte.
std::string WindowLineMap(const EditorWindow& window, int line);

// Entry `column` (from 1) is "0"; false beyond the map.
bool OnSecondByte(std::string_view map, int column);

// The width of the character starting at `column`: 2 for a full-width one, else 1.
int WidthAt(std::string_view map, int column);

// The width of the character just before `column`: 0 at column 1, 2 for a full-width one, else 1.
int WidthBefore(std::string_view map, int column);

}  // namespace editor
