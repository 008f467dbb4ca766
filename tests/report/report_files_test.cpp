// The class report's files as a whole: who wrote what and in which order, the data files safe to
// open in a spreadsheet, the order the files take their places in, and an earlier report in the
// same folder replaced, never written through.
#include "report/report_files.h"

#include <gtest/gtest.h>
#include <utime.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "files/composition_format.h"
#include "frontends/host/host_output_folder.h"
#include "frontends/zlib/zlib_inflate.h"
#include "platform/memory_output_folder.h"
#include "support/host_files.h"
#include "support/report_word_lists.h"
#include "support/sjis_text.h"
#include "support/zip_maker.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadHostFile;
using testing_support::Sjis;
using testing_support::WriteHostFile;

// A composition file of the program's own kind: its heading lines, then one paragraph.
std::string Composition(const std::vector<std::string>& heading, const std::string& text) {
  std::vector<std::string> lines;
  for (const std::string& line : heading) lines.push_back(Sjis(line));
  lines.push_back(Sjis("　" + text));
  return files::FormatComposition(lines);
}

class ReportFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    work_ = fs::temp_directory_path() / ("dondon-report-files-" + std::to_string(random()));
    fs::create_directories(work_);
  }
  void TearDown() override { fs::remove_all(work_); }

  void Write(const fs::path& relative, const std::string& bytes, long date = 1778371200) {
    fs::create_directories((work_ / relative).parent_path());
    WriteHostFile(work_ / relative, bytes);
    const utimbuf times{date, date};
    ASSERT_EQ(utime((work_ / relative).c_str(), &times), 0);
  }

  report::ClassReport Report(const std::vector<fs::path>& inputs, platform::OutputFolder& out) {
    std::vector<fs::path> paths;
    for (const fs::path& input : inputs) paths.push_back(work_ / input);
    auto made =
        report::WriteClassReport(report::ListInputs(paths, work_ / "out", archive::ZlibInflate),
                                 testing_support::ShippedWordLists(), {}, 0, out);
    if (const auto* failure = std::get_if<std::string>(&made)) {
      ADD_FAILURE() << *failure;
      return {};
    }
    return std::get<report::ClassReport>(std::move(made));
  }

  // The children of the compositions in the report's order, each with its file's name.
  static std::vector<std::string> Children(const report::ClassReport& report) {
    std::vector<std::string> children;
    for (const report::ReportedComposition& c : report.compositions) {
      children.push_back(c.input.child + " " + c.input.path.filename().string());
    }
    return children;
  }

  fs::path work_;
};

TEST_F(ReportFilesTest, WhoWroteWhatAndInWhichOrder) {
  const std::string aoki = "三年一組　あおき　はると";
  // A flat folder: the name lines tell the children, and two of あおき's follow by date.
  Write("flat/z-ensoku.txt", Composition({"えんそく", aoki}, "山へ行きました。"), 1778371200);
  Write("flat/a-undoukai.txt", Composition({"うんどうかい", aoki}, "走りました。"), 1791158400);
  Write("flat/ensoku.txt", Composition({"えんそく"}, "行きました。"));
  // Another folder with a file of the same name and no name line: another child.
  Write("other/ensoku.txt", Composition({"えんそく"}, "帰りました。"));
  // A ZIP of a folder per child, two children with files of the same name.
  testing_support::ZipFile first{"1/ensoku.txt", Composition({"えんそく", aoki}, "見ました。")};
  Write("class.zip", testing_support::MakeZip(
                         {first, {"2/ensoku.txt", Composition({"えんそく"}, "食べました。")}}));

  platform::MemoryOutputFolder out;
  const report::ClassReport report = Report({"flat", "other", "class.zip"}, out);
  EXPECT_EQ(Children(report), (std::vector<std::string>{
                                  "1 ensoku.txt", "2 ensoku.txt",
                                  "ensoku（" + (work_ / "flat").string() + "） ensoku.txt",
                                  "ensoku（" + (work_ / "other").string() + "） ensoku.txt",
                                  "あおき はると z-ensoku.txt", "あおき はると a-undoukai.txt"}));
  EXPECT_EQ(report.order, report::ProgressOrder::Date);
  EXPECT_NE(out.Files().at("report.json").find("\"progress_order\": \"date\""), std::string::npos);
  EXPECT_NE(
      out.Files().at("index.html").find("ひとりの作文はファイルとZIPの日付の順に並べています"),
      std::string::npos);

  // Dates all of one day, as a copy leaves them, say nothing of the order: names decide.
  Write("flat/z-ensoku.txt", Composition({"えんそく", aoki}, "山へ行きました。"), 1778371200);
  Write("flat/a-undoukai.txt", Composition({"うんどうかい", aoki}, "走りました。"), 1778371300);
  platform::MemoryOutputFolder copied;
  const report::ClassReport byName = Report({"flat"}, copied);
  EXPECT_EQ(byName.order, report::ProgressOrder::Name);
  // A page that has only report.json finds the order's name by its key.
  for (const auto order : {report::ProgressOrder::Name, report::ProgressOrder::FileDate,
                           report::ProgressOrder::ZipDate, report::ProgressOrder::Date}) {
    EXPECT_EQ(report::ProgressOrderNameOfKey(report::ProgressOrderKey(order)),
              report::ProgressOrderName(order));
  }
  EXPECT_EQ(report::ProgressOrderNameOfKey("birthday"), "");
  EXPECT_EQ(Children(byName),
            (std::vector<std::string>{"ensoku ensoku.txt", "あおき はると a-undoukai.txt",
                                      "あおき はると z-ensoku.txt"}));
}

