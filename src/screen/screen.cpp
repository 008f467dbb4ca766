#include "screen/screen.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>

#include "screen/font.h"
#include "sjis/number_text.h"
#include "sjis/sjis.h"

namespace screen {

namespace {

constexpr int kScrollingRows = 19;     // rows 1 to 19 scroll; row 20 stays where it is
constexpr int kGraphicsTextMode = 87;  // characters drawn into the drawing page
constexpr int kGraphicsTextRows = 25;  // 8x16 cells in that mode
constexpr int kGraphicsTextCellHeight = 16;
constexpr int kCellWidth = 8;
constexpr int kCellHeight = 20;  // of a text cell, and of the graphics area marked with it
constexpr int kCells = kColumns * kRows;

std::size_t PixelIndex(int x, int y) { return static_cast<std::size_t>(y) * kWidth + x; }

bool OnPlane(int x, int y) { return x >= 0 && x < kWidth && y >= 0 && y < kHeight; }

std::size_t CellIndex(int row, int column) {
  return static_cast<std::size_t>(row - 1) * kColumns + (column - 1);
}

// The text cell over a pixel, as an index into the change marks.
std::size_t CellOver(int x, int y) {
  return static_cast<std::size_t>(y / kCellHeight) * kColumns + x / kCellWidth;
}

// Puts `cell` into `at`; true when that changed it.
bool Replace(TextCell& at, TextCell cell) {
  const bool changed = !SameCell(at, cell);
  at = cell;
  return changed;
}

}  // namespace

Screen::UniqueSerial::UniqueSerial() {
  static std::atomic<std::uint64_t> made{0};
  value = ++made;
}

Screen::Screen()
    : cells_(kCells),
      pages_{std::vector<std::uint8_t>(kWidth * kHeight),
             std::vector<std::uint8_t>(kWidth * kHeight)},
      textChanges_(kCells),
      graphicsChanges_{std::vector<std::uint64_t>(kCells), std::vector<std::uint64_t>(kCells)},
      textRowChanges_(kRows),
      graphicsRowChanges_{std::vector<std::uint64_t>(kRows), std::vector<std::uint64_t>(kRows)} {}

int Screen::Rows() const { return mode_ == kGraphicsTextMode ? kGraphicsTextRows : kRows; }

TextCell& Screen::At(int row, int column) { return cells_[CellIndex(row, column)]; }

// Every change is marked with the revision that Changed() is about to make. The cell comes by
// value, in a register: one built byte by byte in memory and read back whole would stall.
void Screen::SetCell(int row, int column, TextCell cell) {
  if (!Replace(At(row, column), cell)) return;
  textChanges_[CellIndex(row, column)] = revision_ + 1;
  textRowChanges_[row - 1] = revision_ + 1;
}

void Screen::MarkGraphics(int x, int y) {
  graphicsChanges_[drawingPage_][CellOver(x, y)] = revision_ + 1;
  graphicsRowChanges_[drawingPage_][y / kCellHeight] = revision_ + 1;
}

// Setting the mode sets the text layer up anew at 80 columns by 20 rows: empty, the cursor at
// row 1, column 1. The graphics pages keep what they hold.
void Screen::SetMode(int mode, int colourSwitch, int drawingPage, int shownPage) {
  mode_ = mode;
  colourSwitch_ = colourSwitch;
  drawingPage_ = drawingPage & 1;
  shownPage_ = shownPage & 1;
  for (int row = 1; row <= kRows; ++row)
    for (int column = 1; column <= kColumns; ++column) SetCell(row, column, TextCell{});
  row_ = 1;
  column_ = 1;
  Changed();
}

void Screen::Clear() {
  for (int row = 1; row <= kRows; ++row)
    for (int column = 1; column <= kColumns; ++column) SetCell(row, column, TextCell{});
  for (int y = 0; y < kHeight; ++y) FillRow(y, 0, kWidth - 1, 0);
  row_ = 1;
  column_ = 1;
  Changed();
}

void Screen::Locate(int row, int column) {
  row_ = std::clamp(row, 1, Rows());
  column_ = std::clamp(column, 1, kColumns);
  Changed();
}

void Screen::SetColour(int colour) {
  colour_ = colour & 31;
  Changed();
}

void Screen::SetTextCursorVisible(bool visible) {
  textCursorVisible_ = visible;
  Changed();
}

void Screen::Print(std::string_view text, bool endLine) {
  if (!PrintOnRow(text)) PrintByCharacter(text);
  if (endLine) NextRow(true);
  Changed();
}

// Text that stays on the cursor's row of the text layer, as nearly every line the editor draws
// does, is written as one run of cells (a byte each, a full-width character's two bytes in its
// two cells): inside the run every cell is written anyway, so only its two ends can cut a
// full-width character in two. False, with nothing written, for text that would wrap or draw
// into the graphics page.
bool Screen::PrintOnRow(std::string_view text) {
  const int end = column_ + static_cast<int>(text.size());
  if (mode_ == kGraphicsTextMode || end > kColumns + 1) return false;
  if (text.empty()) return true;
  ReleaseHalves(column_, end - 1);
  TextCell* const cells = &At(row_, column_);
  std::uint64_t* const marks = &textChanges_[CellIndex(row_, column_)];
  const std::uint64_t next = revision_ + 1;
  bool changed = false;
  // No branch on whether a cell changed: along a redrawn line changed and unchanged cells mix,
  // and the mispredicted branches cost more than the stores.
  const auto put = [&](std::size_t at, TextCell cell) {
    const bool differs = Replace(cells[at], cell);
    marks[at] = differs ? next : marks[at];
    changed |= differs;
  };
  const auto colour = static_cast<std::uint8_t>(colour_);
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    if (sjis::CharLength(text, i) == 2) {
      const auto trail = static_cast<std::uint8_t>(text[i + 1]);
      put(i, TextCell{TextCell::Kind::FullLeft, {lead, trail}, colour});
      put(i + 1, TextCell{TextCell::Kind::FullRight, {lead, trail}, colour});
      i += 2;
    } else {
      put(i, TextCell{TextCell::Kind::Half, {lead, 0}, colour});
      ++i;
    }
  }
  if (changed) textRowChanges_[row_ - 1] = next;
  column_ = end;
  if (column_ > kColumns) NextRow(false);
  return true;
}

