// Keeping the composition when the program has to end without the child saving it.
#pragma once

#include <optional>
#include <string>

#include "program/program.h"

namespace files {

// Writes slots 1 to LineCount to a new file "RECOVnnn.TXT" that replaces no file: beside the
// composition's file, or in the root of drive A when that fails or the composition has no
// directory yet. The name written, or nullopt when nothing could be written or there is no text.
// The program's host side keeps the text elsewhere when no drive takes it (see RecoveryBytes).
std::optional<std::string> WriteRecoveryFile(program::Program& program);

// What the program must keep when it ends now: the composition file of the open composition's
// slots 1 to LineCount; nullopt when none is open, it holds no text, or its own file holds that
// text already (it is unchanged since it was read or saved).
std::optional<std::string> TextToKeep(program::Program& program);

// The composition file a recovery file holds: slots 1 to LineCount; nullopt when they hold no
// text.
std::optional<std::string> RecoveryBytes(const document::Document& document);

}  // namespace files
