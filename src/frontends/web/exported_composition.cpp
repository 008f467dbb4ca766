/*
 * Builds the name and the bytes under which a composition leaves the drive. The bytes are first
 * read as a composition; when that fails they go out unchanged and only the name is made fit for
 * Windows. Otherwise the heading found in the document may supply a new name, which is cut to
 * length and then cleaned, and the stored bytes are converted when UTF-8 is asked for.
 */
#include "frontends/web/exported_composition.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <variant>

#include "analysis/composition_heading.h"
#include "files/foreign_composition.h"
#include "sjis/sjis.h"

namespace platform::web {
namespace {

constexpr char kEndByte = 0x1A;
constexpr std::size_t kLongestStem = 120;  // bytes of UTF-8, well inside Windows' 255 characters

std::string_view Extension(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  // A dot at the very start begins no extension, so ".txt" is all stem.
  return dot == std::string_view::npos || dot == 0 ? std::string_view() : name.substr(dot);
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  // std::tolower is undefined for negative values, which a UTF-8 byte in a plain char can be,
  // hence the cast to unsigned first.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

bool IsDeviceName(std::string_view name) {
  // Only what stands before the first dot counts, less its trailing spaces: "Con .txt" is tested
  // as "con".
  std::string stem = Lower(name.substr(0, name.find('.')));
  while (!stem.empty() && stem.back() == ' ') stem.pop_back();
  static constexpr std::array<std::string_view, 4> kDevices = {"con", "prn", "aux", "nul"};
  if (std::find(kDevices.begin(), kDevices.end(), stem) != kDevices.end()) return true;
  return stem.size() == 4 && (stem.starts_with("com") || stem.starts_with("lpt")) &&
         stem[3] >= '1' && stem[3] <= '9';
}

// The first `limit` bytes of `text` that end at a whole UTF-8 character.
std::string_view CutUtf8(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return text;
  // Continuation bytes have the form 10xxxxxx, so the cut moves back until the first byte left out
  // begins a character. With a limit of 120, a three-byte character at offsets 119 to 121 is
  // dropped whole and the cut lands at 119.
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

}  // namespace

std::string WindowsSafeName(std::string_view name) {
  static constexpr std::string_view kRefused = "\\/:*?\"<>|";
  // Kept in the order of kRefused, since a sign's position there picks its replacement here.
  static constexpr std::array<std::string_view, 9> kFullWidth = {"＼", "／", "：", "＊", "？",
                                                                 "＂", "＜", "＞", "｜"};
  std::string safe;
  // Going byte by byte cannot split a character: in UTF-8 the bytes of a multi-byte one are all
  // 0x80 or above, so they match neither a refused sign nor a control character.
  for (const char c : name) {
    if (const std::size_t at = kRefused.find(c); at != std::string_view::npos) {
      safe += kFullWidth[at];
    } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      safe += '_';
    } else {
      safe += c;
    }
  }
  while (!safe.empty() && (safe.back() == '.' || safe.back() == ' ')) safe.pop_back();
  if (safe.empty()) return "_";
  // Without a dot, find gives npos and min puts the mark at the end: "con" becomes "con_",
  // "aux.txt" becomes "aux_.txt".
  if (IsDeviceName(safe)) safe.insert(std::min(safe.find('.'), safe.size()), "_");
  return safe;
}

ExportedComposition ExportComposition(std::string_view bytes, std::string_view name,
                                      ExportEncoding encoding) {
  ExportedComposition exported{std::string(name), std::string(bytes)};
  const auto read = files::ReadForeignComposition(bytes, files::MissingCharacters::Substitute);
  const auto* composition = std::get_if<files::ForeignComposition>(&read);
  if (composition == nullptr) {
    exported.name = WindowsSafeName(name);
    return exported;
  }
  // The name line the class report tells the child by, so that both name the child alike.
  const analysis::CompositionHeading heading = analysis::FindHeading(*composition->document);
  // Without a child's name the file keeps its own; with a name but no title, the file's stem
  // stands in for the title.
  if (!heading.name.empty()) {
    const std::string_view extension = Extension(name);
    const std::string_view stem = name.substr(0, name.size() - extension.size());
    const std::string title =
        heading.title.empty() ? std::string(stem) : sjis::ToUtf8(heading.title);
    // The cut comes before the extension is added, so a long title does not cost the file its
    // ending.
    exported.name = std::string(CutUtf8(sjis::ToUtf8(heading.name) + " - " + title, kLongestStem)) +
                    (extension.empty() ? ".txt" : Lower(extension));
  }
  exported.name = WindowsSafeName(exported.name);
  if (encoding == ExportEncoding::Utf8) {
    std::string_view text = bytes;
    if (!text.empty() && text.back() == kEndByte) text.remove_suffix(1);
    exported.bytes = sjis::ToUtf8(text);
  }
  return exported;
}

}  // namespace platform::web
