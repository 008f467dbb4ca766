// dondon-genko as a user runs it: files in, PDF, SVG or text out, and what it says.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/host_files.h"
#include "support/manuscript_rows.h"
#include "support/sjis_text.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Row;
using testing_support::Sjis;

// Reads in binary so that CR and 0x1a bytes arrive unchanged. A file that can't be opened gives an
// empty string, not an error.
std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

// Asks the shell whether the tool is on the path, so that tests needing poppler-utils are skipped
// and don't fail where it isn't installed.
bool HasTool(const std::string& tool) {
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// pdftotext puts in line breaks and form feeds of its own, so texts are compared with all of these
// removed. The full-width space is three bytes in UTF-8, hence the separate loop that erases three
// at a time.
std::string WithoutWhitespace(const std::string& text) {
  std::string kept;
  for (const char c : text) {
    if (c != ' ' && c != '\n' && c != '\r' && c != '\f') kept += c;
  }
  // The full-width space of a child's text is whitespace too.
  for (std::size_t at; (at = kept.find("　")) != std::string::npos;) kept.erase(at, 3);
  return kept;
}

// The value of one field of pdfinfo's report.
std::string InfoField(const std::string& info, const std::string& field) {
  std::istringstream lines(info);
  for (std::string line; std::getline(lines, line);) {
    // The field must stand at the start of the line with its colon directly behind it, so "Page
    // size" is not taken for "Pages".
    if (line.rfind(field + ":", 0) != 0) continue;
    // The search starts behind the colon and skips the padding: for "Pages:   2" it starts at
    // index 6 and returns "2".
    const std::size_t value = line.find_first_not_of(' ', field.size() + 1);
    return value == std::string::npos ? "" : line.substr(value);
  }
  return "";
}

using Ran = testing_support::ProgramRun;

// A fresh directory for one test, and dondon-genko run in it.
class DondonGenko : public testing::Test {
 protected:
  // The random number keeps repeated or parallel runs of the same test out of each other's
  // directory.
  DondonGenko() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    directory_ = fs::temp_directory_path() / ("dondon-genko-" + std::string(test->name()) + "-" +
                                              std::to_string(std::random_device{}()));
    fs::create_directories(directory_);
  }
  ~DondonGenko() override { fs::remove_all(directory_); }

  // A composition file of UTF-8 paragraphs, written as the editor writes them.
  fs::path Composition(const std::string& name, const std::vector<std::string>& paragraphs) {
    // Paragraphs become Shift-JIS and end in CR LF; one 0x1a closes the file.
    std::string bytes;
    for (const std::string& paragraph : paragraphs) bytes += Sjis(paragraph) + "\r\n";
    return File(name, bytes + "\x1a");
  }
  fs::path File(const std::string& name, const std::string& bytes) {
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before a program is started to read it.
    std::ofstream(directory_ / name, std::ios::binary) << bytes;
    return directory_ / name;
  }

  Ran Genko(const std::string& args) {
    return testing_support::RunInFolder(directory_, "'" DONDON_GENKO_PATH "' " + args);
  }
  std::string Tool(const std::string& command) {
    const fs::path out = directory_ / "tool-output";
    const std::string run =
        "cd '" + directory_.string() + "' && " + command + " >'" + out.string() + "'";
    EXPECT_EQ(std::system(run.c_str()), 0) << command;
    return ReadFile(out);
  }

  const fs::path& directory() const { return directory_; }

 private:
  fs::path directory_;
};

const std::vector<std::string> kComposition = {
    "運動会",
    "三年二組　山田　花子",
    "きょうは、まちにまった運動会でした。朝から空は青く、ぼくはわくわくしていました。",
    "「がんばってね！」とお母さんが言いました。ぼくは「うん。」と答えました。",
    "2026年の運動会は、とても楽しかったです……。ちょっとつかれたけれど、またやりたいです！",
};

TEST_F(DondonGenko, TextShowsEverySheetLineByLine) {
  Composition("saku.txt", {"はれ", "あいうえおかきくけこさしすせそたちつて。と"});
  const Ran run = Genko("--text saku.txt");
  EXPECT_EQ(run.status, 0) << run.err;
  std::string expected = "sheet 1\n" + Row("||は|れ") + "\n" +
                         Row("|あ|い|う|え|お|か|き|く|け|こ|さ|し|す|せ|そ|た|ち|つ|て。") + "\n" +
                         Row("と") + "\n";
  for (int line = 4; line <= 20; ++line) expected += Row("") + "\n";
  EXPECT_EQ(run.out, expected);
  std::istringstream below(Genko("--text --hang-below saku.txt").out);
  std::string line;
  // The third read is the one that counts: it leaves the second manuscript line in the variable,
  // after the sheet heading and the title.
  for (int skipped = 0; skipped < 3; ++skipped) std::getline(below, line);
  EXPECT_EQ(line, Row("|あ|い|う|え|お|か|き|く|け|こ|さ|し|す|せ|そ|た|ち|つ|て", "。"));
}

