// Everything one run of the program holds: the document, the program-wide values and the ports.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "document/document.h"
#include "platform/clock.h"
#include "platform/disk.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "screen/screen.h"

namespace program {

// The file a composition was read from or last saved as, as it was then.
struct FileOrigin {
  std::string name;
  platform::FileStamp stamp;  // which file it was, and its time then; none where it was not told
  std::size_t size = 0;
  std::uint64_t hash = 0;
  bool bytesLeftOut = false;  // reading it dropped bytes, so replacing it would lose them
};

struct Program {
  Program(screen::Screen& screen, platform::Keyboard& keyboard, platform::Disk& disk,
          platform::Printer& printer, platform::Clock& clock)
      : screen(screen), keyboard(keyboard), disk(disk), printer(printer), clock(clock) {}

  document::Document document;
  screen::Screen& screen;
  platform::Keyboard& keyboard;
  platform::Disk& disk;
  platform::Printer& printer;
  platform::Clock& clock;

  // The year of the grade kanji table F3 counts by: 1989 (the default) or 2020.
  int KanjiTableYear = 1989;
  std::string FileName;              // the composition's name; empty when none is chosen yet
  std::optional<FileOrigin> Origin;  // none for a new composition not saved yet
  // An editing run holds a composition: stopping the program now must keep it in a file.
  bool CompositionOpen = false;
  std::string Clipboard;
  int LastPageStep = 0;
  // How many files::ArmedErrorHandler guards are alive; only they change it.
  int ArmedErrorHandlers = 0;
  screen::Image CursorBar;
  screen::Image FunctionKeyStrip;
};

}  // namespace program
