// dondon-report as a program: a small class through it, page for page against the golden files,
// and what it says when it cannot start.
//
// DONDON_UPDATE_GOLDEN=1 rewrites tests/report/golden/ from what the run produced, for review.
#include <gtest/gtest.h>
#include <utime.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "genko/manuscript_svg.h"
#include "report/composition_input.h"
#include "support/zip_maker.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = DONDON_SOURCE_DIR;

// A file that cannot be opened reads as "", so a missing page shows up as a failed search or
// comparison in the caller.
std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Every file under `folder` with its bytes, by path relative to it.
std::map<std::string, std::string> FilesUnder(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      files[entry.path().lexically_relative(folder).string()] = ReadFile(entry.path());
    }
  }
  return files;
}

// Each test runs the built program as its own process inside a scratch folder with a copy of the
// fixture class. Arguments are relative to that folder, so its random name stays out of the
// messages and pages compared.
class ReportProgramTest : public testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    work_ = fs::temp_directory_path() / ("dondon-report-" + std::to_string(random()));
    fs::create_directories(work_);
    // The fixture class, with the dates its files are sorted and shown by.
    fs::copy(kSource / "tests/report/class", work_ / "class", fs::copy_options::recursive);
    // The copies carry the time of copying, so the dates are set afterwards. Hanako's two files
    // get different days, which gives them an order by date.
    const std::pair<const char*, long> dates[] = {
        {"class/hanako/1-ensoku.txt", 1778371200},    // 2026-05-10
        {"class/hanako/2-undoukai.txt", 1791158400},  // 2026-10-05
        {"class/taro/natsuyasumi.txt", 1788048000},   // 2026-08-30
        {"class/jiro.txt", 1788048000},
        {"class/picture.png", 1788048000},
        {"class/empty.txt", 1788048000},
    };
    for (const auto& [name, seconds] : dates) {
      const utimbuf times{seconds, seconds};
      ASSERT_EQ(utime((work_ / name).c_str(), &times), 0) << name;
    }
  }
  void TearDown() override { fs::remove_all(work_); }

  // Runs the program in the scratch folder at a fixed time and zone; its exit status.
  int Run(const std::string& arguments) {
    // The arguments go to the shell unquoted and are split at spaces. The fixed clock and zone
    // keep the output the same from run to run. told, said and status are overwritten by each run,
    // so they describe the latest one.
    const std::string command = "cd '" + work_.string() +
                                "' && TZ=UTC SOURCE_DATE_EPOCH=1795000000 '" DONDON_REPORT_PATH
                                "' " +
                                arguments + " > told 2> said; echo $? > status";
    // The return value is not used: it describes the shell, whose last command is echo. The
    // program's own status comes from the file.
    std::system(command.c_str());
    said_ = ReadFile(work_ / "said");
    // Stays -1 if no status was written, which matches neither 0 nor 2.
    int status = -1;
    std::ifstream(work_ / "status") >> status;
    return status;
  }

  fs::path work_;
  std::string said_;
};

TEST_F(ReportProgramTest, SmallClassGivesTheGoldenPagesAndLeavesTheInputsAlone) {
  const auto inputs = FilesUnder(work_ / "class");
  ASSERT_EQ(Run("--grade 3 --out out class"), 0) << said_;
  // Four compositions are two by hanako, one by taro and jiro.txt; the two unread are picture.png
  // and empty.txt.
  EXPECT_EQ(ReadFile(work_ / "told"),
            "dondon-report: 作文 4編、読めなかったファイル 2、out/index.html\n");
  const auto made = FilesUnder(work_ / "out");
  const fs::path golden = kSource / "tests/report/golden";
  // Only a value starting with 1 rewrites the golden files. The old folder is removed first so
  // that pages no longer made do not linger, and the comparison below then reads the new copy.
  if (const char* update = std::getenv("DONDON_UPDATE_GOLDEN"); update && *update == '1') {
    fs::remove_all(golden);
    fs::copy(work_ / "out", golden, fs::copy_options::recursive);
  }
  const auto expected = FilesUnder(golden);
  // Equal counts together with every golden name found mean that the run made no extra file
  // either.
  ASSERT_EQ(made.size(), expected.size());
  for (const auto& [name, bytes] : expected) {
    ASSERT_TRUE(made.count(name)) << name;
    // EXPECT_TRUE on the comparison names the page that differs; EXPECT_EQ would print both pages
    // whole.
    EXPECT_TRUE(made.at(name) == bytes) << name << " differs from tests/report/golden/" << name;
  }
  EXPECT_EQ(FilesUnder(work_ / "class"), inputs);
}

