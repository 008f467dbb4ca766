// A PNG file of an RGBA picture (8-bit RGB, the alpha channel left out).
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace platform {

// `rgba` holds width * height pixels row by row, each 0xRRGGBBAA.
std::string EncodePng(int width, int height, std::span<const std::uint32_t> rgba);

}  // namespace platform
