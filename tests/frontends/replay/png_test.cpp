/*
 * Checks the encoder by reading its output back through the test reader and by comparing fixed
 * bytes of the format, then checks that the reader refuses damaged data.
 */
#include "frontends/replay/png.h"

#include <gtest/gtest.h>

#include "png_reader.h"

namespace platform {
namespace {

TEST(EncodePng, PixelsComeBackUnchanged) {
  const int width = 5;
  const int height = 3;
  std::vector<std::uint32_t> rgba;
  for (int i = 0; i < width * height; ++i) {
    // The shift drops the product's top byte and leaves room for opaque alpha: i = 2 gives
    // 0x040608FF.
    rgba.push_back(static_cast<std::uint32_t>(i * 0x01020304) << 8 | 0xFF);
  }
  rgba[0] = 0xFFFFFFFF;
  rgba[1] = 0x000000FF;
  const auto picture = ReadPng(EncodePng(width, height, rgba));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, width);
  EXPECT_EQ(picture->height, height);
  EXPECT_EQ(picture->rgba, rgba);
}

TEST(EncodePng, ChunksAreInTheirOrderWithTheirSizes) {
  const std::vector<std::uint32_t> rgba(640 * 400, 0x0000FFFF);
  const std::string png = EncodePng(640, 400, rgba);
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_EQ(png.substr(8, 8), std::string("\0\0\0\x0dIHDR", 8));
  EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x02\x80\0\0\x01\x90", 8));  // 640 x 400
  EXPECT_EQ(png.substr(png.size() - 12), std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12));
  // One colour compresses well: far below the 768 kB of raw pixels.
  EXPECT_LT(png.size(), 20000u);
}

TEST(ReadPng, RefusesDamagedFiles) {
  const std::vector<std::uint32_t> rgba(4, 0x123456FF);
  std::string png = EncodePng(2, 2, rgba);
  ASSERT_TRUE(ReadPng(png));
  EXPECT_FALSE(ReadPng(png.substr(0, png.size() - 1)));
  // The signature and the 25-byte IHDR chunk fill bytes 0 to 32, so byte 40 lies in the next
  // chunk's type, which its CRC covers.
  png[40] = static_cast<char>(png[40] ^ 1);
  EXPECT_FALSE(ReadPng(png));
}

}  // namespace
}  // namespace platform
