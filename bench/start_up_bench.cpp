// From the start of the program to the first frame of the main menu; dondon-replay started on
// an empty script, to its final snapshot written, beside /bin/true started the same way; and
// the print stream of a full document.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "commands/print_stream.h"
#include "frontends/replay/fixed_clock.h"
#include "no_drives.h"
#include "no_keys.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "screen/rasterise.h"
#include "shell/start_up.h"
#include "sjis/sjis.h"

namespace {

// Control comes back from RunProgram through the InputClosed exception, thrown once the program
// asks for a key. The screen and ports are built anew in each iteration, so no run starts from the
// state the last one left.
void BM_StartUpToTheMenuFrame(benchmark::State& state) {
  // Allocated once, outside the timed loop, and overwritten by each iteration.
  std::vector<std::uint32_t> frame(screen::kWidth * screen::kHeight);
  for (auto _ : state) {
    screen::Screen screen;
    NoKeys keyboard;  // the program waits for its first key: the start is over
    NoDrives disk;
    platform::Printer printer;
    platform::FixedClock clock{{1992, 4, 1}};
    program::Program program(screen, keyboard, disk, printer, clock);
    try {
      shell::RunProgram(program);
    } catch (const platform::InputClosed&) {
    }
    // The screen is declared outside the try block, so what was drawn on it outlives the
    // exception.
    screen::Rasterise(screen, true, frame);
    benchmark::DoNotOptimize(frame.data());
  }
}
BENCHMARK(BM_StartUpToTheMenuFrame)->Unit(benchmark::kMillisecond);

// Milliseconds from starting `arguments` to its end.
double RunMilliseconds(std::vector<std::string> arguments) {
  // These pointers lead into the strings of `arguments`, which must stay unchanged until the
  // spawn; the null pointer pushed last ends the list.
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  int status = 0;
  // The order matters: there is a child to wait for only if the spawn returned 0, and the exit
  // code means something only after WIFEXITED. posix_spawn does not search PATH, so argv[0] must
  // be a path.
  if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0 ||
      waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("cannot run " + arguments[0]);
  }
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

void BM_ReplayOnAnEmptyScript(benchmark::State& state) {
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("dondon-start-up-" + std::to_string(getpid()));
  std::filesystem::create_directories(scratch);
  std::ofstream(scratch / "empty.txt").close();
  const std::vector<std::string> replay = {DONDON_REPLAY_PATH, "--out", (scratch / "out").string(),
                                           (scratch / "empty.txt").string()};
  for (auto _ : state) {
    // Manual time is given in seconds: a run of 25 ms is set as 0.025.
    state.SetIterationTime(RunMilliseconds(replay) / 1000);
  }
  std::vector<double> nothing;
  // After sorting, index 21 / 2 = 10 is the median, with ten runs on either side, so a few slow
  // starts hardly move it.
  for (int i = 0; i < 21; ++i) nothing.push_back(RunMilliseconds({"/bin/true"}));
  std::sort(nothing.begin(), nothing.end());
  state.counters["true_ms"] = nothing[nothing.size() / 2];
  state.counters["limit_time"] = 10;
  std::filesystem::remove_all(scratch);
}
BENCHMARK(BM_ReplayOnAnEmptyScript)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_PrintStreamOfAFullDocument(benchmark::State& state) {
  // 19 double-byte characters make 38 bytes, so the loop below stops after 11 sentences, at 418
  // bytes.
  const std::string sentence = sjis::FromUtf8("ぼくは、きのう、川へつりに行きました。").value();
  std::string paragraph;
  while (paragraph.size() < 400) paragraph += sentence;
  document::Document document;
  // Text slots count from 1, and LineCount has to cover the last one filled.
  for (int line = 1; line <= document::kLastSlot; ++line) document.TextBuffer[line] = paragraph;
  document.LineCount = document::kLastSlot;
  for (auto _ : state) benchmark::DoNotOptimize(commands::PrintStream(document, 76, 40));
}
BENCHMARK(BM_PrintStreamOfAFullDocument)->Unit(benchmark::kMillisecond);

}  // namespace
