// The answers of the program's exports to the page (dondon_import, dondon_import_name_refusal,
// dondon_fit_screen, dondon_manuscript_sheets),
// each in memory from malloc that the page frees.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform::web {

// A file the page brings in: 'T' (taken) or 'R' (refused), three bytes unused, the length as a
// 32-bit number, then the bytes to store or the refusal's line.
char* ImportAnswer(std::string_view file);

// Why drive A: cannot take a file of the UTF-8 name, a NUL-ended line; just the NUL when it can.
char* ImportNameRefusalAnswer(std::string_view name);

// Where the screen goes on the page's stage of `width` x `height` device pixels, as the window
// fits it (frontends/window's FitScreen): four 32-bit numbers, x, y, width and height.
std::int32_t* FitScreenAnswer(int width, int height, bool wholeOnly);

// The manuscript-paper sheets of the composition last saved, as UTF-8 SVG documents each ended
// by "\f", then a NUL; just the NUL when nothing was saved yet.
char* ManuscriptSheetsAnswer();

}  // namespace platform::web