void Screen::PrintByCharacter(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); i = sjis::NextChar(text, i)) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    if (sjis::CharLength(text, i) == 2 && i + 1 < text.size()) {
      PutFull(lead, static_cast<std::uint8_t>(text[i + 1]));
    } else {
      PutHalf(lead);
    }
  }
}

void Screen::PrintNumber(double value, bool endLine) {
  Print(sjis::StandaloneNumberText(value), endLine);
}

void Screen::PutHalf(std::uint8_t byte) {
  if (mode_ == kGraphicsTextMode) {
    DrawGlyph(byte, 0, false);
  } else {
    ReleaseHalves(column_, column_);
    SetCell(row_, column_,
            TextCell{TextCell::Kind::Half, {byte, 0}, static_cast<std::uint8_t>(colour_)});
  }
  if (++column_ > kColumns) NextRow(false);
}

// A full-width character is never split over two rows: one that would start in column 80
// leaves a space there and starts at column 1 of the next row.
void Screen::PutFull(std::uint8_t lead, std::uint8_t trail) {
  if (column_ == kColumns) PutHalf(' ');
  if (mode_ == kGraphicsTextMode) {
    DrawGlyph(lead, trail, true);
  } else {
    ReleaseHalves(column_, column_ + 1);
    const auto colour = static_cast<std::uint8_t>(colour_);
    SetCell(row_, column_, TextCell{TextCell::Kind::FullLeft, {lead, trail}, colour});
    SetCell(row_, column_ + 1, TextCell{TextCell::Kind::FullRight, {lead, trail}, colour});
  }
  column_ += 2;
  if (column_ > kColumns) NextRow(false);
}