TEST_F(DondonGenko, PdfGivesTheTextBackInReadingOrder) {
  if (!HasTool("pdftotext") || !HasTool("pdfinfo")) GTEST_SKIP() << "poppler-utils missing";
  std::vector<std::string> paragraphs = kComposition;
  for (int more = 0; more < 8; ++more) paragraphs.push_back(kComposition[2]);  // a second sheet
  Composition("saku.txt", paragraphs);
  const Ran run = Genko("--out . saku.txt");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "saku.txt: 原稿用紙 2枚、./saku.pdf\n");
  EXPECT_EQ(run.err, "");
  std::string composition;
  for (const std::string& paragraph : paragraphs) composition += paragraph;
  EXPECT_EQ(WithoutWhitespace(Tool("pdftotext saku.pdf -")), WithoutWhitespace(composition));
  const std::string info = Tool("pdfinfo saku.pdf");
  EXPECT_EQ(InfoField(info, "Pages"), "2");
  EXPECT_EQ(InfoField(info, "Page size"), "841.89 x 595.276 pts (A4)");
}

TEST_F(DondonGenko, B4PaperAndTheRedGrid) {
  if (!HasTool("pdfinfo")) GTEST_SKIP() << "poppler-utils missing";
  Composition("saku.txt", kComposition);
  ASSERT_EQ(Genko("--paper b4 --grid red saku.txt").status, 0);
  // B4 on its side, 364 by 257 mm: 364 / 25.4 * 72 = 1031.81 points. Without --out the PDF is
  // written to the working directory.
  EXPECT_EQ(InfoField(Tool("pdfinfo saku.pdf"), "Page size"), "1031.81 x 728.504 pts");
}

TEST_F(DondonGenko, CharacterTheFontLacksIsABoxNamedInOneWarning) {
  if (!HasTool("pdftotext")) GTEST_SKIP() << "poppler-utils missing";
  // ∑ (0x8794, one of the NEC special characters) is the one character of Shift-JIS the font
  // lacks; used twice, it is named once.
  Composition("sum.txt", {"∑あ∑。"});
  const Ran run = Genko("sum.txt");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err,
            "dondon-genko: sum.txt: フォントに ∑ (U+2211) の字がないので、四角に書きました\n");
  EXPECT_EQ(WithoutWhitespace(Tool("pdftotext sum.pdf -")), "∑あ∑。");
}

// Files are read as the class report and the web edition read them; each refusal is said with
// its reason, and the other files are still laid out.
TEST_F(DondonGenko, FileThatIsNoCompositionIsRefused) {
  File("picture.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
  File("empty.txt", "\r\n\x1a");
  File("broken.txt", "\x82\xa0\x82");  // a lead byte without its trail byte
  Composition("good.txt", kComposition);
  const Ran run = Genko("picture.png good.txt empty.txt broken.txt missing.txt");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(
      run.err,
      "dondon-genko: picture.png: 文字ではないバイトがあります（文章のファイルではありません）\n"
      "dondon-genko: empty.txt: 中身がありません\n"
      "dondon-genko: broken.txt: Shift-JIS でも UTF-8 でも UTF-16 でもありません\n"
      "dondon-genko: missing.txt: 見つかりません\n");
  EXPECT_TRUE(fs::exists(directory() / "good.pdf"));
  for (const char* name : {"picture.pdf", "empty.pdf", "broken.pdf"}) {
    EXPECT_FALSE(fs::exists(directory() / name)) << name;
  }
  EXPECT_EQ(Genko("--text empty.txt").status, 1);
}

TEST_F(DondonGenko, UnicodeTextIsLaidOutWithMissingCharactersCounted) {
  File("utf8.txt", "はれ😀\n");
  const Ran run = Genko("--text utf8.txt");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "dondon-genko: utf8.txt: Shift-JIS にない文字 1こを〓にしました\n");
  std::istringstream sheet(run.out);
  std::string line;
  std::getline(sheet, line);
  std::getline(sheet, line);
  EXPECT_EQ(line, Row("||は|れ|〓"));
}

TEST_F(DondonGenko, SvgIsOneFilePerSheet) {
  std::vector<std::string> paragraphs(25, "あめ。");
  Composition("ame.txt", paragraphs);
  fs::create_directory(directory() / "out");
  const Ran run = Genko("--svg --out out ame.txt");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "ame.txt: 原稿用紙 2枚、out/ame-1.svg …\n");
  for (const char* name : {"out/ame-1.svg", "out/ame-2.svg"}) {
    EXPECT_EQ(ReadFile(directory() / name).rfind("<?xml", 0), 0u) << name;
  }
  EXPECT_FALSE(fs::exists(directory() / "out/ame-3.svg"));
}

