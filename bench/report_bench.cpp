// The class report from the files on disk to the pages written: a class of 40 compositions of
// 2,000 characters (limit 0.5 s) and a year's 1,000, which may take three times what `wc -m`
// takes to count the characters of the same files, timed in the same run; with --genko's
// sheets the 1,000 within 1 s. The limit stands beside each figure as the counter limit_time
// (milliseconds, the benchmarks' unit), and wc's time as wc_ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "files/composition_format.h"
#include "frontends/host/host_output_folder.h"
#include "frontends/zlib/zlib_inflate.h"
#include "report/class_report.h"
#include "report/input_files.h"
#include "report/report_files.h"
#include "report/word_lists.h"
#include "sjis/message_text.h"

namespace {

namespace fs = std::filesystem;

// A composition of about `characters` characters in paragraphs of ten sentences, with kanji of
// several grades, speech, 読点 and words the checks look for, so that every part has work.
std::string Composition(int characters, int seed) {
  const char* const sentences[] = {
      "きのう、ぼくは友だちと公園へ行きました。",
      "「早く来て。」と妹が言ったけど、ぼくはちょっとまっていました。",
      "そして、大きな木の下でお弁当を食べました。",
      "空がとても青くて、遠くの山まで見れました。",
      "一番最初に着いたのは、となりの組の先生でした。",
      "夏休みの宿題は、まだ半分しか終わっていない。",
      "それから、みんなで川の水の冷たさを調べた。",
      "ぼくは、来年もこの町で楽しい思い出を作りたいです。",
  };
  std::mt19937 random(static_cast<unsigned>(seed));
  std::uniform_int_distribution<std::size_t> pick(0, std::size(sentences) - 1);
  std::vector<std::string> lines;
  std::string line = sjis::MessageText("　");
  int written = 0;
  for (int n = 0; written < characters; ++n) {
    const std::string sentence = sjis::MessageText(sentences[pick(random)]);
    line += sentence;
    written += static_cast<int>(sentence.size() / 2);
    if (n % 10 == 9) {
      lines.push_back(line);
      line = sjis::MessageText("　");
    }
  }
  lines.push_back(line);
  return files::FormatComposition(lines);
}

// A class folder of `count` compositions, a sub-folder per child of four compositions each.
fs::path ClassFolder(int count) {
  const fs::path folder =
      fs::temp_directory_path() / ("dondon-report-bench-" + std::to_string(count));
  fs::remove_all(folder);
  for (int i = 0; i < count; ++i) {
    const fs::path child = folder / ("child" + std::to_string(i / 4));
    fs::create_directories(child);
    std::ofstream(child / ("composition" + std::to_string(i) + ".txt"), std::ios::binary)
        << Composition(2000, i);
  }
  return folder;
}

// Seconds `wc -m` takes over every file of the folder (started through the shell, in the
// locale the benchmarks run in), the fastest of five runs.
double WcSeconds(const fs::path& folder) {
  const std::string command = "wc -m '" + folder.string() + "'/*/*.txt > /dev/null";
  double fastest = 0;
  for (int run = 0; run < 5; ++run) {
    const auto start = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0) return 0;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fastest = run == 0 ? seconds : std::min(fastest, seconds);
  }
  return fastest;
}

void ReportOf(benchmark::State& state, bool genko) {
  const int count = static_cast<int>(state.range(0));
  const fs::path folder = ClassFolder(count);
  const fs::path out = folder.string() + "-out";
  const auto read = report::ReadWordLists(fs::path(DONDON_SOURCE_DIR) / "data/report");
  if (const auto* failure = std::get_if<std::string>(&read)) {
    state.SkipWithError(failure->c_str());
    return;
  }
  const report::WordLists& lists = std::get<report::WordLists>(read);
  for (auto _ : state) {
    platform::HostOutputFolder written(out);
    const auto built = report::WriteClassReport(
        report::ListInputs({folder}, out, archive::ZlibInflate), lists,
        report::ReportOptions{3, analysis::KanjiTable::Year1989, genko}, 0, written);
    const auto* made = std::get_if<report::ClassReport>(&built);
    if (made == nullptr || made->compositions.size() != static_cast<std::size_t>(count)) {
      const auto* failure = std::get_if<std::string>(&built);
      state.SkipWithError(failure ? failure->c_str() : "the report was not made");
      break;
    }
  }
  const double wc = WcSeconds(folder);
  state.counters["wc_ms"] = wc * 1000;
  state.counters["limit_time"] = (genko ? 1.0 : count <= 40 ? 0.5 : 3 * wc) * 1000;
  fs::remove_all(folder);
  fs::remove_all(out);
}

void BM_ClassReport(benchmark::State& state) { ReportOf(state, false); }
BENCHMARK(BM_ClassReport)->Arg(40)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ClassReportWithSheets(benchmark::State& state) { ReportOf(state, true); }
BENCHMARK(BM_ClassReportWithSheets)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
