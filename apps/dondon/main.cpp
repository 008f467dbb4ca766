// dondon: the program in a window.
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

#include "analysis/kanji_table.h"
#include "files/copy_keeper.h"
#include "frontends/host/drive_map.h"
#include "frontends/host/host_clock.h"
#include "frontends/host/host_disk.h"
#include "frontends/host/printer/host_printer.h"
#include "frontends/host/program_arguments.h"
#include "frontends/host/recovery_shelter.h"
#include "frontends/host/state_folder_copy.h"
#include "frontends/host/termination_signals.h"
#include "frontends/host/user_folders.h"
#include "frontends/run_end/run_end.h"
#include "frontends/run_end/window_closing.h"
#include "frontends/sdl/sdl_bell.h"
#include "frontends/sdl/sdl_close_dialog.h"
#include "frontends/sdl/sdl_keyboard.h"
#include "frontends/sdl/sdl_wake.h"
#include "frontends/sdl/sdl_window.h"
#include "frontends/sdl/x11_lost_display.h"
#include "frontends/window/window_view.h"
#include "program/program.h"

namespace {

constexpr platform::ProgramUsage kUsage = {
    "dondon", "[--compositions-folder]",
    "作文を書くプログラムです。窓をひらき、タイトル画面から始めます。\n"
    "The composition writer, in a window of its own, starting at its title screen.\n"
    "\n"
    "  --compositions-folder   ドライブ A: は文書フォルダの「さくぶん」/ drive A: is the\n"
    "                          documents folder's さくぶん (else the current folder)\n"};

// Whether --compositions-folder is asked, or what is wrong. A composition named is not opened:
// the title screen is where one is chosen, and one line says so.
std::variant<bool, std::string> CompositionsFolderAsked(std::span<const std::string_view> args) {
  bool asked = false;
  for (const std::string_view arg : args) {
    if (arg == "--compositions-folder") {
      asked = true;
    } else if (arg.starts_with("-")) {
      return platform::UnknownOption(arg);
    } else {
      std::cerr << "dondon: " << arg
                << " はコマンドラインからは開きません。タイトル画面のメニューで選んでください\n";
    }
  }
  return asked;
}

// DONDON_SCALE: how many times the screen the window asks for at the start, 1 to 8; without
// it the window takes the display's usable area.
std::optional<int> WindowScale() {
  const char* setting = std::getenv("DONDON_SCALE");
  if (setting == nullptr || *setting == '\0') return std::nullopt;
  if (const auto scale = platform::ParseWindowScale(setting)) return scale;
  std::cerr << "dondon: DONDON_SCALE は 1 から 8 の数です。窓は画面の大きさにします\n";
  return std::nullopt;
}

// DONDON_SCALING: "whole" keeps each screen pixel a square of whole window pixels; the
// default, "sharp", fills the window at any size.
platform::Scaling WindowScaling() {
  const char* setting = std::getenv("DONDON_SCALING");
  if (setting == nullptr || *setting == '\0') return platform::Scaling::kSharp;
  if (const auto scaling = platform::ParseScaling(setting)) return *scaling;
  std::cerr << "dondon: DONDON_SCALING は sharp か whole です。sharp にします\n";
  return platform::Scaling::kSharp;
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

int Run(bool compositionsFolder) {
  // SIGTERM, SIGINT and SIGHUP end the program as closing the window does, so that an open
  // composition is kept; SDL is told to leave them alone.
  platform::CatchTerminationSignals();
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  std::string error;
  const auto window = platform::SdlWindow::Open(WindowScale(), WindowScaling(), error);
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
  platform::WindowClosing closing(
      program, [&] { return platform::AskBeforeClosing(*window, screen); },
      [&] { platform::TellSaveFailed(*window, screen); });
  windowKeys.WhenClosing([&] { return closing.MayClose(); });
  platform::FrontEnd frontEnd;
  frontEnd.name = "dondon";
  frontEnd.shelters = platform::RecoveryShelters(std::getenv);
  frontEnd.whyInputEnded = [&] { return closing.WhyInputEnded(); };
  frontEnd.tellWhereKept = [&](const std::string& notice) {
    platform::TellWhereKept(*window, screen, notice);
  };
  frontEnd.hostPathOf = [&](std::string_view name) { return disk.HostPathOf(name); };
  frontEnd.errorWaitsForAKey = true;
  // The copy goes where the text is safe, and holds the last text where no place took it; a
  // recovery file the child did not read of is told at the next start.
  frontEnd.textAtTheEnd = [&](const platform::TextAtTheEnd& end) {
    if (!stateFolder) return;
    if (end.lost) {
      copy->Keep(*end.lost);
    } else {
      keeper->Forget();
    }
    if (end.untold) platform::NoteLeftText(*stateFolder, *end.untold);
  };
  platform::WhenDisplayLost(
      [&] { return platform::EndAfterInput(program, frontEnd, platform::InputEnd::kTerminated); });
  return platform::RunToItsEnd(program, frontEnd);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (const auto answered = platform::AnswerHelpOrVersion(kUsage, args, std::cout)) {
    return *answered;
  }
  const auto compositionsFolder = CompositionsFolderAsked(args);
  if (const auto* wrong = std::get_if<std::string>(&compositionsFolder)) {
    return platform::RefuseArguments(kUsage, *wrong, std::cerr);
  }
  const int status = Run(std::get<bool>(compositionsFolder));
  SDL_Quit();
  return status;
}