// Two inputs of one name from two folders give two outputs, each named with its folder; an input
// named as an output would be is never replaced by it.
TEST_F(DondonGenko, EveryInputHasAnOutputOfItsOwnThatIsNoInput) {
  fs::create_directories(directory() / "1-kumi");
  fs::create_directories(directory() / "2-kumi");
  Composition("1-kumi/ensoku.txt", {"いち。"});
  Composition("2-kumi/ensoku.txt", {"に。"});
  Composition("other.txt", {"ほか。"});
  const Ran run = Genko("--svg 1-kumi/ensoku.txt 2-kumi/ensoku.txt other.txt");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(ReadFile(directory() / "1-kumi-ensoku-1.svg").find(">い<"), std::string::npos);
  EXPECT_NE(ReadFile(directory() / "2-kumi-ensoku-1.svg").find(">に<"), std::string::npos);
  EXPECT_TRUE(fs::exists(directory() / "other-1.svg"));

  const std::string input = ReadFile(Composition("x.pdf", kComposition));
  const Ran pdf = Genko("x.pdf");
  ASSERT_EQ(pdf.status, 0) << pdf.err;
  EXPECT_EQ(pdf.out, "x.pdf: 原稿用紙 1枚、./x-genko.pdf\n");
  EXPECT_EQ(ReadFile(directory() / "x.pdf"), input);
  EXPECT_EQ(ReadFile(directory() / "x-genko.pdf").rfind("%PDF", 0), 0u);

  // A composition named as the second sheet of another's SVG output.
  const std::string second = ReadFile(Composition("ame-2.svg", {"あめ。"}));
  Composition("ame.txt", std::vector<std::string>(25, "あめ。"));
  const Ran svg = Genko("--svg ame.txt ame-2.svg");
  ASSERT_EQ(svg.status, 0) << svg.err;
  EXPECT_EQ(ReadFile(directory() / "ame-2.svg"), second);
  EXPECT_TRUE(fs::exists(directory() / "ame-genko-2.svg"));
}

// What lies in the output folder under an output's name, a link or a second name of an input,
// is replaced as a name; an earlier run's sheets that are no longer made go, other files stay.
TEST_F(DondonGenko, OutputsNeverGoThroughWhatWasThere) {
  const fs::path input = Composition("ame.txt", std::vector<std::string>(25, "あめ。"));
  const std::string bytes = ReadFile(input);
  fs::create_directory(directory() / "out");
  fs::create_symlink(input, directory() / "out/ame-1.svg");
  fs::create_hard_link(input, directory() / "out/ame-2.svg");
  File("out/ame-3.svg", "an earlier, longer run's");
  File("out/ame-notes.svg", "not a sheet's name");
  const Ran run = Genko("--svg --out out ame.txt");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadFile(input), bytes);
  EXPECT_EQ(fs::hard_link_count(input), 1u);
  for (const char* name : {"out/ame-1.svg", "out/ame-2.svg"}) {
    EXPECT_FALSE(fs::is_symlink(directory() / name)) << name;
    EXPECT_EQ(ReadFile(directory() / name).rfind("<?xml", 0), 0u) << name;
  }
  EXPECT_FALSE(fs::exists(directory() / "out/ame-3.svg"));
  EXPECT_EQ(ReadFile(directory() / "out/ame-notes.svg"), "not a sheet's name");
}

TEST_F(DondonGenko, AFifoOrAHugeFileIsRefusedUnread) {
  ASSERT_EQ(mkfifo((directory() / "fifo.txt").c_str(), 0600), 0);
  File("huge.txt", "");
  fs::resize_file(directory() / "huge.txt", std::uintmax_t{100} << 30);
  const Ran run = Genko("fifo.txt huge.txt");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "dondon-genko: fifo.txt: ふつうのファイルではありません\n"
            "dondon-genko: huge.txt: 大きすぎます（作文のファイルではないようです）\n");
}

// Each wrong command line is told what is wrong with it, then how to call the program.
TEST_F(DondonGenko, WrongArgumentsShowHowToCallIt) {
  Composition("a.txt", {"あ"});
  const struct {
    const char* args;
    const char* said;
  } cases[] = {
      {"", "作文のファイルがありません"},
      {"--text a.txt a.txt", "--text で並べるファイルはひとつです"},
      {"--paper a3 a.txt", "--paper のあとには a4 か b4 を書きます"},
      {"--grid", "--grid のあとには green か red を書きます"},
      {"--colour a.txt", "知らないオプションです: --colour"},
      {"--out", "--out のあとには フォルダ を書きます"},
  };
  for (const auto& c : cases) {
    const Ran run = Genko(c.args);
    EXPECT_EQ(run.status, 2) << c.args;
    EXPECT_EQ(
        run.err.rfind("dondon-genko: " + std::string(c.said) + "\n使い方 / usage: dondon-genko", 0),
        0u)
        << c.args << "\n"
        << run.err;
    EXPECT_EQ(run.out, "") << c.args;
  }
}

}  // namespace
