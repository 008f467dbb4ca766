/*
 * Lays a question out in text cells, paints it over a finished frame and maps a screen pixel back
 * to an answer. Measuring, drawing and hit testing each work the layout out again from the
 * question alone, so they agree as long as they are given the same question. Nothing is kept
 * between calls: the caller holds the chosen answer and passes it in.
 */
#include "frontends/window/question_box.h"

#include <algorithm>

#include "screen/colours.h"
#include "screen/rasterise.h"

namespace platform {

namespace {

constexpr int kCellWidth = screen::kWidth / screen::kColumns;
constexpr int kCellHeight = screen::kHeight / screen::kRows;
constexpr int kFrameInset = 3;  // pixels between the box's edge and its frame line

// The box in text cells: a blank row above the lines, one between them and the answers and one
// below; two blank columns at each side, the first of which the chosen answer's bar covers.
struct Cells {
  int row = 1;
  int column = 1;
  int rows = 0;
  int columns = 0;
};

// A blank, the digit and another blank come before the answer's own text. Padding to `width` gives
// the answers bars of equal length, however short their text.
std::string AnswerText(const Question& question, int answer, int width) {
  std::string text = " " + std::to_string(answer + 1) + " " + question.answers[answer];
  text.append(static_cast<std::size_t>(std::max(0, width - CellWidth(text))), ' ');
  return text;
}

Cells LayOut(const Question& question) {
  int widest = 0;
  for (const auto& line : question.lines) widest = std::max(widest, CellWidth(line));
  // The 2 is the digit and the blank after it; the digit stands in the column where the question's
  // lines start.
  for (const auto& answer : question.answers) widest = std::max(widest, 2 + CellWidth(answer));
  Cells cells;
  // A 20-cell line with three 10-cell answers gives 24 columns and 1 + 3 + 3 = 7 rows.
  cells.columns = std::min(screen::kColumns, widest + 4);
  cells.rows = std::min(screen::kRows,
                        static_cast<int>(question.lines.size() + question.answers.size()) + 3);
  cells.column = (screen::kColumns - cells.columns) / 2 + 1;
  cells.row = (screen::kRows - cells.rows) / 2 + 1;
  return cells;
}

int FirstAnswerRow(const Question& question, const Cells& cells) {
  return cells.row + static_cast<int>(question.lines.size()) + 2;
}

}  // namespace

PixelRect QuestionBox(const Question& question) {
  const Cells cells = LayOut(question);
  return {(cells.column - 1) * kCellWidth, (cells.row - 1) * kCellHeight,
          cells.columns * kCellWidth, cells.rows * kCellHeight};
}

void DrawQuestion(const Question& question, int chosen, std::span<std::uint32_t> rgba) {
  const PixelRect box = QuestionBox(question);
  const std::uint32_t paper = screen::GraphicsColour(screen::kWhite);
  const std::uint32_t ink = screen::GraphicsColour(screen::kBlack);
  const int left = box.x + kFrameInset;
  const int right = box.x + box.width - 1 - kFrameInset;
  const int top = box.y + kFrameInset;
  const int bottom = box.y + box.height - 1 - kFrameInset;
  for (int y = box.y; y < box.y + box.height; ++y) {
    for (int x = box.x; x < box.x + box.width; ++x) {
      const bool onFrame = ((x == left || x == right) && y >= top && y <= bottom) ||
                           ((y == top || y == bottom) && x >= left && x <= right);
      rgba[static_cast<std::size_t>(y) * screen::kWidth + x] = onFrame ? ink : paper;
    }
  }
  const Cells cells = LayOut(question);
  for (std::size_t i = 0; i < question.lines.size(); ++i) {
    DrawCellText(question.lines[i], cells.row + 1 + static_cast<int>(i), cells.column + 2, false,
                 rgba);
  }
  const int first = FirstAnswerRow(question, cells);
  for (int i = 0; i < static_cast<int>(question.answers.size()); ++i) {
    // The bar leaves out the box's first and last cell columns, because a glyph repaints its whole
    // cell and would wipe the frame line there.
    DrawCellText(AnswerText(question, i, cells.columns - 2), first + i, cells.column + 1,
                 i == chosen, rgba);
  }
}

std::optional<int> AnswerAt(const Question& question, int x, int y) {
  const Cells cells = LayOut(question);
  const int column = x / kCellWidth + 1;
  const int answer = y / kCellHeight + 1 - FirstAnswerRow(question, cells);
  // Negative pixels need their own test, since division rounds toward zero and would put x = -3 in
  // column 1. The column limits are those of the bar DrawQuestion paints.
  if (x < 0 || y < 0 || column <= cells.column || column >= cells.column + cells.columns - 1 ||
      answer < 0 || answer >= static_cast<int>(question.answers.size())) {
    return std::nullopt;
  }
  return answer;
}

}  // namespace platform
