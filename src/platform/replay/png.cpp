#include "platform/replay/png.h"

#include <zlib.h>

#include <stdexcept>

namespace platform {

namespace {

void AppendBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

const Bytef* AsBytes(const std::string& text) {
  return reinterpret_cast<const Bytef*>(text.data());
}

void AppendChunk(std::string& out, std::string_view type, const std::string& data) {
  AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::string body = std::string(type) + data;
  out += body;
  AppendBigEndian(out, static_cast<std::uint32_t>(crc32(0, AsBytes(body), body.size())));
}

// A screen is long runs of one colour: run-length matching at the fastest level packs it about
// as small as the default level does, in a fraction of the time.
std::string Compress(const std::string& raw) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("cannot compress the picture");
  }
  std::string packed(deflateBound(&stream, raw.size()), '\0');
  stream.next_in = const_cast<Bytef*>(AsBytes(raw));
  stream.avail_in = static_cast<uInt>(raw.size());
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = static_cast<uInt>(packed.size());
  const int result = deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw std::runtime_error("cannot compress the picture");
  return packed;
}

}  // namespace

std::string EncodePng(int width, int height, std::span<const std::uint32_t> rgba) {
  std::string header;
  AppendBigEndian(header, static_cast<std::uint32_t>(width));
  AppendBigEndian(header, static_cast<std::uint32_t>(height));
  header +=
      std::string{8, 2, 0, 0, 0};  // 8 bits per channel, RGB, deflate, no filter, no interlace

  std::string raw(static_cast<std::size_t>(height) * (1 + 3 * static_cast<std::size_t>(width)),
                  '\0');  // each row starts with its filter: none
  char* to = raw.data();
  for (int y = 0; y < height; ++y) {
    ++to;
    for (int x = 0; x < width; ++x, to += 3) {
      const std::uint32_t pixel = rgba[static_cast<std::size_t>(y) * width + x];
      to[0] = static_cast<char>(pixel >> 24);
      to[1] = static_cast<char>((pixel >> 16) & 0xFF);
      to[2] = static_cast<char>((pixel >> 8) & 0xFF);
    }
  }

  std::string png = "\x89PNG\r\n\x1a\n";
  AppendChunk(png, "IHDR", header);
  AppendChunk(png, "IDAT", Compress(raw));
  AppendChunk(png, "IEND", "");
  return png;
}

}  // namespace platform
