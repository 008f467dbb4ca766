// Loading, creating and saving a composition file.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/disk.h"
#include "program/program.h"

namespace files {

// With an empty program.FileName: asks for a name until a file is read or a new one is created;
// false when the child leaves the name's question instead, the name still empty. With a name:
// does nothing.
bool LoadOrCreateComposition(program::Program& program);

// Reads program.FileName into slots 1 onward, sets LineCount to the lines read plus one and
// notes the file as the composition's origin. A file whose reading left bytes out is opened
// with a one-line message and the any-key prompt.
// A file that cannot be read, or whose text goes on past line 998 (a later save would cut it),
// or that is longer than a composition may grow (refused by its size before it is read), is
// refused with a message and the any-key prompt, and nothing changes: false.
bool ReadComposition(program::Program& program);

// Creates the new file `name` holding only the end byte. A name that cannot be created (a
// missing directory, a name the disk refuses, no room, an existing hidden file) goes to the
// run-time error handler as a bad name, a missing disk as such: false.
bool CreateEmptyFile(program::Program& program, std::string_view name);

// The code of a save refused because the file would be too long to open again (the run-time
// error code of running out of memory).
inline constexpr int kTooLongToOpenAgain = platform::kOutOfMemory;

// Writes slots 1 to LineCount as the file `name`, replacing the old file whole or not at all
// (with kCreateNew: only when there is none). The disk's code: 0 when saved, and the file is
// then the composition's origin. A composition that ReadComposition would refuse is not
// written: kTooLongToOpenAgain.
int SaveComposition(program::Program& program, std::string_view name,
                    platform::WriteMode mode = platform::WriteMode::kReplace);

// True unless the composition's file (program.FileName) holds the document's text, empty lines
// at the end aside: the text changed since it was read or saved, or the file is gone.
bool DiffersFromItsFile(program::Program& program);

}  // namespace files
