/*
 * Makes each key poll first show the screen and ring the bells still owed.
 */
#include "screen/front_end_keyboard.h"

namespace screen {

FrontEndKeyboard::FrontEndKeyboard(const Screen& screen)
    : screen_(screen), bellsRung_(screen.BellCount()) {}

std::string FrontEndKeyboard::ReadKey() {
  Show(screen_);
  for (; bellsRung_ < screen_.BellCount(); ++bellsRung_) RingBell();
  // The call after a delivered key returns empty without asking NextKey.
  if (keyDelivered_) {
    keyDelivered_ = false;
    return "";
  }
  std::string key = NextKey();
  keyDelivered_ = !key.empty();
  return key;
}

}  // namespace screen
