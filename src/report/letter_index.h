// The entries of a short list by the letter they begin with, found in one probe or two: the
// word lists are looked up at every character of every composition, where a binary search over
// the whole list costs more than the comparing it saves.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace report {

struct LetterEntry {
  char32_t first = 0;
  char32_t second = 0;      // 0 where the entry has one letter, or where only the first matters
  std::uint32_t index = 0;  // into the list the entry stands for
};

class LetterIndex {
 public:
  LetterIndex() = default;
  explicit LetterIndex(std::vector<LetterEntry> entries);

  // The entries beginning with `letter`, by second letter (0 first), then by index.
  std::span<const LetterEntry> Starting(char32_t letter) const;

 private:
  // One letter's run of entries; an empty run marks a free slot.
  struct Slot {
    char32_t letter = 0;
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
  };
  std::size_t SlotOf(char32_t letter) const;

  std::vector<LetterEntry> entries_;
  std::vector<Slot> slots_;  // open addressing, a power of two long, at most half full
  int shift_ = 0;
};

}  // namespace report
