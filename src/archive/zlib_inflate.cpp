#include "archive/zlib_inflate.h"

#include <zlib.h>

#include <limits>

namespace archive {

std::optional<std::string> ZlibInflate(std::string_view deflated, std::size_t size) {
  if (deflated.size() > std::numeric_limits<uInt>::max() ||
      size >= std::numeric_limits<uInt>::max()) {
    return std::nullopt;
  }
  z_stream stream{};
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return std::nullopt;
  // One byte more than promised, so that data giving more than the ZIP says is caught rather
  // than cut.
  std::string out(size + 1, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(deflated.data()));
  stream.avail_in = static_cast<uInt>(deflated.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int status = inflate(&stream, Z_FINISH);
  const std::size_t made = out.size() - stream.avail_out;
  inflateEnd(&stream);
  if (status != Z_STREAM_END || made != size) return std::nullopt;
  out.resize(size);
  return out;
}

}  // namespace archive
