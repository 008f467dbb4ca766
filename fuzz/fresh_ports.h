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
  testing_support::FakeDisk disk;
  testing_support::RecordingPrinter printer;
  platform::FixedClock clock{{1992, 4, 1}};
};

inline Ports& NewPorts() {
  static Ports ports;
  static const screen::Screen kNewScreen;
  ports.screen = kNewScreen;
  ports.keyboard = testing_support::ScriptedKeyboard();
  ports.disk = testing_support::FakeDisk();
  ports.printer = testing_support::RecordingPrinter();
  return ports;
}

}  // namespace fuzzing
