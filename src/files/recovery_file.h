// Keeping the composition when the program has to end without the child saving it.
#pragma once

#include <optional>
#include <string>

#include "program/program.h"

namespace files {

// Writes slots 1 to LineCount to a new file "RECOVnnn.TXT" that replaces no file: beside the
// composition's file, or in the root of drive A when that fails or the composition has no
// directory yet. The name written, or nullopt when nothing could be written or there is no text.
std::optional<std::string> WriteRecoveryFile(program::Program& program);

}  // namespace files
