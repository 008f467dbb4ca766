#include "editor/find_next.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "editor/window_cursor.h"
#include "editor/window_lines.h"
#include "sjis/sjis.h"

namespace editor {

namespace {

// The byte offset of the first occurrence of `word` whose first character is character
// `first` (from 0) or later; an empty word is found where the search starts.
std::optional<std::size_t> FindWord(std::string_view text, std::string_view word,
                                    std::size_t first) {
  std::size_t at = 0;
  for (std::size_t skipped = 0; skipped < first; ++skipped) {
    if (at >= text.size()) return std::nullopt;
    at = sjis::NextChar(text, at);
  }
  if (word.empty()) return at;
  for (; at < text.size(); at = sjis::NextChar(text, at)) {
    if (sjis::WordStartsAt(text, at, word)) return at;
  }
  return std::nullopt;
}

// The number (from 1) of the piece that holds byte `offset`, as the layout cuts the paragraph.
int PieceHolding(std::string_view text, int lineWidth, std::size_t offset) {
  const int pieces = PieceCount(text, lineWidth);
  std::size_t start = 0;
  for (int piece = 1; piece < pieces; ++piece) {
    start += PieceLength(text.substr(start), lineWidth);
    if (offset < start) return piece;
  }
  return std::max(pieces, 1);
}

void ShowMatch(const document::Document& document, EditorWindow& window, int slot,
               std::size_t offset) {
  const std::string& text = document.TextBuffer[slot];
  window.WindowLineSource[1] = slot;
  const bool fitsWindow = PieceCount(text, window.LineWidth) < kWindowLineCount;
  window.TopPiece = fitsWindow ? 1 : PieceHolding(text, window.LineWidth, offset);
  // A closing mark hung on the piece above the window: show that piece too.
  if (!PlaceCursorAt(document, window, slot, offset) && window.TopPiece > 1) {
    --window.TopPiece;
    PlaceCursorAt(document, window, slot, offset);
  }
}

}  // namespace

void FindNext(const document::Document& document, EditorWindow& window) {
  const int cursorSlot = window.WindowLineSource[window.CursorRow - 1];
  if (BelongsToSlot(cursorSlot)) {
    const std::string& text = document.TextBuffer[cursorSlot];
    const std::size_t cursorChar = sjis::CountChars(
        std::string_view(text).substr(0, ParagraphOffset(window, window.CursorColumn)));
    std::size_t first = cursorChar + sjis::CountChars(window.SearchWord);
    for (int slot = cursorSlot; slot < document.LineCount; ++slot, first = 0) {
      if (const auto offset = FindWord(document.TextBuffer[slot], window.SearchWord, first)) {
        ShowMatch(document, window, slot, *offset);
        return;
      }
    }
  }
  window.WindowLineSource[1] = std::max(document.LineCount, 1);
  window.TopPiece = 1;
  window.CursorRow = 2;
  window.CursorColumn = 1;
}

}  // namespace editor