TEST_F(ReportProgramTest, TheFilesThatAreNoCompositionsAreListedWithTheirReason) {
  ASSERT_EQ(Run("--out out class"), 0) << said_;
  const std::string index = ReadFile(work_ / "out/index.html");
  for (const char* row : {"<tr><td>class/empty.txt</td><td>中身がありません</td></tr>",
                          "<tr><td>class/picture.png</"
                          "td><td>文字ではないバイトがあります（文章のファイルではありません）"
                          "</td></tr>"}) {
    EXPECT_NE(index.find(row), std::string::npos) << row;
  }
  const std::string json = ReadFile(work_ / "out/report.json");
  EXPECT_NE(json.find("{\"path\": \"class/empty.txt\", \"reason\": \"中身がありません\"}"),
            std::string::npos);
}

TEST_F(ReportProgramTest, AWrongCommandLineStopsWithTwoAndWritesNothing) {
  // The last two cases are the folder clashes: output around an input, and output into a subfolder
  // that holds compositions. Output into a report folder of its own inside the class is allowed,
  // as the next test shows.
  const std::pair<std::string, std::string> cases[] = {
      {"--grade 7 class", "--grade のあとには 1 から 6 の学年 を書きます（7 ではなく）"},
      {"--kanji-table 2000 class",
       "--kanji-table のあとには 1989 か 2020 を書きます（2000 ではなく）"},
      {"--out", "--out のあとには フォルダ を書きます"},
      {"--colour class", "知らないオプションです: --colour"},
      {"", "作文のファイルもフォルダもありません"},
      {"--out class class/taro", "--out のフォルダ class の中に、読む class/taro があります"},
      {"--out class/hanako class", "--out のフォルダ class/hanako は読むフォルダの中にあって"},
  };
  for (const auto& [arguments, said] : cases) {
    SCOPED_TRACE(arguments);
    EXPECT_EQ(Run(arguments), 2);
    EXPECT_NE(said_.find(said), std::string::npos) << said_;
    EXPECT_FALSE(fs::exists(work_ / "report"));
    EXPECT_FALSE(fs::exists(work_ / "class/index.html"));
    EXPECT_FALSE(fs::exists(work_ / "class/hanako/index.html"));
  }
}

// A report kept inside the class folder is not read as compositions the next time.
TEST_F(ReportProgramTest, ARunOverItsOwnEarlierReportSkipsIt) {
  ASSERT_EQ(Run("--out class/report class"), 0) << said_;
  // The first run left HTML, CSV and JSON files inside the folder being read. Had this run taken
  // them in, the counts of 4 and 2 would have changed.
  ASSERT_EQ(Run("--out class/report class"), 0) << said_;
  EXPECT_EQ(ReadFile(work_ / "told"),
            "dondon-report: 作文 4編、読めなかったファイル 2、class/report/index.html\n");
}

