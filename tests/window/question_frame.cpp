// window-question-frame OUT.ppm: the closing question as the window draws it, over a black
// frame, as a binary PPM; prints the box's screen pixels "x y width height". The window check
// compares the window's pixels with it.
#include <cstdio>
#include <vector>

#include "frontends/sdl/sdl_close_dialog.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: window-question-frame OUT.ppm\n");
    return 2;
  }
  const platform::Question question = platform::CloseQuestion();
  std::vector<std::uint32_t> frame(screen::kWidth * screen::kHeight, 0x000000FF);
  platform::DrawQuestion(question, 0, frame);
  std::FILE* out = std::fopen(argv[1], "wb");
  if (out == nullptr) return 1;
  std::fprintf(out, "P6\n%d %d\n255\n", screen::kWidth, screen::kHeight);
  for (const std::uint32_t pixel : frame) {
    const unsigned char rgb[3] = {static_cast<unsigned char>(pixel >> 24),
                                  static_cast<unsigned char>(pixel >> 16),
                                  static_cast<unsigned char>(pixel >> 8)};
    std::fwrite(rgb, 1, 3, out);
  }
  const bool written = std::fclose(out) == 0;
  const platform::PixelRect box = platform::QuestionBox(question);
  std::printf("%d %d %d %d\n", box.x, box.y, box.width, box.height);
  return written ? 0 : 1;
}
