// Loading and saving a composition of 998 lines of 200 full-width characters on the host disk,
// beside copying the same file with cp. The ratio of each to cp is reported as a counter, with
// what cp takes for an empty file (the cost of starting it) beside it. The own save (choice 1)
// adds its looks at the file it replaces, in a directory of none or many other files. The same
// composition from elsewhere, in Shift-JIS, UTF-8 and UTF-16, goes through the report's and the
// manuscript paper's reader in memory. The copy kept as the child types: the look at the text
// between key reads, and the copy's writing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "files/composition_file.h"
#include "files/composition_format.h"
#include "files/composition_origin.h"
#include "files/copy_keeper.h"
#include "files/foreign_composition.h"
#include "frontends/host/host_disk.h"
#include "frontends/host/state_folder_copy.h"
#include "frontends/replay/fixed_clock.h"
#include "no_keys.h"
#include "platform/printer.h"
#include "sjis/sjis.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLines = 998;

struct Fixture {
  Fixture() {
    directory = fs::temp_directory_path() /
                ("dondon-files-bench-" +
                 std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fs::create_directories(directory);
    drives.directories['A'] = directory;
    const std::string sentence = sjis::FromUtf8("きょうは学校で運動会がありました。").value();
    std::string line;
    while (sjis::CountChars(line) < 200) line += sentence;
    line = std::string(sjis::CutToBytes(line, 400));
    for (int i = 1; i <= kLines; ++i) document.TextBuffer[i] = line;
    document.LineCount = kLines;
    bytes = files::FormatComposition(
        std::span<const std::string>(document.TextBuffer).subspan(1, kLines));
    platform::HostDisk(drives).WriteFile("a:\\SAKU.TXT", bytes, platform::WriteMode::kReplace);
  }
  ~Fixture() { fs::remove_all(directory); }

  fs::path directory;
  platform::DriveMap drives;
  document::Document document;
  std::string bytes;
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

// A program over the fixture's drives, holding its composition, with nothing at its keys.
struct OnTheFixture {
  explicit OnTheFixture(const Fixture& fixture)
      : disk(fixture.drives), program(screen, keyboard, disk, printer, clock) {
    program.document = fixture.document;
  }
  platform::HostDisk disk;
  screen::Screen screen;
  NoKeys keyboard;
  platform::Printer printer;
  platform::FixedClock clock{{1992, 4, 1}};
  program::Program program;
};

// Seconds per copy of `source` with cp (started through the shell), over 50 copies.
double SecondsPerCopy(const fs::path& source) {
  const Fixture& fixture = Shared();
  const std::string command =
      "cp '" + source.string() + "' '" + (fixture.directory / "COPY.TXT").string() + "'";
  constexpr int kRuns = 50;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kRuns; ++i) {
    if (std::system(command.c_str()) != 0) return 0.0;
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kRuns;
}

double CopySeconds() {
  static const double seconds = SecondsPerCopy(Shared().directory / "SAKU.TXT");
  return seconds;
}

// What cp costs for an empty file: starting the shell and cp.
double EmptyCopySeconds() {
  static const double seconds = [] {
    const fs::path empty = Shared().directory / "EMPTY.TXT";
    std::ofstream{empty};
    return SecondsPerCopy(empty);
  }();
  return seconds;
}

void ReportAgainstCopy(benchmark::State& state, std::chrono::duration<double> spent) {
  const double perIteration = spent.count() / static_cast<double>(state.iterations());
  state.counters["cp_ms"] = CopySeconds() * 1000;
  state.counters["cp_empty_ms"] = EmptyCopySeconds() * 1000;
  state.counters["ratio_to_cp"] = CopySeconds() > 0 ? perIteration / CopySeconds() : 0;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(Shared().bytes.size()));
}

void BM_LoadComposition(benchmark::State& state) {
  Fixture& fixture = Shared();
  platform::HostDisk disk(fixture.drives);
  std::chrono::duration<double> spent{};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    std::string bytes;
    disk.ReadFile("a:\\SAKU.TXT", bytes);
    files::CompositionLines read = files::ParseComposition(bytes);
    document::Document document;
    std::move(read.lines.begin(), read.lines.end(), document.TextBuffer.begin() + 1);
    benchmark::DoNotOptimize(document);
    spent += std::chrono::steady_clock::now() - start;
  }
  ReportAgainstCopy(state, spent);
}
BENCHMARK(BM_LoadComposition)->Unit(benchmark::kMillisecond);

