// A file of drive A: as it leaves the device for a school's platform: named after the child and
// the title where the composition's name line gives them (あおき はると - えんそく.txt), in the
// encoding the child's school needs, under a name Windows can write.
#pragma once

#include <string>
#include <string_view>

namespace platform::web {

enum class ExportEncoding { ShiftJis, Utf8 };

struct ExportedComposition {
  std::string name;   // UTF-8
  std::string bytes;  // Shift-JIS as stored, or UTF-8 without the end byte
};

// `bytes` of the file `name` (its name on the drive, UTF-8).
ExportedComposition ExportComposition(std::string_view bytes, std::string_view name,
                                      ExportEncoding encoding);

// `name` (UTF-8) with what Windows refuses in a file name replaced: \ / : * ? " < > | by their
// full-width forms, control characters by _, dots and spaces at its end dropped, and a device's
// name (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9) followed by _.
std::string WindowsSafeName(std::string_view name);

}  // namespace platform::web
