/*
 * Pins the order in which a front-end keyboard shows the screen, rings bells and looks for a key.
 * A subclass overrides the three hooks and writes their calls into one log, so calls to different
 * hooks compare as a single sequence. The tests drive it through ReadKey alone and check what it
 * returned or threw against that log.
 */
#include "screen/front_end_keyboard.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

// Notes in one log what the protocol asks of the front end, and answers NextKey from a list
// ("closed" throws InputClosed).
class LoggingKeyboard : public screen::FrontEndKeyboard {
 public:
  LoggingKeyboard(const screen::Screen& screen, std::deque<std::string> keys)
      : FrontEndKeyboard(screen), keys_(std::move(keys)) {}

  std::vector<std::string> log;

 private:
  void Show(const screen::Screen& screen) override {
    // Compares addresses, not contents: an equal copy of the screen would still be logged as
    // another one.
    log.push_back(&screen == &Shown() ? "show" : "show another screen");
  }
  void RingBell() override { log.push_back("bell"); }
  std::string NextKey() override {
    const std::string key = keys_.empty() ? "" : keys_.front();
    if (!keys_.empty()) keys_.pop_front();
    log.push_back("next \"" + key + "\"");
    // Thrown after the log entry, so a look that fails still shows in the order.
    if (key == "closed") throw platform::InputClosed{};
    return key;
  }

  std::deque<std::string> keys_;
};

TEST(FrontEndKeyboard, ShowsEveryReadAndLooksForAKeyOnlyAfterAnEmptyRead) {
  const screen::Screen screen;
  LoggingKeyboard keyboard(screen, {"a", "", "bc"});
  std::vector<std::string> reads;
  for (int read = 0; read < 5; ++read) reads.push_back(keyboard.ReadKey());
  EXPECT_EQ(reads, (std::vector<std::string>{"a", "", "", "bc", ""}));
  // Read 2 returns "" without a look because read 1 had a key; read 3 looks again because read 2
  // was empty.
  EXPECT_EQ(keyboard.log, (std::vector<std::string>{"show", "next \"a\"", "show", "show",
                                                    "next \"\"", "show", "next \"bc\"", "show"}));
}

TEST(FrontEndKeyboard, RingsEachBellOnceAtTheNextReadAfterTheShow) {
  screen::Screen screen;
  screen.Bell();  // sounded before the keyboard existed: not its to ring
  LoggingKeyboard keyboard(screen, {"a", ""});
  screen.Bell();
  screen.Bell();
  keyboard.ReadKey();
  screen.Bell();
  keyboard.ReadKey();  // the empty read after a key rings too
  keyboard.ReadKey();
  // Bells ring after the show and before the look for a key.
  EXPECT_EQ(keyboard.log, (std::vector<std::string>{"show", "bell", "bell", "next \"a\"", "show",
                                                    "bell", "show", "next \"\""}));
}

TEST(FrontEndKeyboard, AClosedInputIsLookedForAgainAtTheNextRead) {
  const screen::Screen screen;
  LoggingKeyboard keyboard(screen, {"closed", "closed"});
  EXPECT_THROW(keyboard.ReadKey(), platform::InputClosed);
  EXPECT_THROW(keyboard.ReadKey(), platform::InputClosed);
  EXPECT_EQ(keyboard.log,
            (std::vector<std::string>{"show", "next \"closed\"", "show", "next \"closed\""}));
}

}  // namespace