// With --genko each composition's page shows its manuscript sheets as the manuscript layer draws
// them, one after another.
TEST_F(ReportProgramTest, GenkoShowsEachCompositionsSheetsOnItsPage) {
  ASSERT_EQ(Run("--genko --out out class/taro"), 0) << said_;
  auto loaded = report::LoadComposition(ReadFile(work_ / "class/taro/natsuyasumi.txt"));
  ASSERT_TRUE(std::holds_alternative<report::LoadedComposition>(loaded));
  const std::vector<std::string> sheets =
      genko::ManuscriptSvgSheets(*std::get<report::LoadedComposition>(loaded).document);
  // With no sheets the loop below would check nothing and pass.
  ASSERT_FALSE(sheets.empty());
  const std::string page = ReadFile(work_ / "out/composition-001.html");
  EXPECT_NE(page.find("原稿用紙（" + std::to_string(sheets.size()) + "枚）"), std::string::npos);
  std::size_t after = 0;
  for (const std::string& sheet : sheets) {
    // Compared from <svg on, because the XML declaration before it has no place inside an HTML
    // page.
    const std::size_t at = page.find(sheet.substr(sheet.find("<svg")), after);
    ASSERT_NE(at, std::string::npos) << "a sheet is missing or out of order";
    // Searching on from past this match makes two identical sheets need two copies in the page, in
    // order.
    after = at + 1;
  }
  EXPECT_EQ(page.find("<?xml"), std::string::npos);
  ASSERT_EQ(Run("--out plain class/taro"), 0) << said_;
  EXPECT_EQ(ReadFile(work_ / "plain/composition-001.html").find("<svg"), std::string::npos);
}

TEST_F(ReportProgramTest, TheKanjiTableIsChosenAndSaid) {
  ASSERT_EQ(Run("--kanji-table 2020 --out out class/taro"), 0) << said_;
  const std::string json = ReadFile(work_ / "out/report.json");
  EXPECT_NE(json.find("\"kanji_table\": 2020"), std::string::npos);
  EXPECT_NE(ReadFile(work_ / "out/index.html").find("2020年度からの表（1026字）"),
            std::string::npos);
}

// A ZIP of the class, as a school platform hands it over, reads as the folder does; its hostile
// entries are listed with the reason and nothing is written outside --out.
TEST_F(ReportProgramTest, AZipOfTheClassReadsAsTheFolder) {
  std::vector<testing_support::ZipFile> files;
  // picture.png and empty.txt stay out of the ZIP, so the two unread files counted below are the
  // two hostile entries.
  for (const char* name :
       {"hanako/1-ensoku.txt", "hanako/2-undoukai.txt", "taro/natsuyasumi.txt", "jiro.txt"}) {
    files.emplace_back(std::string("class/") + name, ReadFile(work_ / "class" / name));
  }
  // files[1] is hanako's 2-undoukai.txt. A DOS date packs years since 1980, month and day: 46, 10
  // and 5 give 23552 + 320 + 5 = 23877.
  files[1].dosDate = (46 << 9) | (10 << 5) | 5;  // 2026-10-05: the dates tell the order
  files.emplace_back("class/../../escaped.txt", "x");
  files.emplace_back("class/kid/bomb.txt", std::string(8 << 20, 'a'));
  // The temporary stream closes at the end of this statement, so the ZIP is complete on disk
  // before the program starts.
  std::ofstream(work_ / "class.zip", std::ios::binary) << testing_support::MakeZip(files);
  ASSERT_EQ(Run("--out out class.zip"), 0) << said_;
  EXPECT_EQ(ReadFile(work_ / "told"),
            "dondon-report: 作文 4編、読めなかったファイル 2、out/index.html\n");
  const std::string index = ReadFile(work_ / "out/index.html");
  for (const char* row :
       {"<td>class.zip/class/../../escaped.txt</td><td>ZIPの外をさす名前なので読みません（.. "
        "があります）</td>",
        "<td>class.zip/class/kid/bomb.txt</td><td>圧縮の比率が高すぎます（"}) {
    EXPECT_NE(index.find(row), std::string::npos) << row;
  }
  EXPECT_NE(index.find("ZIPに記録された日付の順"), std::string::npos);
  const std::string json = ReadFile(work_ / "out/report.json");
  EXPECT_NE(json.find("\"path\": \"class.zip/class/hanako/1-ensoku.txt\", \"child\": \"hanako\""),
            std::string::npos);
  // Where class/../../escaped.txt would land depends on the folder it is unpacked in: from out/ it
  // is work_/escaped.txt, from work_ it is the folder above. Both places are checked.
  EXPECT_FALSE(fs::exists(work_ / "escaped.txt"));
  EXPECT_FALSE(fs::exists(fs::path(work_).parent_path() / "escaped.txt"));
}

}  // namespace
