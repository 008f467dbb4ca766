// The replay script: UTF-8 text of tokens, each one key read of the program.
//   "text"        one read of the text's Shift-JIS bytes (\" and \\ escape)
//   <F1> <Enter>  one read of a named key's bytes; <C-A> ... <C-Z> the control keys
//   [ ... ]       the tokens inside returned by one read together
//   <snap:NAME>   a snapshot named NAME when the program next waits for a key
//   # ...         a comment to the end of the line
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

struct ScriptStep {
  enum class Kind { Keys, Snapshot };
  Kind kind = Kind::Keys;
  std::string value;  // the bytes of one read, or the snapshot's name

  bool operator==(const ScriptStep&) const = default;
};

struct ScriptError {
  int line = 0;  // from 1
  std::string message;

  bool operator==(const ScriptError&) const = default;
};

std::variant<std::vector<ScriptStep>, ScriptError> ParseScript(std::string_view utf8);

}  // namespace platform
