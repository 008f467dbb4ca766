// The CRC-32 a ZIP keeps beside each entry. The archive computes it itself rather than through
// zlib, since the browser build has no zlib and both editions must check entries the same way.
#pragma once

#include <cstdint>
#include <string_view>

namespace archive {

std::uint32_t Crc32(std::string_view bytes);

}  // namespace archive
