/*
 * Keeps the paragraphs packed in a fixed array, where inserting and removing move the strings
 * between slots and adjust LineCount. InsertParagraph checks slots only; the byte limits are a
 * separate question, answered by HasRoomFor.
 */
#include "document/document.h"

#include <algorithm>
#include <utility>

namespace document {

std::size_t DocumentBytes(const Document& document) {
  std::size_t bytes = 0;
  for (int slot = 1; slot <= document.LineCount && slot <= kLastSlot; ++slot) {
    bytes += document.TextBuffer[static_cast<std::size_t>(slot)].size();
  }
  return bytes;
}

bool HasRoomFor(const Document& document, int slot, std::size_t added) {
  const std::size_t paragraph = slot >= 1 && slot <= kLastSlot
                                    ? document.TextBuffer[static_cast<std::size_t>(slot)].size()
                                    : 0;
  // Both limits are inclusive, and the added bytes count against each.
  return paragraph + added <= kLongestParagraph &&
         DocumentBytes(document) + added <= kLongestDocument;
}

void ClearSlots(Document& document, int first, int last) {
  // The range is cut to the array, slot 0 included; LineCount stays as it is.
  for (int slot = std::max(first, 0); slot <= std::min(last, kLastSlot); ++slot) {
    document.TextBuffer[slot].clear();
  }
}

bool InsertParagraph(Document& document, int slot, std::string text) {
  if (document.LineCount >= kLastSlot || slot < 1 || slot > kLastSlot) {
    return false;
  }
  // A paragraph put after the end of the document takes the empty slots before it along, so
  // that it lands inside the document rather than in a slot that is never saved.
  document.LineCount = std::max(document.LineCount, slot - 1);
  // Runs from the bottom up, so no paragraph is overwritten before it has moved: with LineCount 3
  // and slot 2, 3 goes to 4, then 2 to 3.
  for (int moved = document.LineCount; moved >= slot; --moved) {
    document.TextBuffer[moved + 1] = std::move(document.TextBuffer[moved]);
  }
  document.TextBuffer[slot] = std::move(text);
  ++document.LineCount;
  return true;
}

void RemoveParagraph(Document& document, int slot) {
  if (slot < 1 || slot > document.LineCount) {
    return;
  }
  for (int moved = slot; moved < document.LineCount; ++moved) {
    document.TextBuffer[moved] = std::move(document.TextBuffer[moved + 1]);
  }
  // A moved-from string has no guaranteed content; when the last paragraph is removed, the loop
  // does not run and this alone empties it.
  document.TextBuffer[document.LineCount].clear();
  --document.LineCount;
}

std::span<const std::string> DocumentLines(const Document& document) {
  // The clamp keeps the span inside the array, and subspan skips slot 0.
  const auto count = static_cast<std::size_t>(std::clamp(document.LineCount, 0, kLastSlot));
  return std::span<const std::string>(document.TextBuffer).subspan(1, count);
}

}  // namespace document
