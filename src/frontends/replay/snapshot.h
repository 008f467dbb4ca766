// A snapshot of the screen as three files: NAME.txt (the characters), NAME.attr (their colours)
// and NAME.png (the picture the window shows, blinking text in its visible phase).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "screen/screen.h"

namespace platform {

// 20 lines, one per text row, in UTF-8: a full-width character once for its two cells, an empty
// cell as a space, trailing spaces removed.
std::string SnapshotText(const screen::Screen& screen);

// 20 lines of 80 base-32 digits, each cell's colour number; '.' where a cell shows a space or
// nothing.
std::string SnapshotColours(const screen::Screen& screen);

std::string SnapshotPicture(const screen::Screen& screen);

// Throws std::runtime_error when a file cannot be written.
void WriteSnapshot(const screen::Screen& screen, const std::filesystem::path& directory,
                   std::string_view name);

}  // namespace platform
