// What a line printer makes of a job's bytes: sheets of text lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Lines one sheet holds; a job that feeds past them goes on on the next sheet.
inline constexpr int kLinesPerSheet = 50;

// One sheet: its text lines from the top, Shift-JIS, each starting at the left margin (a byte
// is one column); a line that got no text is empty.
using PrintedSheet = std::vector<std::string>;

// CR returns to the left margin, LF feeds a line, a form feed starts the next sheet; every other
// byte is text. A sheet that would stay blank at the end of the job is not printed.
std::vector<PrintedSheet> PrintSheets(std::string_view job);

}  // namespace platform
