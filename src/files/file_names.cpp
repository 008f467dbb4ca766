/*
 * Splits and completes path names byte by byte, asking at each match whether the byte is the
 * second half of a Shift-JIS character, because such a half can have the same value as a
 * backslash.
 */
#include "files/file_names.h"

#include "sjis/sjis.h"

namespace files {

namespace {

// True when the last character of `text` is the one-byte character `c`.
bool EndsWithCharacter(std::string_view text, char c) {
  return !text.empty() && text.back() == c && !sjis::IsTrailPosition(text, text.size() - 1);
}

}  // namespace

// An `end` past the text is cut to its size; 0 finds nothing.
std::size_t LastBackslashBefore(std::string_view text, std::size_t end) {
  for (std::size_t i = std::min(end, text.size()); i-- > 0;) {
    if (text[i] == '\\' && !sjis::IsTrailPosition(text, i)) return i;
  }
  return std::string_view::npos;
}

std::string CompleteFileName(std::string name) {
  if (EndsWithCharacter(name, '\\')) {
    name += "*.*";
  } else if (EndsWithCharacter(name, '.')) {
    name.replace(name.size() - 1, 1, "*.*");
  } else if (EndsWithCharacter(name, ':')) {
    name += "\\*.*";
  }
  // Needs at least two bytes, or insert throws. "a:." has become "a:*.*" by now and ends as
  // "a:\*.*".
  if (name.size() < 3 || name[2] != '\\') name.insert(2, "\\");
  return name;
}

}  // namespace files
