// A new file under the first free name of a numbered series, such as RECOV001.TXT to
// RECOV999.TXT.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/disk.h"

namespace platform {

// Writes `bytes` as a new file `place` + `prefix` + a three-digit number + `extension`, the
// number the first one whose file does not exist yet; no file is replaced. The name written, or
// nullopt when the place takes none (another failure than an existing name, or all taken).
std::optional<std::string> WriteNumberedFile(Disk& disk, std::string_view place,
                                             std::string_view prefix, std::string_view extension,
                                             std::string_view bytes);

}  // namespace platform
