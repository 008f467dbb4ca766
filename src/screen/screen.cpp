#include "screen/screen.h"

namespace screen {

Screen::Screen()
    : cells_(kColumns * kRows),
      pages_{std::vector<std::uint8_t>(kWidth * kHeight), std::vector<std::uint8_t>(kWidth * kHeight)} {}

}  // namespace screen
