// The one document in memory: 1001 slots of Shift-JIS text, slots 1 to LineCount form it.
#pragma once

#include <array>
#include <span>
#include <string>

namespace document {

inline constexpr int kLastSlot = 1000;
// The two-byte mark shown after each paragraph in the window; never stored.
inline constexpr char kParagraphMark[] = "\x86\x55";

struct Document {
  std::array<std::string, kLastSlot + 1> TextBuffer;
  int LineCount = 0;
};

// Empties slots first to last.
void ClearSlots(Document& document, int first, int last);
// Moves slots p to LineCount one down and puts `text` into slot p; LineCount grows by one.
// A slot after LineCount + 1 first takes the slots before it into the document. Refused
// (false, nothing changed) when LineCount is already the last slot or `slot` is not 1 to 1000.
bool InsertParagraph(Document& document, int slot, std::string text);
// Moves slots p + 1 to LineCount one up, empties the vacated slot; LineCount shrinks by one.
// A slot outside 1 to LineCount changes nothing.
void RemoveParagraph(Document& document, int slot);

// Slots 1 to LineCount: the lines a composition file of the document holds.
std::span<const std::string> DocumentLines(const Document& document);

}  // namespace document
