// dondon: the program in a window.
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "files/run_time_error.h"
#include "platform/host/drive_map.h"
#include "platform/host/host_clock.h"
#include "platform/host/host_disk.h"
#include "platform/host/printer/host_printer.h"
#include "platform/host/termination_signals.h"
#include "platform/sdl/sdl_bell.h"
#include "platform/sdl/sdl_keyboard.h"
#include "platform/sdl/sdl_window.h"
#include "platform/window/window_view.h"
#include "program/program.h"
#include "screen/shared_routines.h"
#include "shell/run_editor.h"
#include "shell/start_up.h"
#include "sjis/sjis.h"

namespace {

// DONDON_SCALE: how many window pixels a screen pixel takes at the start, 1 to 8.
int WindowScale() {
  const char* setting = std::getenv("DONDON_SCALE");
  if (setting == nullptr || *setting == '\0') return platform::kDefaultWindowScale;
  if (const auto scale = platform::ParseWindowScale(setting)) return *scale;
  std::cerr << "dondon: DONDON_SCALE wants a whole number from 1 to 8; the window takes "
            << platform::kDefaultWindowScale << '\n';
  return platform::kDefaultWindowScale;
}

int Run() {
  // SIGTERM, SIGINT and SIGHUP end the program as closing the window does, so that an open
  // composition is kept; SDL is told to leave them alone.
  platform::CatchTerminationSignals();
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  std::string error;
  const auto window = platform::SdlWindow::Open(WindowScale(), error);
  if (window == nullptr) {
    std::cerr << "dondon: " << error << '\n';
    return 1;
  }
  screen::Screen screen;
  platform::SdlBell bell;
  platform::SdlKeyboard windowKeys(screen, *window, bell);
  platform::SignalWatchingKeyboard keyboard(windowKeys);
  const platform::DriveMap drives = platform::HostDriveMap();
  platform::HostDisk disk(drives);
  const std::filesystem::path* driveA = drives.Find('A');
  const auto printer = platform::MakeHostPrinter(
      std::getenv("DONDON_PRINTER"), driveA != nullptr ? *driveA : std::filesystem::current_path());
  platform::HostClock clock;
  program::Program program(screen, keyboard, disk, *printer, clock);
  try {
    shell::RunProgram(program);
  } catch (const platform::InputClosed&) {
    // The window was closed, or a termination signal came, while the program waited for a key:
    // an open composition is kept in a recovery file before the program ends.
    if (const auto kept = shell::WriteRecoveryComposition(program)) {
      std::cerr << "dondon: the composition was kept in " << sjis::ToUtf8(*kept) << '\n';
    }
  } catch (const files::ProgramEnded& ended) {
    // An unrecoverable error: its message stays on the screen until a key or the window's close.
    std::cerr << "dondon: " << files::FatalErrorReport(ended) << '\n';
    try {
      screen::WaitForKey(screen, keyboard);
    } catch (const platform::InputClosed&) {
    }
    return 1;
  }
  return 0;
}

}  // namespace

int main() {
  const int status = Run();
  SDL_Quit();
  return status;
}
