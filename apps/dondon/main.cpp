// dondon: the program in a window.
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "analysis/kanji_table.h"
#include "files/composition_file.h"
#include "files/composition_origin.h"
#include "files/copy_keeper.h"
#include "files/recovery_file.h"
#include "files/run_time_error.h"
#include "frontends/host/drive_map.h"
#include "frontends/host/host_clock.h"
#include "frontends/host/host_disk.h"
#include "frontends/host/printer/host_printer.h"
#include "frontends/host/recovery_shelter.h"
#include "frontends/host/state_folder_copy.h"
#include "frontends/host/termination_signals.h"
#include "frontends/host/user_folders.h"
#include "frontends/sdl/sdl_bell.h"
#include "frontends/sdl/sdl_close_dialog.h"
#include "frontends/sdl/sdl_keyboard.h"
#include "frontends/sdl/sdl_wake.h"
#include "frontends/sdl/sdl_window.h"
#include "frontends/window/window_view.h"
#include "program/program.h"
#include "screen/shared_routines.h"
#include "shell/run_editor.h"
#include "shell/start_up.h"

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

// DONDON_KANJI_TABLE: the grade kanji table F3 counts by, 1989 (the default) or 2020.
int KanjiTableYear() {
  constexpr int kDefaultYear = 1989;
  const char* setting = std::getenv("DONDON_KANJI_TABLE");
  if (setting == nullptr || *setting == '\0') return kDefaultYear;
  if (const auto table = analysis::ParseKanjiTable(setting)) {
    return analysis::KanjiTableYear(*table);
  }
  std::cerr << "dondon: DONDON_KANJI_TABLE wants 1989 or 2020; F3 counts by the table of "
            << kDefaultYear << '\n';
  return kDefaultYear;
}

const char* Variable(const char* name) { return std::getenv(name); }

// Drive A: and the others. Started from the desktop (--compositions-folder), A: is a folder of
// compositions of its own, made at the first start; from a terminal it is where it started.
platform::DriveMap Drives(bool compositionsFolder, const std::filesystem::path& documents) {
  if (!compositionsFolder) return platform::HostDriveMap();
  const std::filesystem::path folder = platform::CompositionsFolder(documents);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::cerr << "dondon: cannot make the folder " << folder.string() << " (" << error.message()
              << "); drive A: is the current directory\n";
    return platform::HostDriveMap();
  }
  return platform::DriveMapFromEnvironment(Variable, folder);
}

// Where a kept composition lies for the terminal: a drive's file (`onDrive`, the system's name)
// by its host path, a shelter's as `kept` names it already.
std::string OnTheHost(platform::HostDisk& disk, const std::optional<std::string>& onDrive,
                      const std::string& kept) {
  if (!onDrive) return kept;
  const auto path = disk.HostPathOf(*onDrive);
  return path ? path->string() : kept;
}

// Tells, on the terminal by their host paths and in the window in one line, of the texts that
// earlier runs left and where they are now.
void SayWhereLeftTextsAre(platform::SdlWindow& window, const screen::Screen& screen,
                          const std::vector<platform::LeftText>& texts) {
  if (texts.empty()) return;
  for (const auto& text : texts) {
    std::cerr << "dondon: a composition an earlier run left is in " << text.hostPath.string()
              << '\n';
  }
  window.Show(screen, {});  // the window comes up with the program's first screen
  platform::TellLeftTexts(window, screen, platform::LeftTextsNotice(texts));
}

enum class Closing { kStay, kEnd, kEndSaved };

// Closing the window with a composition that is not what its file holds asks first; saving
// from that dialog ends the program without a recovery file.
Closing AskToClose(program::Program& program, platform::SdlWindow& window,
                   const screen::Screen& screen) {
  if (!program.CompositionOpen || !files::DiffersFromItsFile(program)) return Closing::kEnd;
  switch (platform::AskBeforeClosing(window, screen)) {
    case platform::CloseAnswer::SaveAndEnd:
      // Only over its own file: another file of the name (a second new composition) is kept,
      // and the child saves under a new name from the closing dialogue.
      if (files::SaveOverItsOwnFile(program).code == platform::kDiskOk) {
        return Closing::kEndSaved;
      }
      platform::TellSaveFailed(window, screen);
      return Closing::kStay;
    case platform::CloseAnswer::EndWithoutSaving:
      return Closing::kEnd;
    case platform::CloseAnswer::GoBack:
      return Closing::kStay;
  }
  return Closing::kStay;
}

