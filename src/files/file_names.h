// The names the child types and the browser builds: drive, directories and file, Shift-JIS.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace files {

// Index of the last "\" before byte index `end` that is a character of its own (not the second
// byte of a full-width character); npos when there is none.
std::size_t LastBackslashBefore(std::string_view text, std::size_t end);

// The typed name as a search pattern: "a:" becomes "a:\*.*", "a:\SUB\" "a:\SUB\*.*", "a:\SA."
// "a:\SA*.*", "a:SAKU" "a:\SAKU".
std::string CompleteFileName(std::string name);

}  // namespace files
