// The one document in memory: 1001 slots of Shift-JIS text, slots 1 to LineCount form it.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>

namespace document {

inline constexpr int kLastSlot = 1000;
// How far a paragraph and the whole text may grow: typing, pasting and replacing stop there
// with a bell, and a file holding more is not opened. A key on the longest paragraph still
// takes a few milliseconds.
inline constexpr std::size_t kLongestParagraph = std::size_t{2} << 20;
inline constexpr std::size_t kLongestDocument = std::size_t{8} << 20;
// The two-byte mark shown after each paragraph in the window; never stored.
inline constexpr char kParagraphMark[] = "\x86\x55";

struct Document {
  std::array<std::string, kLastSlot + 1> TextBuffer;
  int LineCount = 0;
};

// The bytes of slots 1 to LineCount.
std::size_t DocumentBytes(const Document& document);
// True when `added` more bytes fit into slot `slot` (0: into a new paragraph) and into the
// document.
bool HasRoomFor(const Document& document, int slot, std::size_t added);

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
