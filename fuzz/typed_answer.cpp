// The typed-answer question at any place of the screen, with any prompt and any keys: it never
// writes outside the screen, a text answer is one line of the screen at most, and a number
// answer is a finite number.
#include "screen/typed_answer.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz_input.h"
#include "support/scripted_keyboard.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "typed answer: %s\n", what);
  std::abort();
}

void CheckCursor(const screen::Screen& screen) {
  if (screen.Row() < 1 || screen.Row() > screen::kRows || screen.Column() < 1 ||
      screen.Column() > screen::kColumns) {
    Fail("the cursor left the screen");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  screen::Screen screen;
  testing_support::ScriptedKeyboard keyboard;
  const bool number = data.ConsumeBool();
  screen.Locate(data.ConsumeIntegralInRange(1, screen::kRows),
                data.ConsumeIntegralInRange(1, screen::kColumns));
  const std::string prompt = fuzzing::Text(data, 30);
  for (int keys = 0; keys < 200 && data.remaining_bytes() > 0; ++keys) {
    keyboard.Push(fuzzing::KeyRead(data));
  }
  try {
    for (;;) {  // answer after answer, until the keys run out
      if (number) {
        if (!std::isfinite(screen::AskTypedNumber(screen, keyboard, prompt))) Fail("not finite");
      } else if (screen::AskTypedText(screen, keyboard, prompt).size() >=
                 static_cast<std::size_t>(screen::kColumns)) {
        Fail("an answer longer than a row");
      }
      CheckCursor(screen);
    }
  } catch (const platform::InputClosed&) {
  }
  CheckCursor(screen);
  return 0;
}
