// A keyboard whose input is over at once: work that needs no key runs, any question ends it.
#pragma once

#include <string>

#include "platform/keyboard.h"

class NoKeys : public platform::Keyboard {
 public:
  std::string ReadKey() override { throw platform::InputClosed{}; }
};
