#include "files/composition_heading.h"

#include <optional>
#include <string_view>
#include <vector>

#include "sjis/sjis.h"

namespace files {
namespace {

constexpr std::size_t kLongestNameLine = 16;  // characters, for a name line without a class

bool IsSpace(char32_t c) { return c == U' ' || c == U'\u3000' || c == U'\t'; }

bool IsNumeral(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= U'\uFF10' && c <= U'\uFF19') ||
         std::u32string_view(U"〇一二三四五六七八九十").find(c) != std::u32string_view::npos;
}

// A class's letter or number: 1組, 一組, A組, あ組 (some schools name classes by kana).
bool IsClassMark(char32_t c) {
  return IsNumeral(c) || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
         (c >= U'\uFF21' && c <= U'\uFF3A') || (c >= U'\u3041' && c <= U'\u3096');
}

std::u32string Trimmed(std::u32string_view line) {
  std::size_t first = 0;
  std::size_t end = line.size();
  while (first < end && IsSpace(line[first])) ++first;
  while (end > first && IsSpace(line[end - 1])) --end;
  return std::u32string(line.substr(first, end - first));
}

// Where `word` ends when it stands at `at` of `line`.
std::optional<std::size_t> After(std::u32string_view line, std::size_t at,
                                 std::u32string_view word) {
  if (line.substr(at, word.size()) != word) return std::nullopt;
  return at + word.size();
}

std::size_t SkipSpaces(std::u32string_view line, std::size_t at) {
  while (at < line.size() && IsSpace(line[at])) ++at;
  return at;
}

// Where the name begins after a class at the start of `line` (年 and 組, with a number 番 after
// them when there is one), or nullopt when the line begins with no class.
std::optional<std::size_t> AfterClass(std::u32string_view line) {
  std::size_t at = 0;
  while (at < line.size() && IsNumeral(line[at])) ++at;
  if (at == 0) return std::nullopt;
  auto year = After(line, at, U"年");
  if (!year) year = After(line, at, U"ねん");
  if (!year) return std::nullopt;
  at = SkipSpaces(line, *year);
  const std::size_t mark = at;
  while (at < line.size() && IsClassMark(line[at]) && !After(line, at, U"くみ")) ++at;
  if (at == mark) return std::nullopt;
  auto group = After(line, at, U"組");
  if (!group) group = After(line, at, U"くみ");
  if (!group) return std::nullopt;
  at = SkipSpaces(line, *group);
  std::size_t number = at;
  while (number < line.size() && IsNumeral(line[number])) ++number;
  if (number > at) {
    auto numbered = After(line, number, U"番");
    if (!numbered) numbered = After(line, number, U"ばん");
    if (numbered) at = SkipSpaces(line, *numbered);
  }
  return at;
}

// The name's parts joined by one space.
std::string NameText(std::u32string_view name) {
  std::string text;
  bool space = false;
  for (const char32_t c : Trimmed(name)) {
    if (IsSpace(c)) {
      space = true;
      continue;
    }
    if (space) text += ' ';
    space = false;
    sjis::AppendUtf8(text, c);
  }
  return text;
}

std::string Utf8(std::u32string_view text) {
  std::string out;
  for (const char32_t c : text) sjis::AppendUtf8(out, c);
  return out;
}

bool IsParagraph(std::string_view line) {
  return line.find("\x81\x42") != std::string_view::npos ||  // 。
         line.find("\x81\x44") != std::string_view::npos;    // ．
}

}  // namespace

CompositionHeading ReadHeading(const document::Document& document) {
  // The heading's lines, each with its line number, up to the first paragraph.
  std::vector<std::pair<std::size_t, std::u32string>> heading;
  std::size_t number = 0;
  for (const std::string& line : document::DocumentLines(document)) {
    ++number;
    if (IsParagraph(line)) break;
    std::u32string text = Trimmed(sjis::ToUtf32(line));
    if (!text.empty()) heading.emplace_back(number, std::move(text));
  }
  CompositionHeading found;
  if (heading.empty()) return found;
  std::optional<std::size_t> nameLine;
  for (std::size_t i = 0; i < heading.size() && !nameLine; ++i) {
    if (const auto start = AfterClass(heading[i].second)) {
      nameLine = i;
      found.child = NameText(std::u32string_view(heading[i].second).substr(*start));
    }
  }
  if (!nameLine && heading.size() > 1 && heading[1].first == heading[0].first + 1) {
    const std::u32string& next = heading[1].second;
    bool spaced = false;
    for (const char32_t c : next) spaced = spaced || IsSpace(c);
    if (spaced && next.size() <= kLongestNameLine) {
      nameLine = 1;
      found.child = NameText(next);
    }
  }
  const bool titleIsNameLine = nameLine && *nameLine == 0;
  if (!titleIsNameLine) found.title = Utf8(heading[0].second);
  return found;
}

}  // namespace files
