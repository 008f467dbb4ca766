// dondon-web: the program in a browser page. The page's JavaScript (page.js) owns the canvas,
// the input and the storage; this runs the same system over them.
#include <emscripten.h>

#include <cstddef>
#include <memory>
#include <string_view>

#include "frontends/host/host_clock.h"
#include "frontends/run_end/run_end.h"
#include "frontends/web/wasm/composition_keeper.h"
#include "frontends/web/wasm/page_answers.h"
#include "frontends/web/wasm/page_bridge.h"
#include "frontends/web/wasm/web_canvas.h"
#include "frontends/web/wasm/web_disk.h"
#include "frontends/web/wasm/web_keyboard.h"
#include "frontends/web/wasm/web_printer.h"
#include "program/program.h"

// The page's calls into the program.
extern "C" EMSCRIPTEN_KEEPALIVE char* dondon_import(const char* bytes, std::size_t length) {
  return platform::web::ImportAnswer(std::string_view(bytes, length));
}
extern "C" EMSCRIPTEN_KEEPALIVE char* dondon_import_name_refusal(const char* name) {
  return platform::web::ImportNameRefusalAnswer(name);
}
extern "C" EMSCRIPTEN_KEEPALIVE char* dondon_manuscript_sheets() {
  return platform::web::ManuscriptSheetsAnswer();
}

int main() {
  screen::Screen screen;
  platform::web::WebCanvas canvas;
  platform::web::CompositionKeeper keeper;
  const program::Program* running = nullptr;
  platform::web::WebKeyboard keyboard(screen, canvas, [&] {
    if (running != nullptr) keeper.Update(*running);
  });
  platform::web::WebDisk disk;
  platform::web::WebPrinter printer;
  platform::HostClock clock;
  const auto offerKeptComposition = [&] {
    const auto scratch = std::make_unique<program::Program>(screen, keyboard, disk, printer, clock);
    if (const auto keptIn = platform::web::OfferLastRunsComposition(*scratch)) {
      dondon_kept_in(keptIn->data(), keptIn->size());
    }
  };
  offerKeptComposition();
  platform::FrontEnd frontEnd;
  frontEnd.name = "dondon";
  // A page cannot close itself: after the program's end, a key starts it again.
  for (;;) {
    auto program = std::make_unique<program::Program>(screen, keyboard, disk, printer, clock);
    running = program.get();
    const bool failed = platform::RunToItsEnd(*program, frontEnd) != 0;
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
