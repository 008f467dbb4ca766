// Which file a composition came from, so that a save replaces only that file, and only while it
// still holds what was read: never another composition of the same name, nor one another
// window changed meanwhile (other bytes, or only a later time), nor a file whose reading left
// bytes out. The file is known by its identity on the disk, so a composition opened through a
// short alias is saved to its own file even when the alias has come to name another.
#pragma once

#include <string>
#include <string_view>

#include "program/program.h"

namespace files {

// The origin of a composition just read from, or saved as, `name` with these bytes: the file's
// stamp as the disk tells it now, or none (which no file matches, so the next save asks a name)
// when the disk cannot tell it.
program::FileOrigin OriginOf(platform::Disk& disk, std::string_view name, std::string_view bytes,
                             bool bytesLeftOut);

enum class ReplaceCheck {
  kNoFile,            // nothing of that name (as far as it can be read): the save must create it
  kSafe,              // the file this composition was read from or saved as, unchanged
  kNotReadFromIt,     // another file of that name, which this composition never came from
  kChangedMeanwhile,  // its name, but another program changed the file since, or replaced it
  kWouldLoseBytes,    // its file, but reading it left bytes out: replacing it would lose them
};

// What replacing the file `name` with this composition would do.
ReplaceCheck CheckReplace(program::Program& program, std::string_view name);

struct OwnSave {
  int code = 0;  // the disk's; kFileExists when the file is not the composition's own
  ReplaceCheck check = ReplaceCheck::kSafe;
};

// Saves the composition to its own file, under the name that file shows now (program.FileName,
// or the alias it moved to, which then becomes program.FileName), as long as that replaces
// nothing but its own file (kSafe), or makes a new file (kNoFile); otherwise writes nothing.
// Every save of the current name goes through here: the closing dialogue's choice 1 and the
// window's own.
OwnSave SaveOverItsOwnFile(program::Program& program);

// The one line that says why a new name is asked instead (UTF-8); empty for kNoFile and kSafe.
std::string_view WhyANewName(ReplaceCheck check);

}  // namespace files
