// The one layout engine of manuscript paper (原稿用紙): a composition laid out on sheets of 20
// vertical lines of 20 squares, by the rules children are taught. Every drawing of the sheets
// takes its squares from here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "document/document.h"
#include "genko/settings.h"
#include "sjis/sjis.h"

namespace genko {

inline constexpr int kSquaresPerLine = 20;
inline constexpr int kLinesPerSheet = 20;

// How a square's text is drawn in vertical writing. One byte, as the rest of a square: a full
// composition's sheets are megabytes of squares.
enum class Form : std::uint8_t {
  kUpright,     // as it is
  kTurned,      // the vertical form: brackets, ー, ～, dashes, dots
  kCorner,      // 、。 in the upper right
  kSmall,       // small kana, in the upper right
  kSideBySide,  // two half-width digits or letters side by side, upright (縦中横)
};

// The few characters of a square, kept inside it as UTF-16 code units (Shift-JIS text has no
// others), so that a sheet of 400 squares is one block of memory: a full composition makes
// hundreds of sheets. They become UTF-8 only when drawn.
template <std::size_t Capacity>
class SquareText {
 public:
  bool Fits(std::size_t characters) const { return size_ + characters <= Capacity; }
  // Refused (false) when the square is full.
  bool Append(char32_t code) {
    if (size_ == Capacity) return false;
    units_[size_++] = static_cast<char16_t>(code > 0xFFFF ? U'\uFFFD' : code);
    return true;
  }
  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }
  // Each character on its own, in UTF-8.
  std::vector<std::string> Characters() const {
    std::vector<std::string> characters;
    for (std::size_t index = 0; index < size_; ++index) {
      sjis::AppendUtf8(characters.emplace_back(), units_[index]);
    }
    return characters;
  }
  std::string Utf8() const {
    std::string utf8;
    for (const std::string& character : Characters()) utf8 += character;
    return utf8;
  }
  friend bool operator==(const SquareText& text, std::string_view utf8) {
    return text.Utf8() == utf8;
  }

 private:
  // Only the first size_ are ever read: a new sheet's squares need not be cleared.
  std::array<char16_t, Capacity> units_;
  std::uint8_t size_ = 0;
};

// Marks that may hang in one square; any more take squares of their own.
inline constexpr std::size_t kMostHangingMarks = 5;

struct Square {
  SquareText<2> text;  // empty for an empty square; two half-width characters side by side
  Form form = Form::kUpright;
  // Marks that hang in this square with its text: 、。 and closing brackets that would have
  // started the next line, or the 」 sharing a square with 。.
  SquareText<kMostHangingMarks> hanging;

  // What the square holds, its text then its marks.
  std::string Contents() const { return text.Utf8() + hanging.Utf8(); }
};

struct ManuscriptLine {
  std::array<Square, kSquaresPerLine> squares;  // top to bottom
  SquareText<kMostHangingMarks> below;          // marks hanging below the grid, with kBelowGrid
};

struct Sheet {
  // Provided, so that a new sheet is built square by square rather than first cleared whole:
  // the bytes past a square's text are never read.
  Sheet() {}

  std::array<ManuscriptLine, kLinesPerSheet> lines;  // right-hand line first
};

// The sheets of slots 1 to LineCount; at least one. The first paragraph is a title when it is
// short and ends no sentence, the second then the class and name; empty paragraphs after the
// last text take no line.
std::vector<Sheet> LayOut(const document::Document& document, const Settings& settings = {});

// The lines of the sheets from the first to the last that holds anything: how far a child
// writes on the paper, the empty lines between paragraphs included.
int LinesWritten(const std::vector<Sheet>& sheets);

// The same sheets handed to `each` one at a time as each is done, only one of them held: a full
// composition's sheets are tens of megabytes. Says how many there were, and LinesWritten of them.
struct SheetsLaidOut {
  int sheets = 0;
  int linesWritten = 0;
};
using EachSheet = std::function<void(const Sheet& sheet)>;
SheetsLaidOut LayOutSheets(const document::Document& document, const Settings& settings,
                           const EachSheet& each);

}  // namespace genko
