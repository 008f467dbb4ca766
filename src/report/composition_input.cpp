/*
 * Loads a composition from a file's bytes and names the encoding and line ends found in it. The
 * reading itself is left to files::ReadForeignComposition; the names and keys come from two tables
 * looked up by enumeration value.
 */
#include "report/composition_input.h"

namespace report {

std::variant<LoadedComposition, Refusal> LoadComposition(std::string_view bytes) {
  auto read = files::ReadForeignComposition(bytes, files::MissingCharacters::Substitute);
  // Only a composition that was read gets the extra line, so 3 lines become a LineCount of 4; a
  // refusal passes through with its reason unchanged.
  if (auto* loaded = std::get_if<LoadedComposition>(&read)) ++loaded->document->LineCount;
  return read;
}

namespace {

// In the order of the enumerations: the teacher's word, then the key for other programs.
constexpr std::string_view kEncodingNames[][2] = {{"Shift-JIS", "shift_jis"},
                                                  {"UTF-8", "utf-8"},
                                                  {"UTF-8（BOMつき）", "utf-8-bom"},
                                                  {"UTF-16LE", "utf-16le"},
                                                  {"UTF-16LE（BOMつき）", "utf-16le-bom"},
                                                  {"UTF-16BE", "utf-16be"},
                                                  {"UTF-16BE（BOMつき）", "utf-16be-bom"}};
// The value of a LineEnds is used as the row's index as it is, so a new enumerator needs its row
// at the same place.
constexpr std::string_view kLineEndsNames[][2] = {{"なし（1行だけ）", "none"},
                                                  {"CR LF", "crlf"},
                                                  {"LF", "lf"},
                                                  {"CR", "cr"},
                                                  {"まざっています", "mixed"}};

}  // namespace

// Column 0 is the word for people and column 1 the key, here and in the three functions below.
std::string_view EncodingName(Encoding encoding) {
  return kEncodingNames[static_cast<int>(encoding)][0];
}
std::string_view EncodingKey(Encoding encoding) {
  return kEncodingNames[static_cast<int>(encoding)][1];
}
std::string_view LineEndsName(LineEnds lineEnds) {
  return kLineEndsNames[static_cast<int>(lineEnds)][0];
}
std::string_view LineEndsKey(LineEnds lineEnds) {
  return kLineEndsNames[static_cast<int>(lineEnds)][1];
}

}  // namespace report