// Before cells `first` to `last` are written, the other half of a full-width character that
// stands partly in them is emptied, so that no half character remains on the screen. Only the
// halves outside the span: one inside is about to be written anyway, and emptying it first
// would mark it changed when the write puts back what it held (every right half of a redrawn
// line would be repainted).
void Screen::ReleaseHalves(int first, int last) {
  const TextCell& left = At(row_, first);
  if (left.kind == TextCell::Kind::FullRight && first > 1) {
    SetCell(row_, first - 1, TextCell{TextCell::Kind::Empty, {0, 0}, left.colour});
  }
  const TextCell& right = At(row_, last);
  if (right.kind == TextCell::Kind::FullLeft && last < kColumns) {
    SetCell(row_, last + 1, TextCell{TextCell::Kind::Empty, {0, 0}, right.colour});
  }
}

// In the graphics-text mode a character sets its glyph's pixels in the current colour and
// leaves the others as they are.
void Screen::DrawGlyph(std::uint8_t lead, std::uint8_t trail, bool fullWidth) {
  const int left = (column_ - 1) * kCellWidth;
  const int top = (row_ - 1) * kGraphicsTextCellHeight;
  const int colour = colour_ & 15;
  if (fullWidth) {
    const FullGlyph& glyph = FullWidthGlyph(sjis::JisCode(lead, trail));
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        if (glyph[y] & (0x8000u >> x)) SetPixel(left + x, top + y, colour);
      }
    }
  } else {
    const HalfGlyph& glyph = HalfWidthGlyph(lead);
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 8; ++x) {
        if (glyph[y] & (0x80u >> x)) SetPixel(left + x, top + y, colour);
      }
    }
  }
}

// A line end on row 19 scrolls the scrolling area; a wrap past column 80 there moves onto row
// 20 instead, so a frame whose last character fills row 19, column 80 stays where it is. Row 20
// and the last graphics-text row never scroll: the cursor returns to their column 1.
void Screen::NextRow(bool lineEnd) {
  column_ = 1;
  if (lineEnd && row_ == kScrollingRows && mode_ != kGraphicsTextMode) {
    ScrollUp();
  } else if (row_ < Rows()) {
    ++row_;
  }
}

void Screen::ScrollUp() {
  for (int row = 1; row <= kScrollingRows; ++row) {
    for (int column = 1; column <= kColumns; ++column)
      SetCell(row, column, row < kScrollingRows ? At(row + 1, column) : TextCell{});
  }
}

void Screen::SetPixel(int x, int y, int colour) {
  if (!OnPlane(x, y)) return;
  std::uint8_t& pixel = pages_[drawingPage_][PixelIndex(x, y)];
  if (pixel == colour) return;
  pixel = static_cast<std::uint8_t>(colour);
  MarkGraphics(x, y);
}

// Pixels `left` to `right` of row `y`, all on the plane, a cell's eight pixels at a time where
// they are whole: a box filling the plane costs little more than a memset when nothing in it
// changes.
void Screen::FillRow(int y, int left, int right, std::uint8_t colour) {
  std::uint8_t* row = pages_[drawingPage_].data() + PixelIndex(0, y);
  std::uint64_t eight;
  std::memset(&eight, colour, sizeof eight);
  for (int x = left; x <= right;) {
    if (x % kCellWidth == 0 && x + kCellWidth - 1 <= right) {
      std::uint64_t held;
      std::memcpy(&held, row + x, sizeof held);
      if (held != eight) {
        std::memcpy(row + x, &eight, sizeof eight);
        MarkGraphics(x, y);
      }
      x += kCellWidth;
    } else {
      SetPixel(x, y, colour);
      ++x;
    }
  }
}

