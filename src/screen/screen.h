// The virtual PC-98 screen: an 80x20 text layer over a 640x400 graphics plane with two pages.
// The screen is data; front ends read it through Cell() and Pixel() (see rasterise.h).
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

namespace screen {

inline constexpr int kColumns = 80;
inline constexpr int kRows = 20;
inline constexpr int kWidth = 640;
inline constexpr int kHeight = 400;

// One cell of the text layer. A full-width character takes two cells, both holding its two bytes.
struct TextCell {
  enum class Kind : std::uint8_t { Empty, Half, FullLeft, FullRight };
  Kind kind = Kind::Empty;
  std::uint8_t bytes[2] = {0, 0};
  std::uint8_t colour = 7;  // 0-31: 8-15 reverse, 16-23 blinking, 24-31 blinking reverse
};

// Every cell of every redrawn line is compared, so two cells compare as one four-byte word.
inline bool SameCell(const TextCell& a, const TextCell& b) {
  static_assert(sizeof(TextCell) == sizeof(std::uint32_t));
  std::uint32_t first;
  std::uint32_t second;
  std::memcpy(&first, &a, sizeof first);
  std::memcpy(&second, &b, sizeof second);
  return first == second;
}

// A rectangle of the graphics plane, its corner pixels inclusive.
struct PixelBox {
  int x1;
  int y1;
  int x2;
  int y2;
};

// A rectangle kept from the drawing page: colour indices, row by row.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

class Screen {
 public:
  Screen();

  // Mode 0 or 88 is the normal mode; 87 draws characters into the drawing page (8x16 cells,
  // 25 rows). After every mode change the text layer is 80 columns by 20 rows.
  void SetMode(int mode, int colourSwitch, int drawingPage, int shownPage);
  int Mode() const { return mode_; }
  int ColourSwitch() const { return colourSwitch_; }
  int DrawingPage() const { return drawingPage_; }
  int ShownPage() const { return shownPage_; }

  // Empties the text layer and the drawing page; the cursor goes to row 1, column 1.
  void Clear();
  // Rows and columns from 1.
  void Locate(int row, int column);
  int Row() const { return row_; }
  int Column() const { return column_; }
  void SetColour(int colour);
  int Colour() const { return colour_; }
  void SetTextCursorVisible(bool visible);
  bool TextCursorVisible() const { return textCursorVisible_; }

  // Writes Shift-JIS text at the cursor in the current colour, wrapping past column 80. With
  // `endLine` the cursor goes to column 1 of the next row; a line end on row 19 scrolls rows
  // 1 to 19 up by one. Row 20 lies below the scrolling area: text that runs past column 80 of
  // row 19 continues there, and a wrap or line end on row 20 goes back to its column 1.
  void Print(std::string_view text, bool endLine);
  // A number on its own: sign position, digits, one space.
  void PrintNumber(double value, bool endLine);

  // Pixel corners are inclusive.
  void DrawLine(int x1, int y1, int x2, int y2, int colour);
  void DrawBox(int x1, int y1, int x2, int y2, int colour);
  void FillBox(int x1, int y1, int x2, int y2, int colour);
  void DrawBox(const PixelBox& box, int colour) { DrawBox(box.x1, box.y1, box.x2, box.y2, colour); }
  void FillBox(const PixelBox& box, int colour) { FillBox(box.x1, box.y1, box.x2, box.y2, colour); }
  Image Keep(int x1, int y1, int x2, int y2) const;
  Image Keep(const PixelBox& box) const { return Keep(box.x1, box.y1, box.x2, box.y2); }
  // Puts the image with its top-left corner at (x, y) by exclusive-or; twice restores.
  void PutXor(int x, int y, const Image& image);

  void Bell();
  int BellCount() const { return bellCount_; }

  const TextCell& Cell(int row, int column) const;  // from 1
  // All cells, row by row, kColumns each.
  std::span<const TextCell> Cells() const { return cells_; }
  std::uint8_t Pixel(int page, int x, int y) const;
  // All pixels of page 0 or 1, row by row, kWidth colour indices each (for Rasterise).
  std::span<const std::uint8_t> PagePixels(int page) const { return pages_[page == 1 ? 1 : 0]; }
  // Grows with every change, so a front end knows when a new frame is due.
  std::uint64_t Revision() const { return revision_; }
  // The revision at which each text cell last changed, row by row, kColumns each: on the text
  // layer, and in the 8x20 pixels under it on page 0 or 1. A write that leaves a cell as it was
  // does not count, so a renderer repaints only the cells that differ from its last frame.
  std::span<const std::uint64_t> TextChanges() const { return textChanges_; }
  std::span<const std::uint64_t> GraphicsChanges(int page) const {
    return graphicsChanges_[page == 1 ? 1 : 0];
  }
  // The same for each row of text cells, the latest change of any cell in it: a renderer
  // passes over the rows that did not change.
  std::span<const std::uint64_t> TextRowChanges() const { return textRowChanges_; }
  std::span<const std::uint64_t> GraphicsRowChanges(int page) const {
    return graphicsRowChanges_[page == 1 ? 1 : 0];
  }
  // Tells this screen from every other one, a copy of it included, so that a renderer never
  // takes one screen's revisions for another's.
  std::uint64_t Serial() const { return serial_.value; }

 private:
  int Rows() const;
  TextCell& At(int row, int column);
  bool PrintOnRow(std::string_view text);
  void PrintByCharacter(std::string_view text);
  void PutHalf(std::uint8_t byte);
  void PutFull(std::uint8_t lead, std::uint8_t trail);
  void DrawGlyph(std::uint8_t lead, std::uint8_t trail, bool fullWidth);
  void ReleaseHalves(int first, int last);
  void NextRow(bool lineEnd);
  void ScrollUp();
  void SetCell(int row, int column, TextCell cell);
  void SetPixel(int x, int y, int colour);
  void FillRow(int y, int left, int right, std::uint8_t colour);
  void MarkGraphics(int x, int y);
  void Changed() { ++revision_; }

  // A number of its own for every screen made, by construction or by copy.
  struct UniqueSerial {
    UniqueSerial();
    UniqueSerial(const UniqueSerial&) : UniqueSerial() {}
    UniqueSerial& operator=(const UniqueSerial&) { return *this = UniqueSerial(); }
    UniqueSerial& operator=(UniqueSerial&&) = default;
    std::uint64_t value;
  };

  int mode_ = 0;
  int colourSwitch_ = 1;
  int drawingPage_ = 0;
  int shownPage_ = 0;
  int row_ = 1;
  int column_ = 1;
  int colour_ = 7;
  bool textCursorVisible_ = true;
  int bellCount_ = 0;
  std::uint64_t revision_ = 0;
  std::vector<TextCell> cells_;
  std::vector<std::uint8_t> pages_[2];
  std::vector<std::uint64_t> textChanges_;
  std::vector<std::uint64_t> graphicsChanges_[2];
  std::vector<std::uint64_t> textRowChanges_;
  std::vector<std::uint64_t> graphicsRowChanges_[2];
  UniqueSerial serial_;
};

}  // namespace screen