TEST_F(ReportFilesTest, NamesASpreadsheetWouldRunAreKeptAsText) {
  const std::pair<std::string, std::string> names[] = {
      {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
      {"+kun", "'+kun"},
      {"-2+3", "'-2+3"},
      {"@cmd", "'@cmd"},
      {"\tTAB", "'\tTAB"},
      {"taro", "taro"},
  };
  for (const auto& [name, cell] : names) {
    Write(fs::path("class") / name / "a.txt", Composition({"えんそく"}, "行きました。"));
  }
  platform::MemoryOutputFolder out;
  Report({"class"}, out);
  const std::string csv = out.Files().at("class.csv");
  for (const auto& [name, cell] : names) {
    EXPECT_NE(csv.find("\r\n" + cell + ","), std::string::npos) << cell;
  }
}

TEST_F(ReportFilesTest, ThePagesTakeTheirPlacesFirstAndTheIndexLast) {
  Write("class/a.txt", Composition({"えんそく"}, "行きました。"));
  Write("class/b.txt", Composition({"えんそく"}, "帰りました。"));
  platform::MemoryOutputFolder out;
  Report({"class"}, out);
  EXPECT_EQ(out.Order(), (std::vector<std::string>{"composition-001.html", "composition-002.html",
                                                   "class.csv", "report.json", "index.html"}));
}

// A second class into the same folder leaves none of the first class's pages, and no file the
// report did not write is touched: not what the teacher keeps there, not an input a link or a
// second name in the folder leads to.
TEST_F(ReportFilesTest, ASecondClassReplacesTheFirstAndNothingElse) {
  for (const char* kid : {"a", "b", "c"}) {
    Write(fs::path("first") / kid / "x.txt", Composition({"えんそく"}, "行きました。"));
  }
  Write("second/kid.txt", Composition({"えんそく"}, "帰りました。"));
  {
    platform::HostOutputFolder out(work_ / "out");
    ASSERT_EQ(Report({"first"}, out).compositions.size(), 3u);
  }
  const std::string input = ReadHostFile(work_ / "second/kid.txt");
  WriteHostFile(work_ / "out/notes.txt", "the teacher's");
  WriteHostFile(work_ / "out/composition-2.html", "no name of the report's");
  fs::remove(work_ / "out/composition-001.html");
  fs::create_symlink(work_ / "second/kid.txt", work_ / "out/composition-001.html");
  fs::remove(work_ / "out/report.json");
  fs::create_hard_link(work_ / "second/kid.txt", work_ / "out/report.json");
  {
    platform::HostOutputFolder out(work_ / "out");
    ASSERT_EQ(Report({"second"}, out).compositions.size(), 1u);
  }
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(work_ / "out")) {
    EXPECT_TRUE(entry.is_regular_file() && !entry.is_symlink()) << entry.path();
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names,
            (std::vector<std::string>{"class.csv", "composition-001.html", "composition-2.html",
                                      "index.html", "notes.txt", "report.json"}));
  EXPECT_EQ(ReadHostFile(work_ / "second/kid.txt"), input);
  EXPECT_EQ(fs::hard_link_count(work_ / "second/kid.txt"), 1u);
  EXPECT_EQ(ReadHostFile(work_ / "out/notes.txt"), "the teacher's");
  EXPECT_NE(ReadHostFile(work_ / "out/composition-001.html").find("帰りました"), std::string::npos);
}

}  // namespace
