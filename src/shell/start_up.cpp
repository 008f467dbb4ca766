// Stand-in until the start-up sequence and the main menu land: a demo screen.
#include "shell/start_up.h"

void RunProgram(Program& program) {
  program.screen.Clear();
  program.screen.Locate(2, 1);
  program.screen.Print("DonDon Jr.", true);
  while (program.keyboard.ReadKey().empty()) {
  }
  program.screen.Clear();
}
