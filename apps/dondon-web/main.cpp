// dondon-web: the program in a browser page. The page's JavaScript (page.js) owns the canvas,
// the input and the storage; this runs the same system over them.
#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "composition_keeper.h"
#include "files/run_time_error.h"
#include "frontends/host/host_clock.h"
#include "frontends/web/imported_composition.h"
#include "frontends/web/wasm/last_saved_manuscript.h"
#include "frontends/web/wasm/page_bridge.h"
#include "frontends/web/wasm/web_canvas.h"
#include "frontends/web/wasm/web_disk.h"
#include "frontends/web/wasm/web_keyboard.h"
#include "frontends/web/wasm/web_printer.h"
#include "program/program.h"
#include "shell/start_up.h"

// A file the page brings in: 'T' (taken) or 'R' (refused), three bytes unused, the length as a
// 32-bit number, then the bytes to store or the refusal's line. The caller frees it.
extern "C" EMSCRIPTEN_KEEPALIVE char* dondon_import(const char* bytes, std::size_t length) {
  const auto imported = platform::web::ImportComposition(std::string_view(bytes, length));
  const bool taken = imported.refusal.empty();
  const std::string& body = taken ? imported.bytes : imported.refusal;
  const auto size = static_cast<std::uint32_t>(body.size());
  char* answer = static_cast<char*>(std::malloc(8 + body.size()));
  std::memset(answer, 0, 8);
  answer[0] = taken ? 'T' : 'R';
  std::memcpy(answer + 4, &size, sizeof size);
  std::memcpy(answer + 8, body.data(), body.size());
  return answer;
}

// The manuscript-paper sheets of the composition last saved, as UTF-8 SVG documents each ended
// by "\f"; empty when nothing was saved yet. The caller frees it.
extern "C" EMSCRIPTEN_KEEPALIVE char* dondon_manuscript_sheets() {
  platform::web::WebDisk disk;
  std::string sheets;
  for (const std::string& sheet : platform::web::LastSavedManuscript(disk)) sheets += sheet + '\f';
  char* answer = static_cast<char*>(std::malloc(sheets.size() + 1));
  std::memcpy(answer, sheets.c_str(), sheets.size() + 1);
  return answer;
}

int main() {
  screen::Screen screen;
  platform::web::WebCanvas canvas;
  CompositionKeeper keeper;
  const program::Program* running = nullptr;
  platform::web::WebKeyboard keyboard(screen, canvas, [&] {
    if (running != nullptr) keeper.Update(*running);
  });
  platform::web::WebDisk disk;
  platform::web::WebPrinter printer;
  platform::HostClock clock;
  const auto offerKeptComposition = [&] {
    const auto scratch = std::make_unique<program::Program>(screen, keyboard, disk, printer, clock);
    OfferLastRunsComposition(*scratch);
  };
  offerKeptComposition();
  // A page cannot close itself: after the program's end, a key starts it again.
  for (;;) {
    auto program = std::make_unique<program::Program>(screen, keyboard, disk, printer, clock);
    running = program.get();
    bool failed = false;
    try {
      shell::RunProgram(*program);
    } catch (const files::ProgramEnded& ended) {
      std::cerr << "dondon: " << files::FatalErrorReport(ended.errorCode, ended.recoveryFile)
                << '\n';
      failed = true;
    }
    // A program stopped by an error may leave a composition open: it goes into a recovery file
    // before the next run starts.
    keeper.Update(*program);
    running = nullptr;
    if (failed) offerKeptComposition();
    dondon_program_ended(failed ? 1 : 0);
    while (keyboard.ReadKey().empty()) {
    }
  }
}
