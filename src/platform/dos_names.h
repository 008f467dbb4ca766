// The rules of the disk's names: 8.3 names, wildcard patterns, letter case, short aliases.
// Names are Shift-JIS; full-width characters are kept whole.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// ASCII letters upper-cased; the bytes of full-width characters are left alone.
std::string UpperCaseName(std::string_view name);

// Equal names, ASCII letters compared without regard to case.
bool SameName(std::string_view a, std::string_view b);

// A name the disk accepts for a file: no control characters and none of "*?/\:<>|\"+,;=[]",
// not empty, not "." or "..".
bool IsValidFileName(std::string_view name);

// A valid name without spaces of at most 8 bytes, optionally a dot and at most 3 bytes more,
// not starting with a dot.
bool IsShortName(std::string_view name);

// True when `name` matches `pattern`: each is split at its first dot into a name part (8 bytes)
// and an extension (3 bytes); "*" matches the rest of its part, "?" one character or nothing at
// the end of the part, any other character itself without regard to ASCII case.
bool MatchesPattern(std::string_view name, std::string_view pattern);

bool HasWildcard(std::string_view pattern);

// A short name for a name that is not one: up to two characters of the name, four hexadecimal
// digits of a hash of `hostName`, "~" and `serial` (1 to 9), then up to three characters of the
// extension. `usable` is the name's Shift-JIS form with the characters that have none left out.
std::string ShortAlias(std::string_view usable, std::string_view hostName, int serial);

}  // namespace platform
