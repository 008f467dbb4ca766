// The generated Shift-JIS <-> Unicode table of the double-byte characters (cp932_table.cpp).
#pragma once

#include <cstddef>
#include <cstdint>

namespace sjis::cp932 {

inline constexpr unsigned char kFirstTrail = 0x40;
inline constexpr std::size_t kTrailsPerLead = 0xFD - kFirstTrail;
inline constexpr std::uint8_t kNoBlock = 0xFF;

struct EncodingPair {
  char16_t scalar;
  std::uint16_t code;  // lead << 8 | trail
};

extern const std::uint8_t kBlockOfLead[256];
extern const char16_t kTrailBlocks[];
extern const EncodingPair kEncodings[];
extern const std::size_t kEncodingCount;

}  // namespace sjis::cp932
