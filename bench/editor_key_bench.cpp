// One key in a full document (1000 paragraphs of 200 characters), from the collected input to
// the finished frame: the handler, the layout, the redraw, the cursor bar and the window's
// 640x400 frame brought up to date. Reports the median and the 99th percentile of single keys
// and the text cells repainted per key, beside a memset of the frame measured in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "editor/editor_keys.h"
#include "editor/editor_screen.h"
#include "editor/editor_window.h"
#include "editor/window_lines.h"
#include "frame_memset.h"
#include "frontends/replay/fixed_clock.h"
#include "no_drives.h"
#include "program/program.h"
#include "screen/frame.h"
#include "shell/key_dispatch.h"
#include "shell/main_menu_screen.h"
#include "sjis/sjis.h"

namespace {

class NoKeyboard : public platform::Keyboard {
 public:
  std::string ReadKey() override { return ""; }
};

class NoPrinter : public platform::Printer {};

// A paragraph of 200 characters: kana, kanji, punctuation that hangs, a little ASCII. Each slot
// starts the sentence `shift` characters further on, so that no two pages look alike.
std::string Paragraph(int shift) {
  const std::string sentence = sjis::FromUtf8("　きょうは学校で運動会がありました、abc。").value();
  std::string text;
  std::size_t at = 0;
  for (int count = 0; count < shift; ++count) at = sjis::NextChar(sentence, at) % sentence.size();
  for (int count = 0; count < 200; ++count) {
    text += sjis::CharAt(sentence, at);
    at = sjis::NextChar(sentence, at) % sentence.size();
  }
  return text;
}

struct FullEditor {
  screen::Screen screen;
  NoKeyboard keyboard;
  NoDrives disk;
  NoPrinter printer;
  platform::FixedClock clock{{1992, 4, 1}};
  program::Program program{screen, keyboard, disk, printer, clock};
  editor::EditorWindow window;
  screen::Frame frame;

  FullEditor() {
    for (int slot = 1; slot <= document::kLastSlot; ++slot)
      program.document.TextBuffer[slot] = Paragraph(slot);
    program.document.LineCount = document::kLastSlot;
    program.CursorBar = {16, 3, std::vector<std::uint8_t>(16 * 3, 2)};
    window.WindowLineSource[1] = 500;
    editor::LayoutWindow(program.document, window);
    editor::DrawWindow(screen, window, 1);
    window.CursorRow = 9;
    window.CursorColumn = 21;
    frame.Update(screen, true);
  }

  // Returns how many pixels the frame repainted.
  long Key(std::string input, bool picture) {
    editor::ToggleCursorBar(program, window);
    shell::HandleKeyPress(program, window, input, shell::OpenMainMenu);
    editor::ToggleCursorBar(program, window);
    if (!picture) return 0;
    long repainted = 0;
    for (const screen::PixelRect& rect : frame.Update(screen, true))
      repainted += static_cast<long>(rect.width) * rect.height;
    return repainted;
  }
};

double Percentile(std::vector<double>& values, int percent) {
  std::sort(values.begin(), values.end());
  return values[values.size() * percent / 100];
}

// Wall time and processor time of every key: on a busy machine the wall time's tail shows the
// other work, the processor time the key's own. `limit` is the goal for the median, `p99Limit`
// for the 99th percentile.
void RunKeys(benchmark::State& state, const std::vector<std::string>& keys, double limit,
             double p99Limit, bool picture = true) {
  FullEditor editor;
  std::vector<double> wall;
  std::vector<double> processor;
  std::size_t next = 0;
  long repainted = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t startTicks = std::clock();
    repainted += editor.Key(keys[next++ % keys.size()], picture);
    processor.push_back(1e6 * static_cast<double>(std::clock() - startTicks) / CLOCKS_PER_SEC);
    wall.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
            .count());
  }
  state.counters["median_us"] = Percentile(wall, 50);
  state.counters["p99_us"] = Percentile(wall, 99);
  state.counters["cpu_median_us"] = Percentile(processor, 50);
  state.counters["cpu_p99_us"] = Percentile(processor, 99);
  // The text cells' worth of pixels repainted per key.
  state.counters["cells_repainted"] =
      static_cast<double>(repainted) /
      (screen::kWidth * screen::kHeight / (screen::kColumns * screen::kRows)) /
      static_cast<double>(state.iterations());
  state.counters["limit_median_us"] = limit;
  state.counters["limit_p99_us"] = p99Limit;
  const double memset = MemsetOfTheFrameMicroseconds();
  state.counters["memset_us"] = memset;
  state.counters["ratio_to_memset"] = Percentile(wall, 50) / memset;
}

void BM_TypeAndBackspace(benchmark::State& state) {
  RunKeys(state, {sjis::FromUtf8("あ").value(), "\b"}, 30, 150);
}
BENCHMARK(BM_TypeAndBackspace)->Unit(benchmark::kMicrosecond);

// The same keys without the rasterised picture: the editor's own share of a frame.
void BM_TypeAndBackspaceWithoutPicture(benchmark::State& state) {
  RunKeys(state, {sjis::FromUtf8("あ").value(), "\b"}, 30, 150, false);
}
BENCHMARK(BM_TypeAndBackspaceWithoutPicture)->Unit(benchmark::kMicrosecond);

void BM_EnterAndBackspace(benchmark::State& state) { RunKeys(state, {"\r", "\b"}, 30, 150); }
BENCHMARK(BM_EnterAndBackspace)->Unit(benchmark::kMicrosecond);

// A new page repaints the whole frame.
void BM_PageForwardAndBack(benchmark::State& state) {
  RunKeys(state, {std::string(editor::kPageForwardKey), std::string(editor::kPageBackKey)}, 100,
          150);
}
BENCHMARK(BM_PageForwardAndBack)->Unit(benchmark::kMicrosecond);

void BM_CursorRight(benchmark::State& state) {
  RunKeys(state, {std::string(editor::kRightKey)}, 30, 150);
}
BENCHMARK(BM_CursorRight)->Unit(benchmark::kMicrosecond);

void BM_CursorDownAndUp(benchmark::State& state) {
  RunKeys(state, {std::string(editor::kDownKey), std::string(editor::kUpKey)}, 30, 150);
}
BENCHMARK(BM_CursorDownAndUp)->Unit(benchmark::kMicrosecond);

}  // namespace
