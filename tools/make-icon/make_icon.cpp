// dondon-icon: draws the program's icon on the virtual screen, with its font and colours, and
// writes it as PNG files in the layout of an icon theme:
//   dondon-icon DIR NAME  ->  DIR/48x48/apps/NAME.png, DIR/128x128/..., DIR/192x192/...,
//                             DIR/256x256/..., DIR/512x512/... (192 and 512 are the web app's)
//
// The icon is a piece of the title screen in miniature: "作文" in blue on the cyan panel with
// its shadow and magenta frame, the green cursor bar under the second character, inside a green
// border. It is drawn natively 48 and 64 pixels square; 128, 192, 256 and 512 are the 64-pixel
// drawing scaled by whole numbers, so every pixel stays sharp.
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "frontends/replay/png.h"
#include "screen/rasterise.h"
#include "screen/screen.h"

namespace {

struct Picture {
  int size = 0;
  std::vector<std::uint32_t> rgba;  // size * size pixels, row by row
};

// The text and the cursor bar stand on text row 3 (pixel rows 40 to 59); the icon is the square
// of `size` pixels around them, so its top lies at 50 - size / 2 on the screen.
constexpr int kTextRow = 3;
constexpr int kTextTop = 20 * (kTextRow - 1);

Picture DrawIcon(int size) {
  const int textLeft = size / 2 - 16;  // "作文" is 32 pixels wide; a multiple of 8 for 48 and 64
  const int textRight = textLeft + 31;
  const int barTop = kTextTop + 17;
  const int margin = size / 8 - 2;
  const int shadow = size / 16;
  const int top = kTextTop + 10 - size / 2;
  const int border = size / 32;

  screen::Screen screen;
  screen.SetMode(0, 1, 0, 0);
  screen.Clear();
  const int panelLeft = textLeft - margin;
  const int panelTop = kTextTop - margin;
  const int panelRight = textRight + margin;
  const int panelBottom = barTop + 2 + margin;
  screen.FillBox(panelLeft + shadow, panelTop + shadow, panelRight + shadow, panelBottom + shadow,
                 14);
  screen.FillBox(panelLeft, panelTop, panelRight, panelBottom, 3);
  screen.DrawBox(panelLeft - 1, panelTop - 1, panelRight + 1, panelBottom + 1, 5);
  screen.FillBox(textLeft + 16, barTop, textRight, barTop + 2, 2);
  for (int inset = 0; inset < border; ++inset) {
    screen.DrawBox(inset, top + inset, size - 1 - inset, top + size - 1 - inset, 2);
  }
  screen.Locate(kTextRow, textLeft / 8 + 1);
  screen.SetColour(1);
  screen.Print("\x8d\xec\x95\xb6", false);  // 作文

  std::vector<std::uint32_t> whole(screen::kWidth * screen::kHeight);
  screen::Rasterise(screen, true, whole);
  Picture icon{size, std::vector<std::uint32_t>(static_cast<std::size_t>(size) * size)};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      icon.rgba[static_cast<std::size_t>(y) * size + x] =
          whole[static_cast<std::size_t>(top + y) * screen::kWidth + x];
    }
  }
  return icon;
}

Picture ScaleUp(const Picture& picture, int factor) {
  const int size = picture.size * factor;
  Picture scaled{size, std::vector<std::uint32_t>(static_cast<std::size_t>(size) * size)};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      scaled.rgba[static_cast<std::size_t>(y) * size + x] =
          picture.rgba[static_cast<std::size_t>(y / factor) * picture.size + x / factor];
    }
  }
  return scaled;
}

void WriteIcon(const std::filesystem::path& themeDirectory, const std::string& name,
               const Picture& picture) {
  const std::string size = std::to_string(picture.size);
  const auto directory = themeDirectory / (size + "x" + size) / "apps";
  std::filesystem::create_directories(directory);
  const auto path = directory / (name + ".png");
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << platform::EncodePng(picture.size, picture.size, picture.rgba);
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: dondon-icon DIR NAME\n";
    return 2;
  }
  try {
    const Picture large = DrawIcon(64);
    WriteIcon(argv[1], argv[2], DrawIcon(48));
    for (const int factor : {2, 3, 4, 8}) WriteIcon(argv[1], argv[2], ScaleUp(large, factor));
  } catch (const std::exception& error) {
    std::cerr << "dondon-icon: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
