/*
 * Compares, checks and matches disk names, and builds short aliases for names outside the 8.3
 * form. Walks over a name's characters step by whole Shift-JIS characters, because the second byte
 * of a full-width character can equal an ASCII letter, a backslash or a bracket. Plain byte
 * searches for a dot or a space need no such care: second bytes start at 0x40, above both.
 * Patterns and names are split at the first dot, aliases at the last.
 */
#include "platform/dos_names.h"

#include <cstdint>
#include <cstdio>

#include "sjis/sjis.h"

namespace platform {
namespace {

constexpr std::string_view kRefusedCharacters = "*?/\\:<>|\"+,;=[]";

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// One part of a name or pattern, cut at the first dot.
struct Parts {
  std::string_view base;
  std::string_view extension;
};

Parts SplitAtDot(std::string_view name) {
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return {name, {}};
  return {name.substr(0, dot), name.substr(dot + 1)};
}

// Only single bytes are folded; a full-width character must agree in both bytes, even where its
// second byte looks like a letter.
bool SameCharacter(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  if (a.size() == 1) return UpperAscii(a[0]) == UpperAscii(b[0]);
  return a == b;
}

bool MatchesPart(std::string_view name, std::string_view pattern) {
  std::size_t n = 0;
  for (std::size_t p = 0; p < pattern.size(); p = sjis::NextChar(pattern, p)) {
    const std::string_view token = sjis::CharAt(pattern, p);
    if (token == "*") return true;
    if (n >= name.size()) {
      if (token == "?") continue;  // "?" also matches the blank end of a part
      return false;
    }
    const std::string_view character = sjis::CharAt(name, n);
    if (token != "?" && !SameCharacter(character, token)) return false;
    n += character.size();
  }
  // A pattern used up before the name is no match: "SA" does not match "SAKU".
  return n == name.size();
}

// The leading characters of `text` that fit into `maxBytes`, upper-cased.
std::string Prefix(std::string_view text, std::size_t maxBytes) {
  return UpperCaseName(sjis::CutToBytes(text, maxBytes));
}

// The characters of `part` that a short name may hold.
std::string ShortNameCharacters(std::string_view part) {
  std::string kept;
  for (std::size_t i = 0; i < part.size(); i = sjis::NextChar(part, i)) {
    const std::string_view character = sjis::CharAt(part, i);
    // A space passes IsValidFileName but has no place in a short name, so it is tested by itself.
    if (character != "." && character != " " && IsValidFileName(character)) kept += character;
  }
  return kept;
}

}  // namespace

std::string UpperCaseName(std::string_view name) {
  std::string out(name);
  for (std::size_t i = 0; i < out.size(); i = sjis::NextChar(out, i)) {
    if (sjis::CharLength(out, i) == 1) out[i] = UpperAscii(out[i]);
  }
  return out;
}

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && UpperCaseName(a) == UpperCaseName(b);
}

bool IsValidFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (std::size_t i = 0; i < name.size(); i = sjis::NextChar(name, i)) {
    if (sjis::CharLength(name, i) == 2) continue;
    // Unsigned, since half-width katakana lie above 0x7F and would count as negative, below 0x20,
    // where char is signed.
    const auto byte = static_cast<unsigned char>(name[i]);
    if (byte < 0x20 || byte == 0x7F || kRefusedCharacters.find(name[i]) != std::string_view::npos) {
      return false;
    }
  }
  return true;
}

bool IsShortName(std::string_view name) {
  if (!IsValidFileName(name) || name.front() == '.' || name.find(' ') != std::string_view::npos) {
    return false;
  }
  const Parts parts = SplitAtDot(name);
  return !parts.base.empty() && parts.base.size() <= 8 && parts.extension.size() <= 3 &&
         parts.extension.find('.') == std::string_view::npos &&
         sjis::CutToBytes(parts.base, 8).size() == parts.base.size() &&
         sjis::CutToBytes(parts.extension, 3).size() == parts.extension.size();
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  const Parts n = SplitAtDot(name);
  const Parts p = SplitAtDot(pattern);
  // "*.*" also matches a name without a dot, whose extension is empty; "*" alone matches only
  // names with an empty extension.
  return MatchesPart(n.base, p.base) && MatchesPart(n.extension, p.extension);
}

bool HasWildcard(std::string_view pattern) {
  for (std::size_t i = 0; i < pattern.size(); i = sjis::NextChar(pattern, i)) {
    if (pattern[i] == '*' || pattern[i] == '?') return true;
  }
  return false;
}

std::string ShortAlias(std::string_view usable, std::string_view hostName, int serial) {
  // Dots and spaces at the end ("tx.txt.") carry no extension: the one before them counts.
  while (!usable.empty() && (usable.back() == '.' || usable.back() == ' ')) usable.remove_suffix(1);
  const std::size_t dot = usable.rfind('.');
  // A dot in first place starts no extension: ".profile" gives an alias beginning with "PR".
  const bool hasExtension = dot != std::string_view::npos && dot > 0;
  std::uint32_t hash = 2166136261u;  // FNV-1a, folded to 16 bits
  for (char c : hostName) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  char tail[16];
  std::snprintf(tail, sizeof tail, "%04X~%d", static_cast<unsigned>((hash ^ (hash >> 16)) & 0xFFFF),
                serial);
  // Two bytes, four digits, "~" and a one-digit serial make exactly 8: "report.final.txt" with
  // serial 1 becomes "RE", the digits, "~1" and ".TXT".
  std::string alias =
      Prefix(ShortNameCharacters(usable.substr(0, hasExtension ? dot : usable.size())), 2) + tail;
  if (hasExtension) {
    const std::string extension = Prefix(ShortNameCharacters(usable.substr(dot + 1)), 3);
    if (!extension.empty()) alias += "." + extension;
  }
  return alias;
}

}  // namespace platform
