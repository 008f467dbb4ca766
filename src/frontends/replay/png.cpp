#include "frontends/replay/png.h"

#include <zlib.h>

#include <memory>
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

// The picture's rows, each its filter byte (none) and its RGB bytes, packed at the fastest
// level: a screen is long runs of one colour, which it packs nearly as small as the default
// level does, in a fraction of the time. A window of 4 kB still reaches the row above, where a
// screen repeats itself, and its small tables are quick to set up. Row by row into a buffer of
// the largest size the packing can take, so that neither the raw picture nor an unused part of
// the buffer is ever written.
std::string PackedRows(int width, int height, std::span<const std::uint32_t> rgba) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 12, 4, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("cannot compress the picture");
  }
  const std::size_t rowBytes = 1 + 3 * static_cast<std::size_t>(width);
  const uLong bound = deflateBound(&stream, rowBytes * height);
  const std::unique_ptr<Bytef[]> packed(new Bytef[bound]);
  stream.next_out = packed.get();
  stream.avail_out = static_cast<uInt>(bound);
  std::string row(rowBytes, '\0');
  int result = Z_OK;
  for (int y = 0; y < height && result == Z_OK; ++y) {
    char* to = row.data() + 1;
    for (int x = 0; x < width; ++x, to += 3) {
      const std::uint32_t pixel = rgba[static_cast<std::size_t>(y) * width + x];
      to[0] = static_cast<char>(pixel >> 24);
      to[1] = static_cast<char>((pixel >> 16) & 0xFF);
      to[2] = static_cast<char>((pixel >> 8) & 0xFF);
    }
    stream.next_in = reinterpret_cast<Bytef*>(row.data());
    stream.avail_in = static_cast<uInt>(rowBytes);
    result = deflate(&stream, y + 1 == height ? Z_FINISH : Z_NO_FLUSH);
  }
  const std::string packedText(reinterpret_cast<const char*>(packed.get()), stream.total_out);
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw std::runtime_error("cannot compress the picture");
  return packedText;
}

}  // namespace

std::string EncodePng(int width, int height, std::span<const std::uint32_t> rgba) {
  std::string header;
  AppendBigEndian(header, static_cast<std::uint32_t>(width));
  AppendBigEndian(header, static_cast<std::uint32_t>(height));
  header +=
      std::string{8, 2, 0, 0, 0};  // 8 bits per channel, RGB, deflate, no filter, no interlace

  std::string png = "\x89PNG\r\n\x1a\n";
  AppendChunk(png, "IHDR", header);
  AppendChunk(png, "IDAT", PackedRows(width, height, rgba));
  AppendChunk(png, "IEND", "");
  return png;
}

}  // namespace platform
