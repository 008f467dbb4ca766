/*
 * Feeds byte strings in many encodings, line-end styles and broken forms to the reader that makes
 * a composition of a foreign file, and checks the document or the refusal it gives. One table,
 * Cases, states what must come out when missing characters are replaced; a row with replacements
 * serves again as a refusal when they are not allowed. The last test sends the same table through
 * the class report, the dondon-genko program and the web import and compares each with the
 * reader's own result, so a row added to the table is checked for these callers too.
 */
#include "files/foreign_composition.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "files/composition_format.h"
#include "frontends/web/imported_composition.h"
#include "genko/manuscript_layout.h"
#include "genko/manuscript_text.h"
#include "report/composition_input.h"
#include "support/host_files.h"
#include "support/sjis_text.h"
#include "support/utf8_document.h"

namespace {

using namespace std::string_literals;
using files::LineEnds;
using files::MissingCharacters;
using files::RefusedAs;
using files::TextEncoding;
using testing_support::Sjis;
using testing_support::Utf8Lines;

// Adds no byte-order mark and lets lone surrogates through, so the table can build broken files
// with it. U+4E00 comes out as 00 4E in little-endian order and as 4E 00 in big-endian order.
std::string Utf16(std::u16string_view text, bool bigEndian) {
  std::string bytes;
  for (const char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}
std::string Utf16Le(std::u16string_view text) { return Utf16(text, false); }
std::string Utf16Be(std::u16string_view text) { return Utf16(text, true); }

std::string Lines(int count, const std::string& line) {
  std::string bytes;
  for (int i = 0; i < count; ++i) bytes += line + "\r\n";
  return bytes;
}

// What the reader must make of a file: its lines (UTF-8) and what it found, or its refusal.
struct Case {
  const char* name;
  std::string bytes;
  // A line end that closes the file starts no further line: the first row of the table, ending in
  // CR LF and the end byte, gives three lines.
  std::vector<std::string> lines = {};
  TextEncoding encoding = TextEncoding::ShiftJis;
  // None stands for a text without a line end, Mixed for one with more than one kind.
  LineEnds lineEnds = LineEnds::CrLf;
  int substituted = 0;  // with MissingCharacters::Substitute; refused with Refuse
  std::optional<RefusedAs> refused = std::nullopt;
};

// The values between the bytes and the reason only fill their places, as the tests do not compare
// them for a refused file.
Case Refused(const char* name, std::string bytes, RefusedAs why) {
  return {name, std::move(bytes), {}, TextEncoding::ShiftJis, LineEnds::None, 0, why};
}

// Built on the first call and shared by the tests. The limit rows show which rule wins: 998 lines
// are read and empty ones behind them dropped, but a 999th line with text is TooLong. A single
// line of 2,097,153 bytes is TooLong as well, while 16,777,217 bytes are TooLarge, although they
// too form one overlong line. After the end byte text is ignored, yet a NUL there still makes the
// file NotText. A character outside the first plane takes two UTF-16 units but counts as one
// replacement.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"Shift-JIS as the editor writes it", Sjis("あ\r\n\r\nい\r\n") + "\x1a", {"あ", "", "い"}},
      {"a form feed line", Sjis("一\r\n\f\r\n二\r\n"), {"一", "\f", "二"}},
      Refused("a DEL byte", Sjis("あ\x7f\r\n"), RefusedAs::NotText),
      {"UTF-8 text", "運動会\nはれ\n", {"運動会", "はれ"}, TextEncoding::Utf8, LineEnds::Lf},
      {"an unmapped Shift-JIS code",
       Sjis("あ") + "\x85\x40\r\n",
       {"あ〓"},
       TextEncoding::ShiftJis,
       LineEnds::CrLf,
       1},
      {"a character Shift-JIS lacks",
       "あ😀い😀\r\n",
       {"あ〓い〓"},
       TextEncoding::Utf8,
       LineEnds::CrLf,
       2},
      {"UTF-8 with a byte-order mark",
       "\xEF\xBB\xBFあ\r\nい",
       {"あ", "い"},
       TextEncoding::Utf8WithMark},
      {"UTF-16 LE with a mark",
       "\xFF\xFE"s + Utf16Le(u"あ\r\nい"),
       {"あ", "い"},
       TextEncoding::Utf16LeWithMark},
      {"UTF-16 BE with a mark",
       "\xFE\xFF"s + Utf16Be(u"あ\nい\n"),
       {"あ", "い"},
       TextEncoding::Utf16BeWithMark,
       LineEnds::Lf},
      {"UTF-16 LE without a mark",
       Utf16Le(u"作文\r\nab\r\n"),
       {"作文", "ab"},
       TextEncoding::Utf16Le},
      {"UTF-16 BE without a mark", Utf16Be(u"作文\r\n"), {"作文"}, TextEncoding::Utf16Be},
      // U+3000 and 一 (U+4E00) put zero bytes where ASCII would in the other byte order.
      {"UTF-16 LE without a mark, characters U+xx00",
       Utf16Le(u"　一\r\n"),
       {"　一"},
       TextEncoding::Utf16Le},
      {"UTF-16 BE without a mark, characters U+xx00",
       Utf16Be(u"一 \r\n"),
       {"一 "},
       TextEncoding::Utf16Be},
      {"UTF-16 beyond the first plane",
       "\xFF\xFE"s + Utf16Le(u"あ\U0001F600\n"),
       {"あ〓"},
       TextEncoding::Utf16LeWithMark,
       LineEnds::Lf,
       1},
      Refused("UTF-16 with a mark and a lone surrogate", "\xFF\xFE"s + Utf16Le(u"あ\xD800\r\n"),
              RefusedAs::BrokenMark),
      Refused("UTF-16 without a mark and a lone surrogate", Utf16Le(u"あ\xDC00\r\n"),
              RefusedAs::NotText),
      Refused("UTF-16 holding a control character", "\xFF\xFE"s + Utf16Le(u"あ\x1b\r\n"),
              RefusedAs::NotText),
      {"CR alone, Shift-JIS", Sjis("あ\rい\r"), {"あ", "い"}, TextEncoding::ShiftJis, LineEnds::Cr},
      {"CR alone, UTF-8", "あ\rい", {"あ", "い"}, TextEncoding::Utf8, LineEnds::Cr},
      {"mixed line ends",
       "あ\r\nい\nう\rえ",
       {"あ", "い", "う", "え"},
       TextEncoding::Utf8,
       LineEnds::Mixed},
      {"one line, ASCII", "abc", {"abc"}, TextEncoding::ShiftJis, LineEnds::None},
      Refused("an overlong UTF-8 NUL", "あ\xC0\x80\r\n", RefusedAs::NoEncoding),
      Refused("overlong UTF-8 after a mark", "\xEF\xBB\xBF\xC0\xAF", RefusedAs::BrokenMark),
      Refused("a surrogate in UTF-8", "\xED\xA0\x80", RefusedAs::NoEncoding),
      Refused("Shift-JIS after a UTF-8 mark", "\xEF\xBB\xBF" + Sjis("あ"), RefusedAs::BrokenMark),
      {"the wave dash other systems type", "〜\n", {"～"}, TextEncoding::Utf8, LineEnds::Lf},
      {"text after the end byte", Sjis("あ\r\n") + "\x1a" + Sjis("い"), {"あ"}},
      Refused("a NUL after the end byte", Sjis("あ\r\n") + "\x1a\0"s, RefusedAs::NotText),
      Refused("a picture", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s, RefusedAs::NotText),
      Refused("a lead byte alone", Sjis("あ") + "\x82", RefusedAs::NoEncoding),
      Refused("a byte that starts no character", "a\xFD", RefusedAs::NoEncoding),
      Refused("nothing", "", RefusedAs::Empty),
      Refused("only spaces, tabs and line ends", " \r\n\t\r\n\x1a", RefusedAs::Empty),
      {"empty lines past the last one read", Lines(998, "a") + Lines(5, ""),
       std::vector<std::string>(998, "a")},
      Refused("text past the last line read", Lines(998, "a") + "b", RefusedAs::TooLong),
      Refused("a paragraph longer than the editor's", std::string((2 << 20) + 1, 'a'),
              RefusedAs::TooLong),
      Refused("a file larger than any the editor reads", std::string((16 << 20) + 1, 'a'),
              RefusedAs::TooLarge),
  };
  return cases;
}

