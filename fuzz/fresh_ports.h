// The ports a target's program runs on, kept from run to run and set back to new before each:
// a new screen for every input costs more than most runs themselves.
#pragma once

#include "screen/screen.h"
#include "support/scripted_keyboard.h"
#include "support/test_program.h"

namespace fuzzing {

struct Ports {
  screen::Screen screen;
  testing_support::ScriptedKeyboard keyboard;
  testing_support::MemoryDisk disk;
  testing_support::RecordingPrinter printer;
  testing_support::FixedClock clock;
};

inline Ports& NewPorts() {
  static Ports ports;
  static const screen::Screen kNewScreen;
  ports.screen = kNewScreen;
  ports.keyboard = testing_support::ScriptedKeyboard();
  ports.disk = testing_support::MemoryDisk();
  ports.printer = testing_support::RecordingPrinter();
  return ports;
}

}  // namespace fuzzing
