// Any bytes as a composition file from elsewhere, read under both rules for missing characters:
// a file read is text the editor opens to the very same lines, within its limits, each line
// Shift-JIS with a Unicode form for every character and no line end or foreign control byte
// in it; the two rules differ only where a character is missing.
#include "files/foreign_composition.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "document/document.h"
#include "files/composition_format.h"
#include "sjis/sjis.h"

namespace {

using files::ForeignComposition;
using files::ForeignRefusal;
using files::MissingCharacters;
using files::RefusedAs;

void Fail(const char* what) {
  std::fprintf(stderr, "foreign composition: %s\n", what);
  std::abort();
}

std::vector<std::string> LinesOf(const ForeignComposition& read) {
  const auto& slots = read.document->TextBuffer;
  return {slots.begin() + 1, slots.begin() + 1 + read.document->LineCount};
}

// Tabs and form feeds are the only control characters of a line; every character has a form in
// Unicode.
bool IsTextCharacter(std::string_view character) {
  if (character == "\t" || character == "\f") return true;
  const auto scalar = sjis::ToUnicode(character);
  return scalar && *scalar >= 0x20 && *scalar != 0x7F;
}

void CheckRead(const ForeignComposition& read) {
  const std::vector<std::string> lines = LinesOf(read);
  if (lines.empty() || lines.size() > files::kMostLinesRead) Fail("no lines, or too many");
  if (files::ParseComposition(read.text).lines != lines) Fail("the editor reads other lines");
  std::size_t total = 0;
  for (const std::string& line : lines) {
    if (line.size() > document::kLongestParagraph) Fail("a paragraph past the editor's limit");
    total += line.size();
    for (std::size_t at = 0; at < line.size(); at = sjis::NextChar(line, at)) {
      if (!IsTextCharacter(sjis::CharAt(line, at))) Fail("a byte that is no text character");
    }
  }
  if (total > document::kLongestDocument) Fail("a text past the editor's limit");
  // Read again, Shift-JIS text gives itself back. It may also pass as UTF-8 and read so, with
  // characters Shift-JIS lacks: ﾇ＋ (C7 81 7B) is U+01C1 and { in UTF-8.
  const auto again = files::ReadForeignComposition(read.text, MissingCharacters::Substitute);
  const auto* same = std::get_if<ForeignComposition>(&again);
  if (same == nullptr) Fail("its own text is refused");
  if (same->encoding == files::TextEncoding::ShiftJis && LinesOf(*same) != lines) {
    Fail("its own text reads as other lines");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto refusing = files::ReadForeignComposition(bytes, MissingCharacters::Refuse);
  const auto substituting = files::ReadForeignComposition(bytes, MissingCharacters::Substitute);
  const auto* refused = std::get_if<ForeignRefusal>(&refusing);
  const auto* read = std::get_if<ForeignComposition>(&substituting);
  if (read != nullptr) CheckRead(*read);
  if (const auto* taken = std::get_if<ForeignComposition>(&refusing)) {
    CheckRead(*taken);
    if (read == nullptr || read->text != taken->text || read->substituted != 0) {
      Fail("substituting reads a file without missing characters otherwise");
    }
  } else if (refused->kind == RefusedAs::MissingCharacters) {
    if (refused->missing.empty()) Fail("missing characters not named");
    if (read != nullptr ? read->substituted == 0
                        : std::get<ForeignRefusal>(substituting).kind != RefusedAs::TooLong &&
                              std::get<ForeignRefusal>(substituting).kind != RefusedAs::Empty) {
      Fail("substituting missed the missing characters");
    }
  } else if (read != nullptr || std::get<ForeignRefusal>(substituting).kind != refused->kind) {
    Fail("the rules refuse alike, but for missing characters");
  }
  return 0;
}