int Run(bool compositionsFolder) {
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
  platform::WakeWindowWhenReadable(platform::TerminationDescriptor());
  screen::Screen screen;
  platform::SdlBell bell;
  platform::SdlKeyboard windowKeys(screen, *window, bell);
  platform::SignalWatchingKeyboard keyboard(windowKeys);
  const std::filesystem::path documents = platform::DocumentsFolder(Variable);
  const platform::DriveMap drives = Drives(compositionsFolder, documents);
  platform::HostDisk disk(drives);
  const auto printer = platform::MakeHostPrinter(std::getenv("DONDON_PRINTER"),
                                                 platform::PrintoutsFolder(documents));
  platform::HostClock clock;
  program::Program program(screen, keyboard, disk, *printer, clock);
  program.KanjiTableYear = KanjiTableYear();
  // Texts that runs which ended without saving left in the state folder go to drive A:, and
  // the child is told first. As the child types, a copy of the text is kept there.
  const auto stateFolder = platform::StateFolder(Variable);
  std::optional<platform::StateFolderCopy> copy;
  std::optional<files::CopyKeeper> keeper;
  if (stateFolder) {
    SayWhereLeftTextsAre(*window, screen, platform::ClaimLeftTexts(*stateFolder, disk));
    copy.emplace(*stateFolder);
    keeper.emplace(*copy);
    windowKeys.BetweenReads([&] { return keeper->Tick(files::CopyKeeper::Clock::now(), program); });
  }
  // At the end the copy goes where the text is safe (in its file or a recovery file), and
  // holds the last text where it is not.
  const auto textSafe = [&] {
    if (keeper) keeper->Forget();
  };
  const auto textLost = [&](const std::string& bytes) {
    if (copy) copy->Keep(bytes);
  };
  Closing closing = Closing::kStay;
  windowKeys.WhenClosing([&] {
    closing = AskToClose(program, *window, screen);
    return closing != Closing::kStay;
  });
  try {
    shell::RunProgram(program);
  } catch (const platform::InputClosed&) {
    // The window was closed, or a termination signal came, while the program waited for a key:
    // an open composition is kept in a recovery file before the program ends.
    if (closing == Closing::kEndSaved) {
      textSafe();
      return 0;
    }
    // Text its file holds already is kept nowhere else; a drive that takes no file sends it to
    // the user's own folders.
    const auto bytes = files::TextToKeep(program);
    const auto onDrive = bytes ? shell::WriteRecoveryComposition(program) : std::nullopt;
    const auto kept =
        platform::KeptOrSheltered(onDrive, bytes, platform::RecoveryShelters(std::getenv));
    // A child who closed the window reads where the text went before the window goes; a
    // termination signal ends at once, and the next start tells.
    const bool told = bytes && closing == Closing::kEnd && !platform::TerminationRequested();
    if (told) platform::TellWhereKept(*window, screen, platform::RecoveryNotice(kept));
    if (kept) {
      const std::string where = OnTheHost(disk, onDrive, *kept);
      std::cerr << "dondon: the composition was kept in " << where << '\n';
      if (!told && stateFolder) platform::NoteLeftText(*stateFolder, where);
    } else if (bytes) {
      std::cerr << "dondon: the composition could not be kept: no drive or folder took it\n";
      textLost(*bytes);
      return 1;
    }
  } catch (const files::ProgramEnded& ended) {
    // An unrecoverable error: its message stays on the screen until a key or the window's close.
    const auto kept = platform::KeptOrSheltered(ended.recoveryFile, ended.textNotKept,
                                                platform::RecoveryShelters(std::getenv));
    const auto where = kept ? std::optional(OnTheHost(disk, ended.recoveryFile, *kept)) : kept;
    std::cerr << "dondon: " << files::FatalErrorReport(ended.errorCode, where) << '\n';
    // The screen says only that the program cannot go on: the next start tells where.
    if (where && stateFolder) platform::NoteLeftText(*stateFolder, *where);
    if (kept || !ended.textNotKept) {
      textSafe();
    } else {
      textLost(*ended.textNotKept);
    }
    try {
      screen::WaitForKey(screen, keyboard);
    } catch (const platform::InputClosed&) {
    }
    return 1;
  }
  textSafe();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool compositionsFolder = argc > 1 && std::string_view(argv[1]) == "--compositions-folder";
  const int status = Run(compositionsFolder);
  SDL_Quit();
  return status;
}
