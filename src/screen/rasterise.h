// Turns the shown page and the text layer into 640x400 RGBA pixels with the font.
#pragma once

#include <cstdint>
#include <span>

#include "screen/screen.h"

namespace screen {

// RGBA of a graphics colour index 0-15 (0xRRGGBBAA).
std::uint32_t GraphicsColour(int colour);

// `rgba` holds 640 * 400 pixels, row by row, each 0xRRGGBBAA. Blinking text shows only when
// `blinkVisible`.
void Rasterise(const Screen& screen, bool blinkVisible, std::span<std::uint32_t> rgba);

}  // namespace screen
