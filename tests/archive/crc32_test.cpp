/*
 * Checks Crc32 against fixed checksums, among them 0 for empty input.
 */
#include "archive/crc32.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Crc32, GivesTheChecksumZipKeeps) {
  // The last input gives its length, since a plain literal would end at its leading zero byte.
  const struct {
    std::string bytes;
    std::uint32_t crc;
  } cases[] = {
      {"", 0},
      {"123456789", 0xCBF43926u},  // the check value of the ZIP polynomial
      {"a", 0xE8B7BE43u},
      {std::string("\0\xff\x80", 3), 0x81DDA740u},
  };
  for (const auto& c : cases) EXPECT_EQ(archive::Crc32(c.bytes), c.crc) << c.bytes;
}

}  // namespace
