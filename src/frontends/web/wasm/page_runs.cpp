/*
 * Joins the page's canvas, keyboard, disk, printer and clock to one program after another. These
 * ports live outside the loop and serve every run, while each run gets a new Program. The
 * keyboard's callback reaches the current program through `running` and has the keeper store its
 * composition.
 */
#include "frontends/web/wasm/page_runs.h"

#include <memory>

#include "frontends/host/host_clock.h"
#include "frontends/run_end/run_end.h"
#include "frontends/web/wasm/composition_keeper.h"
#include "frontends/web/wasm/page_bridge.h"
#include "frontends/web/wasm/web_canvas.h"
#include "frontends/web/wasm/web_disk.h"
#include "frontends/web/wasm/web_keyboard.h"
#include "frontends/web/wasm/web_printer.h"
#include "program/program.h"

namespace platform::web {

void RunInThePage() {
  screen::Screen screen;
  WebCanvas canvas;
  CompositionKeeper keeper;
  const program::Program* running = nullptr;
  WebKeyboard keyboard(screen, canvas, [&] {
    if (running != nullptr) keeper.Update(*running);
  });
  WebDisk disk;
  WebPrinter printer;
  HostClock clock;
  const auto offerKeptComposition = [&] {
    const auto scratch = std::make_unique<program::Program>(screen, keyboard, disk, printer, clock);
    if (const auto keptIn = OfferLastRunsComposition(*scratch)) {
      dondon_kept_in(keptIn->data(), keptIn->size());
    }
  };
  offerKeptComposition();
  FrontEnd frontEnd;
  frontEnd.name = "dondon";
  for (;;) {
    auto program = std::make_unique<program::Program>(screen, keyboard, disk, printer, clock);
    running = program.get();
    const bool failed = RunToItsEnd(*program, frontEnd) != 0;
    // A program stopped by an error may leave a composition open: it goes into a recovery file
    // before the next run starts.
    keeper.Update(*program);
    // With this null the callback keeps nothing, so neither the recovery below nor the wait for a
    // key stores the ended program again, and no pointer outlives the program, which is destroyed
    // at the end of this pass.
    running = nullptr;
    if (failed) offerKeptComposition();
    dondon_program_ended(failed ? 1 : 0);
    while (keyboard.ReadKey().empty()) {
    }
  }
}

}  // namespace platform::web