TEST(ForeignComposition, ReadsOrRefusesEachFile) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    // Substitute lets files with missing characters through, so the text and the number of
    // replacements can both be compared.
    const auto read = files::ReadForeignComposition(c.bytes, MissingCharacters::Substitute);
    if (c.refused) {
      ASSERT_TRUE(std::holds_alternative<files::ForeignRefusal>(read));
      EXPECT_EQ(std::get<files::ForeignRefusal>(read).kind, *c.refused)
          << std::get<files::ForeignRefusal>(read).reason;
      continue;
    }
    // The message is evaluated only when the assertion fails, and only then does the variant hold
    // a refusal for std::get to take.
    ASSERT_TRUE(std::holds_alternative<files::ForeignComposition>(read))
        << std::get<files::ForeignRefusal>(read).reason;
    const auto& composition = std::get<files::ForeignComposition>(read);
    EXPECT_EQ(Utf8Lines(*composition.document), c.lines);
    EXPECT_EQ(composition.encoding, c.encoding);
    EXPECT_EQ(composition.lineEnds, c.lineEnds);
    EXPECT_EQ(composition.substituted, c.substituted);
    // The text is a file the editor opens to the same lines.
    EXPECT_EQ(files::ParseComposition(composition.text).lines,
              std::vector<std::string>(
                  composition.document->TextBuffer.begin() + 1,
                  composition.document->TextBuffer.begin() + 1 + composition.document->LineCount));
  }
}