// Argument 0: the composition's Shift-JIS bytes; 1: UTF-8 with LF; 2: UTF-16 LE with a mark.
std::string ForeignFile(int encoding) {
  const std::string& shiftJis = Shared().bytes;
  if (encoding == 0) return shiftJis;
  std::string utf8;
  for (std::size_t at = 0; at < shiftJis.size(); at = sjis::NextChar(shiftJis, at)) {
    const std::string_view character = sjis::CharAt(shiftJis, at);
    if (character != "\r" && character != "\x1a") utf8 += sjis::ToUtf8(character);
  }
  if (encoding == 1) return utf8;
  std::string utf16 = "\xFF\xFE";
  for (std::size_t at = 0; at < utf8.size();) {
    const char32_t scalar = *sjis::DecodeUtf8(utf8, at);  // all in the first plane
    utf16 += static_cast<char>(scalar & 0xFF);
    utf16 += static_cast<char>(scalar >> 8);
  }
  return utf16;
}

void BM_ReadForeignComposition(benchmark::State& state) {
  const std::string file = ForeignFile(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto read = files::ReadForeignComposition(file, files::MissingCharacters::Substitute);
    benchmark::DoNotOptimize(read);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(file.size()));
}
BENCHMARK(BM_ReadForeignComposition)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_SaveComposition(benchmark::State& state) {
  Fixture& fixture = Shared();
  platform::HostDisk disk(fixture.drives);
  const auto lines = std::span<const std::string>(fixture.document.TextBuffer).subspan(1, kLines);
  std::chrono::duration<double> spent{};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(files::WriteCompositionFile(disk, "a:\\SAKU.TXT", lines));
    spent += std::chrono::steady_clock::now() - start;
  }
  ReportAgainstCopy(state, spent);
}
BENCHMARK(BM_SaveComposition)->Unit(benchmark::kMillisecond);

// Choice 1 of the closing dialogue on the composition's own file, in a directory holding
// state.range(0) other files, each listing of which the looks go through.
void BM_SaveOverItsOwnFile(benchmark::State& state) {
  Fixture& fixture = Shared();
  const std::string folder = "OTHERS" + std::to_string(state.range(0));
  fs::create_directories(fixture.directory / folder);
  for (int i = 0; i < state.range(0); ++i) {
    std::ofstream(fixture.directory / folder / ("F" + std::to_string(i) + ".TXT")) << "f\r\n\x1a";
  }
  OnTheFixture run(fixture);
  program::Program& program = run.program;
  program.FileName = "a:\\" + folder + "\\SAKU.TXT";
  if (files::SaveComposition(program, program.FileName) != platform::kDiskOk) {
    state.SkipWithError("the first save failed");
    return;
  }
  std::chrono::duration<double> spent{};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const files::OwnSave saved = files::SaveOverItsOwnFile(program);
    spent += std::chrono::steady_clock::now() - start;
    if (saved.code != platform::kDiskOk) {
      state.SkipWithError("the own save asked a name");
      return;
    }
  }
  ReportAgainstCopy(state, spent);
}
BENCHMARK(BM_SaveOverItsOwnFile)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

// The look at the text the keeper takes at most once a second between key reads, on the full
// composition that its file holds: nothing to keep, only the walk over the text.
void BM_CopyKeeperLook(benchmark::State& state) {
  Fixture& fixture = Shared();
  OnTheFixture run(fixture);
  program::Program& program = run.program;
  program.FileName = "a:\\SAKU.TXT";
  program.CompositionOpen = true;
  platform::StateFolderCopy copy(fixture.directory / "state");
  files::CopyKeeper keeper(copy);
  auto now = files::CopyKeeper::Clock::now();
  for (int look = 0; look < 3; ++look) keeper.Tick(now += files::CopyKeeper::kLookEvery, program);
  for (auto _ : state) {
    benchmark::DoNotOptimize(keeper.Tick(now += files::CopyKeeper::kLookEvery, program));
  }
  state.counters["limit_time"] = 2;  // ms, less than a key's own time
}
BENCHMARK(BM_CopyKeeperLook)->Unit(benchmark::kMillisecond);

// Writing the copy of the full composition (at most every three seconds of typing): the state
// folder's file replaced whole and flushed, beside cp.
void BM_KeepCopy(benchmark::State& state) {
  Fixture& fixture = Shared();
  platform::StateFolderCopy copy(fixture.directory / "state");
  std::chrono::duration<double> spent{};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(copy.Keep(fixture.bytes));
    spent += std::chrono::steady_clock::now() - start;
  }
  copy.Forget();
  ReportAgainstCopy(state, spent);
}
BENCHMARK(BM_KeepCopy)->Unit(benchmark::kMillisecond);

}  // namespace
