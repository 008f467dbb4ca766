/*
 * Decodes a narrow kind of PNG into packed pixels: it walks the chunks, gathers the image data,
 * inflates it once the end chunk is reached and turns each row into 32-bit values. A failed check
 * on the way gives nullopt, not a partial picture.
 */
#include "png_reader.h"

#include <zlib.h>

#include <string>

namespace platform {

namespace {

std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

}  // namespace

std::optional<Picture> ReadPng(std::string_view file) {
  if (!file.starts_with("\x89PNG\r\n\x1a\n")) return std::nullopt;
  Picture picture;
  std::string packed;
  bool ended = false;
  for (std::size_t at = 8; !ended;) {
    // A chunk takes 12 bytes besides its data: length, type and CRC of 4 each.
    if (at + 12 > file.size()) return std::nullopt;
    const std::uint32_t length = BigEndian(file, at);
    if (at + 12 + length > file.size()) return std::nullopt;
    // The CRC covers type and data but not the length, so the slice starts after the length field.
    const std::string_view body = file.substr(at + 4, 4 + length);
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
    if (crc != BigEndian(file, at + 8 + length)) return std::nullopt;
    const std::string_view type = body.substr(0, 4);
    const std::string_view data = body.substr(4);
    if (type == "IHDR") {
      // The explicit length of 5 keeps the zero bytes, at which a plain literal would end.
      if (data.size() != 13 || data.substr(8) != std::string_view("\x08\x02\0\0\0", 5)) {
        return std::nullopt;
      }
      picture.width = static_cast<int>(BigEndian(data, 0));
      picture.height = static_cast<int>(BigEndian(data, 4));
    } else if (type == "IDAT") {
      packed += data;
    } else if (type == "IEND") {
      ended = true;
    }
    at += 12 + length;
  }
  // Each row has a filter byte before its 3 bytes per pixel: a width of 2 gives 7.
  const std::size_t rowBytes = 1 + 3 * static_cast<std::size_t>(picture.width);
  std::string raw(rowBytes * picture.height, '\0');
  uLongf size = raw.size();
  // size goes in as the room available and comes back as the bytes produced; a short result is
  // refused too.
  if (uncompress(reinterpret_cast<Bytef*>(raw.data()), &size,
                 reinterpret_cast<const Bytef*>(packed.data()), packed.size()) != Z_OK ||
      size != raw.size()) {
    return std::nullopt;
  }
  for (int y = 0; y < picture.height; ++y) {
    const std::size_t row = y * rowBytes;
    if (raw[row] != '\0') return std::nullopt;
    for (int x = 0; x < picture.width; ++x) {
      const auto channel = [&](int c) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(raw[row + 1 + 3 * x + c]));
      };
      picture.rgba.push_back(channel(0) << 24 | channel(1) << 16 | channel(2) << 8 | 0xFF);
    }
  }
  return picture;
}

}  // namespace platform
