// From the start of the program to the first frame of the main menu, and the print stream of a
// full document.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "commands/print_stream.h"
#include "no_drives.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "platform/replay/fixed_clock.h"
#include "screen/rasterise.h"
#include "shell/start_up.h"
#include "sjis/sjis.h"

namespace {

// The program waits for its first key: the start is over.
class NoKeys : public platform::Keyboard {
 public:
  std::string ReadKey() override { throw platform::InputClosed{}; }
};

void BM_StartUpToTheMenuFrame(benchmark::State& state) {
  std::vector<std::uint32_t> frame(screen::kWidth * screen::kHeight);
  for (auto _ : state) {
    screen::Screen screen;
    NoKeys keyboard;
    NoDrives disk;
    platform::Printer printer;
    platform::FixedClock clock{{1992, 4, 1}};
    program::Program program(screen, keyboard, disk, printer, clock);
    try {
      shell::RunProgram(program);
    } catch (const platform::InputClosed&) {
    }
    screen::Rasterise(screen, true, frame);
    benchmark::DoNotOptimize(frame.data());
  }
}
BENCHMARK(BM_StartUpToTheMenuFrame)->Unit(benchmark::kMillisecond);

void BM_PrintStreamOfAFullDocument(benchmark::State& state) {
  const std::string sentence = sjis::FromUtf8("ぼくは、きのう、川へつりに行きました。").value();
  std::string paragraph;
  while (paragraph.size() < 400) paragraph += sentence;
  document::Document document;
  for (int line = 1; line <= document::kLastSlot; ++line) document.TextBuffer[line] = paragraph;
  document.LineCount = document::kLastSlot;
  for (auto _ : state) benchmark::DoNotOptimize(commands::PrintStream(document, 76, 40));
}
BENCHMARK(BM_PrintStreamOfAFullDocument)->Unit(benchmark::kMillisecond);

}  // namespace
