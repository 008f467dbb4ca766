// dondon-replay: the program without a window, its keyboard fed from a script, its screen
// written out as snapshots.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "frontends/host/drive_map.h"
#include "frontends/host/host_clock.h"
#include "frontends/host/host_disk.h"
#include "frontends/host/printer/host_printer.h"
#include "frontends/host/program_arguments.h"
#include "frontends/host/recovery_shelter.h"
#include "frontends/host/whole_file.h"
#include "frontends/replay/fixed_clock.h"
#include "frontends/replay/replay_options.h"
#include "frontends/replay/script.h"
#include "frontends/replay/script_keyboard.h"
#include "frontends/replay/snapshot.h"
#include "frontends/run_end/run_end.h"
#include "program/program.h"

namespace {

// Runs the program from a script of keys instead of a keyboard and writes its screen out as
// snapshots. main parses the options, then reads and parses the whole script, and only then makes
// the output directory, so a faulty script leaves no new directory behind. Replay joins the
// screen, keyboard, disk, printer and clock to the program, runs it to its end and returns its
// status. Failures before the run give kWrongArguments, and an exception during it gives 1.
int Fail(std::string_view message) {
  std::cerr << "dondon-replay: " << message << '\n';
  return platform::kWrongArguments;
}

int Replay(const platform::ReplayOptions& options, std::vector<platform::ScriptStep> steps) {
  platform::DriveMap drives = platform::HostDriveMap();
  // Assigned after the host's map is made, so that the drives given as options are applied on top
  // of it.
  for (const auto& drive : options.drives) platform::Assign(drives, drive);

  // The clock and the printer are declared before program, so they are destroyed after it.
  std::unique_ptr<platform::Clock> clock;
  if (options.date) {
    clock = std::make_unique<platform::FixedClock>(*options.date);
  } else {
    clock = std::make_unique<platform::HostClock>();
  }
  screen::Screen screen;
  // The callback draws on the same screen object the program is given, so a snapshot shows the
  // screen as it stands at that moment of the script.
  platform::ScriptKeyboard keyboard(screen, std::move(steps), [&](const std::string& name) {
    platform::WriteSnapshot(screen, options.outDirectory, name);
  });
  platform::HostDisk disk(std::move(drives));
  // Without --printer there is no printer: every job fails, as with a printer switched off.
  std::unique_ptr<platform::Printer> printer = std::make_unique<platform::Printer>();
  if (options.printerDirectory) {
    printer = std::make_unique<platform::JobFilesPrinter>(*options.printerDirectory);
  }
  program::Program program(screen, keyboard, disk, *printer, *clock);
  platform::FrontEnd frontEnd;
  frontEnd.name = "dondon-replay";
  frontEnd.shelters = platform::RecoveryShelters(std::getenv);
  // A run that ends with this status passes the test for 0 below and still gets its final
  // snapshot.
  frontEnd.stoppedOnErrorStatus = 0;
  const int status = platform::RunToItsEnd(program, frontEnd);
  // The final snapshot is of a run that ended; a run that failed has none.
  if (status == 0) platform::WriteSnapshot(screen, options.outDirectory, "final");
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (const auto answered =
          platform::AnswerHelpOrVersion(platform::kReplayUsage, args, std::cout)) {
    return *answered;
  }
  const auto parsed = platform::ParseReplayOptions(args);
  if (const auto* message = std::get_if<std::string>(&parsed)) {
    return platform::RefuseArguments(platform::kReplayUsage, *message, std::cerr);
  }
  const auto& options = std::get<platform::ReplayOptions>(parsed);

  const auto text = platform::ReadWholeFile(options.script);
  if (!text) return Fail("cannot read the script " + options.script.string());
  auto script = platform::ParseScript(*text);
  if (const auto* error = std::get_if<platform::ScriptError>(&script)) {
    // Gives the place as file:line, for example "demo.txt:12: " and then the parser's message.
    return Fail(options.script.string() + ":" + std::to_string(error->line) + ": " +
                error->message);
  }
  std::error_code failed;
  // A directory that is already there is no error.
  std::filesystem::create_directories(options.outDirectory, failed);
  if (failed) return Fail("cannot make the directory " + options.outDirectory.string());

  try {
    return Replay(options, std::move(std::get<std::vector<platform::ScriptStep>>(script)));
  } catch (const std::exception& error) {
    std::cerr << "dondon-replay: " << error.what() << '\n';
    return 1;
  }
}
