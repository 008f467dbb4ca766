// Reads back the PNG files the replay tool writes (8-bit RGB, rows without filters), checking
// every chunk's CRC, so that tests compare pictures by their pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgba;  // 0xRRGGBBFF
};

// nullopt for anything but such a file.
std::optional<Picture> ReadPng(std::string_view file);

}  // namespace platform
