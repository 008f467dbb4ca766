// The names the child types and the browser builds: drive, directories and file, Shift-JIS.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace files {

// The typed name with the drive an input method typed in full width read as the drive: a
// full-width letter ("ａ", "Ａ") or the kana of a vowel ("あ", "ア" for a, "い" for i ...),
// followed by a colon of either width, at the start of the name becomes that letter and ":"
// ("あ：SAKU.TXT" is "a:SAKU.TXT"). Such a name has no ":" as its second byte, so it was asked
// again: nothing that was a name before changes. The rest of the name stays as typed.
std::string WithHalfWidthDrive(std::string typed);

// Index of the last "\" before byte index `end` that is a character of its own (not the second
// byte of a full-width character); npos when there is none.
std::size_t LastBackslashBefore(std::string_view text, std::size_t end);

// The typed name as a search pattern: "a:" becomes "a:\*.*", "a:\SUB\" "a:\SUB\*.*", "a:\SA."
// "a:\SA*.*", "a:SAKU" "a:\SAKU".
std::string CompleteFileName(std::string name);

}  // namespace files