TEST(ForeignComposition, RefusingMissingCharactersNamesEachOnce) {
  for (const Case& c : Cases()) {
    if (c.refused || c.substituted == 0) continue;
    SCOPED_TRACE(c.name);
    const auto read = files::ReadForeignComposition(c.bytes, MissingCharacters::Refuse);
    ASSERT_TRUE(std::holds_alternative<files::ForeignRefusal>(read));
    EXPECT_EQ(std::get<files::ForeignRefusal>(read).kind, RefusedAs::MissingCharacters);
  }
  // The smiley occurs twice and is named once, in the order of first appearance with a space
  // between names. Bytes that stand for no character cannot be shown as one, so they are named by
  // their hexadecimal values.
  const std::pair<std::string, std::string> named[] = {
      {"😀あ🍣😀\n", "😀 🍣"},
      {Sjis("あ") + "\x85\x40\x85\x40\xEB\x40", "<85 40> <EB 40>"},
  };
  for (const auto& [bytes, names] : named) {
    const auto read = files::ReadForeignComposition(bytes, MissingCharacters::Refuse);
    ASSERT_TRUE(std::holds_alternative<files::ForeignRefusal>(read)) << names;
    EXPECT_EQ(std::get<files::ForeignRefusal>(read).missing, names);
    EXPECT_EQ(std::get<files::ForeignRefusal>(read).reason,
              "Shift-JIS にない文字があります: " + names);
  }
}

TEST(ForeignComposition, AShiftJisFileInTheEditorsFormIsItsOwnText) {
  // With the empty line and the end byte in place, nothing needs rewriting, so the text must equal
  // the file byte for byte.
  const std::string file = Sjis("あ\r\n\r\nい\r\n") + "\x1a";
  const auto read = files::ReadForeignComposition(file, MissingCharacters::Refuse);
  ASSERT_TRUE(std::holds_alternative<files::ForeignComposition>(read));
  EXPECT_EQ(std::get<files::ForeignComposition>(read).text, file);
}

// dondon-genko run on one file: its exit status, and what it printed and said.
struct GenkoRun {
  // The exit status, or -1 when the program did not exit by itself, which matches neither 0 nor 1
  // in the test.
  int status;
  std::string out;
  std::string err;
};

GenkoRun RunGenko(const std::filesystem::path& directory, const std::string& bytes) {
  testing_support::WriteHostFile(directory / "in.txt", bytes);
  // The change of directory lets the program be given the bare name in.txt, which its error
  // message repeats and the test compares. Output goes to files because std::system hands back
  // only a status; the single quotes keep paths with spaces whole.
  const std::string command =
      "cd '" + directory.string() + "' && '" DONDON_GENKO_PATH "' --text in.txt >out.txt 2>err.txt";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
          testing_support::ReadHostFile(directory / "out.txt"),
          testing_support::ReadHostFile(directory / "err.txt")};
}

// The class report, the manuscript program and the web import each read every file as the
// reader does, with the rule for missing characters each chose.
TEST(ForeignComposition, EveryCallerReadsAndRefusesAlike) {
  const std::filesystem::path directory =
      std::filesystem::temp_directory_path() /
      ("dondon-foreign-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(directory);
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const auto substituted = files::ReadForeignComposition(c.bytes, MissingCharacters::Substitute);
    const auto* read = std::get_if<files::ForeignComposition>(&substituted);

    const auto report = report::LoadComposition(c.bytes);
    // Both variants hold the composition first and the refusal second, so equal indexes mean the
    // same outcome. A mismatch has to end the test here, as the std::get calls below would throw
    // on it.
    ASSERT_EQ(report.index(), substituted.index());
    if (read != nullptr) {
      std::vector<std::string> lines =
          Utf8Lines(*std::get<report::LoadedComposition>(report).document);
      // The report's document has one empty line more than the reader's at its end, which is taken
      // off before the two are compared.
      EXPECT_EQ(lines.back(), "");
      lines.pop_back();
      EXPECT_EQ(lines, Utf8Lines(*read->document));
    } else {
      EXPECT_EQ(std::get<report::Refusal>(report).reason,
                std::get<files::ForeignRefusal>(substituted).reason);
    }

    const GenkoRun genko = RunGenko(directory, c.bytes);
    if (read != nullptr) {
      EXPECT_EQ(genko.status, 0) << genko.err;
      EXPECT_EQ(genko.out, genko::ManuscriptText(genko::LayOut(*read->document)));
    } else {
      EXPECT_EQ(genko.status, 1);
      EXPECT_EQ(genko.err, "dondon-genko: in.txt: " +
                               std::get<files::ForeignRefusal>(substituted).reason + "\n");
    }

    // The web import refuses missing characters, so a file with a character Shift-JIS lacks passes
    // the two checks above and is refused here.
    const auto refused = files::ReadForeignComposition(c.bytes, MissingCharacters::Refuse);
    const platform::web::ImportedComposition imported = platform::web::ImportComposition(c.bytes);
    if (const auto* taken = std::get_if<files::ForeignComposition>(&refused)) {
      EXPECT_EQ(imported.refusal, "");
      EXPECT_EQ(imported.bytes, taken->text);
    } else {
      // Only the presence of a reason is required, not its wording; no bytes may come with it.
      EXPECT_NE(imported.refusal, "");
      EXPECT_EQ(imported.bytes, "");
    }
  }
  std::filesystem::remove_all(directory);
}

}  // namespace
