// The rules of manuscript paper, each with its near-misses, as the squares of the first sheet
// written in the text format of dondon-genko --text.
#include "genko/manuscript_layout.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "genko/manuscript_text.h"
#include "support/manuscript_rows.h"
#include "support/utf8_document.h"

namespace {

using genko::Form;
using genko::Settings;
using testing_support::Row;
using testing_support::Utf8Document;

// Puts the text form of all sheets into one list, so sheets follow each other without a break:
// index 0 is the first header, 1 to 20 are its lines, and 21 is the header of a second sheet, if
// there is one.
std::vector<std::string> TextLines(const std::vector<genko::Sheet>& sheets) {
  std::istringstream text(genko::ManuscriptText(sheets));
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

// The first sheet: its header, the lines given, then empty lines.
std::vector<std::string> FirstSheet(const std::vector<std::string>& rows) {
  std::vector<std::string> lines{"sheet 1"};
  // Row has to leave a finished row as it is: the case with the mark below the grid passes one
  // already made by Row, since a plain string cannot say what stands under the last square.
  for (const std::string& row : rows) lines.push_back(Row(row));
  while (lines.size() < 21) lines.push_back(Row(""));
  return lines;
}

// Starts from the default settings, so a case names only what it changes. The parameter is a plain
// function pointer, which a lambda converts to only if it captures nothing.
Settings With(void (*change)(Settings&)) {
  Settings settings;
  change(settings);
  return settings;
}

// One composition and the squares expected of it. The cases fill the fields by position, so their
// order here matters, and {} for the settings means the defaults.
struct LayoutCase {
  const char* name;
  std::vector<std::string> paragraphs;
  Settings settings;
  std::vector<std::string> rows;  // the first lines of sheet 1; the rest stay empty
};

// In a row each bar ends a square, so nothing between two bars is an empty square, and empty
// squares at the foot are left out. The title row "||運|動|会" starts in the third square. The name
// with its spaces takes 10 squares after 9 empty ones and leaves the twentieth free. Many texts
// are cut to meet the edge of a line: one square of indentation and the 19 characters from あ to て
// fill all 20, so the next character is the one a rule must hang or move. With one character
// fewer, it still fits in the last square.
const LayoutCase kCases[] = {
    {"TitleNameAndText",
     {"運動会", "三年二組　山田　花子", "晴れでした。"},
     {},
     {"||運|動|会", "|||||||||三|年|二|組||山|田||花|子", "|晴|れ|で|し|た|。"}},
    {"TitleOfSeventeenCharacters",
     {"あいうえおかきくけこさしすせそたち", "山田花子"},
     {},
     {"||あ|い|う|え|お|か|き|く|け|こ|さ|し|す|せ|そ|た|ち", "|||||||||||||||山|田|花|子"}},
    {"TitleOfEighteenCharactersIsText",
     {"あいうえおかきくけこさしすせそたちつ", "山田花子"},
     {},
     {"|あ|い|う|え|お|か|き|く|け|こ|さ|し|す|せ|そ|た|ち|つ", "|山|田|花|子"}},
    {"ShortFirstParagraphEndingASentenceIsText",
     {"はれ。", "くもり"},
     {},
     {"|は|れ|。", "|く|も|り"}},
    {"TitleInThreeSquaresAfterTheChildsSpaces",
     {"　 運動会　", "山田花子"},
     With([](Settings& s) { s.titleIndent = 3; }),
     {"|||運|動|会", "|||||||||||||||山|田|花|子"}},
    {"SecondParagraphWithASentenceEndIsNoName",
     {"運動会", "山田です。"},
     {},
     {"||運|動|会", "|山|田|で|す|。"}},
    {"ChildsIndentationBecomesOneSquare", {"　　あめ。"}, {}, {"|あ|め|。"}},
    {"FormFeedTakesNoSquareButATabDoes", {"あ\fめ\tね。"}, {}, {"|あ|め||ね|。"}},
    {"PeriodThatWouldStartLineTwoHangs",
     {"あいうえおかきくけこさしすせそたちつて。と"},
     {},
     {"|あ|い|う|え|お|か|き|く|け|こ|さ|し|す|せ|そ|た|ち|つ|て。", "と"}},
    {"PeriodThatWouldStartLineTwoHangsBelowTheGrid",
     {"あいうえおかきくけこさしすせそたちつて。と"},
     With([](Settings& s) { s.hanging = genko::HangingPlace::kBelowGrid; }),
     {Row("|あ|い|う|え|お|か|き|く|け|こ|さ|し|す|せ|そ|た|ち|つ|て", "。"), "と"}},
    {"PeriodAndBracketAtALinesEndHangTogether",
     {"「あいうえおかきくけこさしすせそたちつて。」と"},
     {},
     {"「|あ|い|う|え|お|か|き|く|け|こ|さ|し|す|せ|そ|た|ち|つ|て。」", "と"}},
    {"PeriodAndBracketShareASquareInsideALine", {"「うん。」と"}, {}, {"「|う|ん|。」|と"}},
    {"CommaInTheLastSquareStays",
     {"あいうえおかきくけこさしすせそたちつ、と"},
     {},
     {"|あ|い|う|え|お|か|き|く|け|こ|さ|し|す|せ|そ|た|ち|つ|、", "と"}},
    {"SmallTsuMayStartALine",
     {"あいうえおかきくけこさしすせそたちつてっと"},
     {},
     {"|あ|い|う|え|お|か|き|く|け|こ|さ|し|す|せ|そ|た|ち|つ|て", "っ|と"}},
    {"SmallTsuHangsWhenItMayNotStartALine",
     {"あいうえおかきくけこさしすせそたちつてっと"},
     With([](Settings& s) { s.smallKanaStartLine = false; }),
     {"|あ|い|う|え|お|か|き|く|け|こ|さ|し|す|せ|そ|た|ち|つ|てっ", "と"}},
    {"ExclamationBeforeAClosingBracketTakesNoSpace",
     {"「すごい！」と"},
     {},
     {"「|す|ご|い|！|」|と"}},
    {"ExclamationInsideALineIsFollowedByASpace",
     {"すごい！ほんと？　うん？"},
     {},
     {"|す|ご|い|！||ほ|ん|と|？||う|ん|？"}},
    {"ExclamationInTheLastSquareTakesNoSpace",
     {"あいうえおかきくけこさしすせそたちつ！と"},
     {},
     {"|あ|い|う|え|お|か|き|く|け|こ|さ|し|す|せ|そ|た|ち|つ|！", "と"}},
    {"OpeningBracketNeverEndsALine",
     {"あいうえおかきくけこさしすせそたちつ「はい」"},
     {},
     {"|あ|い|う|え|お|か|き|く|け|こ|さ|し|す|せ|そ|た|ち|つ|", "「|は|い|」"}},
    {"DotsStayTogetherOnOneLine",
     {"あいうえおかきくけこさしすせそたちつ……。"},
     {},
     {"|あ|い|う|え|お|か|き|く|け|こ|さ|し|す|せ|そ|た|ち|つ|", "…|…|。"}},
    {"HalfWidthDigitsGoTwoToASquare", {"2026年に123回。"}, {}, {"|20|26|年|に|12|3|回|。"}},
    {"FullWidthDigitsGoOneToASquare", {"２０２６年。"}, {}, {"|２|０|２|６|年|。"}},
    {"ParagraphOfExactlyTwentyCharactersIndented",
     {"あいうえおかきくけこさしすせそたちつてと", "なにぬ。"},
     {},
     {"|あ|い|う|え|お|か|き|く|け|こ|さ|し|す|せ|そ|た|ち|つ|て", "と", "|な|に|ぬ|。"}},
    {"ParagraphOfExactlyTwentyCharactersFillsOneLine",
     {"「いうえおかきくけこさしすせそたちつて」", "なにぬ。"},
     {},
     {"「|い|う|え|お|か|き|く|け|こ|さ|し|す|せ|そ|た|ち|つ|て|」", "|な|に|ぬ|。"}},
    {"EmptyParagraphIsAnEmptyLineButNotAtTheEnd",
     {"あめ。", "", "はれ。", "", "　"},
     {},
     {"|あ|め|。", "", "|は|れ|。"}},
    {"OpeningBracketIndentedWhenTheSettingSays",
     {"「はい。」"},
     With([](Settings& s) { s.indentOpeningBracket = true; }),
     {"|「|は|い|。」"}},
};

// Found by googletest through the namespace of LayoutCase; a failing case is then shown by its
// name instead of as the raw bytes of the struct.
void PrintTo(const LayoutCase& layoutCase, std::ostream* out) { *out << layoutCase.name; }

class LayoutRules : public testing::TestWithParam<LayoutCase> {};

// The text of all sheets is compared with that of a single one, so a case also fails if its layout
// runs on to a second sheet.
TEST_P(LayoutRules, FirstSheetHoldsTheExpectedSquares) {
  const LayoutCase& layoutCase = GetParam();
  const auto sheets = genko::LayOut(Utf8Document(layoutCase.paragraphs), layoutCase.settings);
  EXPECT_EQ(TextLines(sheets), FirstSheet(layoutCase.rows));
}

// The case names become parts of test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Rules, LayoutRules, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// No paragraph at all and one paragraph without characters must both give a header and twenty
// empty lines, not an empty list of sheets.
TEST(Layout, AnEmptyCompositionIsOneEmptySheet) {
  for (const auto& paragraphs : {std::vector<std::string>{}, std::vector<std::string>{""}}) {
    EXPECT_EQ(TextLines(genko::LayOut(Utf8Document(paragraphs))), FirstSheet({}));
  }
}

TEST(Layout, LinesPastTheTwentiethGoOnTheNextSheet) {
  const auto sheets = genko::LayOut(Utf8Document(std::vector<std::string>(21, "あめ。")));
  // Stops the test here if the second sheet is missing, as the indices below would then reach past
  // the end of the list.
  ASSERT_EQ(sheets.size(), 2u);
  const std::vector<std::string> lines = TextLines(sheets);
  EXPECT_EQ(lines[20], Row("|あ|め|。"));
  EXPECT_EQ(lines[21], "sheet 2");
  EXPECT_EQ(lines[22], Row("|あ|め|。"));
  EXPECT_EQ(lines[23], Row(""));
}

TEST(Layout, EachSquareSaysHowItIsDrawn) {
  const auto sheets = genko::LayOut(Utf8Document({"ーきゃ、2026年「A」～。」"}));
  // The thirteen entries below are squares 0 to 12, beginning with the empty square of the
  // indentation. The final 」 has no entry, because it shares square 12 with the 。 before it.
  const auto& squares = sheets[0].lines[0].squares;
  const std::pair<std::string, Form> expected[] = {
      {"", Form::kUpright},      {"ー", Form::kTurned},  {"き", Form::kUpright},
      {"ゃ", Form::kSmall},      {"、", Form::kCorner},  {"20", Form::kSideBySide},
      {"26", Form::kSideBySide}, {"年", Form::kUpright}, {"「", Form::kTurned},
      {"A", Form::kUpright},     {"」", Form::kTurned},  {"～", Form::kTurned},
      {"。", Form::kCorner}};
  for (std::size_t square = 0; square < std::size(expected); ++square) {
    EXPECT_EQ(squares[square].text, expected[square].first) << "square " << square;
    EXPECT_EQ(squares[square].form, expected[square].second) << "square " << square;
  }
  EXPECT_EQ(squares[12].hanging, "」");
}

// Sheet by sheet the layout hands on what it lays out whole, and counts them and their lines
// as they are counted whole: a mark hanging at the foot of a sheet's last line stays on that
// sheet, and the title and an empty composition come too.
TEST(Layout, SheetBySheetGivesTheSameSheets) {
  std::vector<std::string> hangingAtTheFoot = {"えんそく", "三年一組　山田　花子"};
  for (int line = 0; line < 17; ++line) hangingAtTheFoot.push_back("あめ。");
  hangingAtTheFoot.push_back("　あいうえおかきくけこさしすせそたちつて。と");
  hangingAtTheFoot.push_back("");
  for (const auto& paragraphs : {hangingAtTheFoot, std::vector<std::string>{}}) {
    const document::Document document = Utf8Document(paragraphs);
    // The callback copies each sheet, so that the whole run can be compared once the call has
    // returned.
    std::vector<genko::Sheet> handed;
    const genko::SheetsLaidOut counted = genko::LayOutSheets(
        document, {}, [&](const genko::Sheet& sheet) { handed.push_back(sheet); });
    const std::vector<genko::Sheet> whole = genko::LayOut(document);
    EXPECT_EQ(TextLines(handed), TextLines(whole));
    EXPECT_EQ(counted.sheets, static_cast<int>(whole.size()));
    EXPECT_EQ(counted.linesWritten, genko::LinesWritten(whole));
  }
  const auto sheets = genko::LayOut(Utf8Document(hangingAtTheFoot));
  ASSERT_EQ(sheets.size(), 2u);
  // Both indices count from zero: this is the last square of the twentieth line.
  EXPECT_EQ(sheets[0].lines[19].squares[19].hanging, "。");
}

}  // namespace