void Screen::DrawLine(int x1, int y1, int x2, int y2, int colour) {
  colour &= 15;
  // Bresenham in 64 bits, so that no coordinate difference can overflow.
  long long x = x1;
  long long y = y1;
  const long long dx = std::llabs(static_cast<long long>(x2) - x1);
  const long long dy = -std::llabs(static_cast<long long>(y2) - y1);
  const int stepX = x1 < x2 ? 1 : -1;
  const int stepY = y1 < y2 ? 1 : -1;
  long long error = dx + dy;
  for (;;) {
    SetPixel(static_cast<int>(x), static_cast<int>(y), colour);
    if (x == x2 && y == y2) break;
    const long long doubled = 2 * error;
    if (doubled >= dy) {
      error += dy;
      x += stepX;
    }
    if (doubled <= dx) {
      error += dx;
      y += stepY;
    }
  }
  Changed();
}

void Screen::DrawBox(int x1, int y1, int x2, int y2, int colour) {
  DrawLine(x1, y1, x2, y1, colour);
  DrawLine(x1, y2, x2, y2, colour);
  DrawLine(x1, y1, x1, y2, colour);
  DrawLine(x2, y1, x2, y2, colour);
}

void Screen::FillBox(int x1, int y1, int x2, int y2, int colour) {
  const int left = std::max(std::min(x1, x2), 0);
  const int right = std::min(std::max(x1, x2), kWidth - 1);
  const int top = std::max(std::min(y1, y2), 0);
  const int bottom = std::min(std::max(y1, y2), kHeight - 1);
  if (left <= right) {
    for (int y = top; y <= bottom; ++y) FillRow(y, left, right, colour & 15);
  }
  Changed();
}

// Keeps the part of the rectangle that lies on the plane.
Image Screen::Keep(int x1, int y1, int x2, int y2) const {
  const int left = std::max(std::min(x1, x2), 0);
  const int right = std::min(std::max(x1, x2), kWidth - 1);
  const int top = std::max(std::min(y1, y2), 0);
  const int bottom = std::min(std::max(y1, y2), kHeight - 1);
  Image image;
  if (left > right || top > bottom) return image;
  image.width = right - left + 1;
  image.height = bottom - top + 1;
  image.pixels.reserve(static_cast<std::size_t>(image.width) * image.height);
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      image.pixels.push_back(pages_[drawingPage_][PixelIndex(x, y)]);
    }
  }
  return image;
}

void Screen::PutXor(int x, int y, const Image& image) {
  if (image.width > 0 && image.height > 0 &&
      image.pixels.size() >= static_cast<std::size_t>(image.width) * image.height) {
    for (int row = 0; row < image.height; ++row) {
      for (int column = 0; column < image.width; ++column) {
        const long long px = static_cast<long long>(x) + column;
        const long long py = static_cast<long long>(y) + row;
        if (px < 0 || px >= kWidth || py < 0 || py >= kHeight) continue;
        const std::uint8_t value =
            image.pixels[static_cast<std::size_t>(row) * image.width + column] & 15;
        if (value == 0) continue;
        pages_[drawingPage_][PixelIndex(static_cast<int>(px), static_cast<int>(py))] ^= value;
        MarkGraphics(static_cast<int>(px), static_cast<int>(py));
      }
    }
  }
  Changed();
}

void Screen::Bell() {
  ++bellCount_;
  Changed();
}

const TextCell& Screen::Cell(int row, int column) const {
  static const TextCell kOutside{};
  if (row < 1 || row > kRows || column < 1 || column > kColumns) return kOutside;
  return cells_[CellIndex(row, column)];
}

std::uint8_t Screen::Pixel(int page, int x, int y) const {
  if ((page != 0 && page != 1) || !OnPlane(x, y)) return 0;
  return pages_[page][PixelIndex(x, y)];
}

}  // namespace screen
