/*
 * Sorts the entries by first letter and keeps a hash table whose slots hold each letter's range in
 * the sorted list, so a lookup finds one slot and returns a view without copying. The constructor
 * fills both, and the other methods read them. The spans handed out point into entries_, so they
 * must not outlive the index.
 */
#include "report/letter_index.h"

#include <algorithm>
#include <bit>
#include <tuple>

namespace report {

LetterIndex::LetterIndex(std::vector<LetterEntry> entries) : entries_(std::move(entries)) {
  std::sort(entries_.begin(), entries_.end(), [](const LetterEntry& a, const LetterEntry& b) {
    return std::tie(a.first, a.second, a.index) < std::tie(b.first, b.second, b.index);
  });
  std::size_t letters = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (i == 0 || entries_[i].first != entries_[i - 1].first) ++letters;
  }
  if (letters == 0) return;
  // At least half the slots stay free, which is what ends the probing in SlotOf for a letter not
  // in the list. 3 letters give 8 slots and a shift of 29, which keeps the hash's top 3 bits.
  const std::size_t size = std::bit_ceil(2 * letters);
  slots_.resize(size);
  shift_ = 32 - std::countr_zero(size);
  for (std::size_t i = 0; i < entries_.size();) {
    std::size_t end = i;
    while (end < entries_.size() && entries_[end].first == entries_[i].first) ++end;
    slots_[SlotOf(entries_[i].first)] = {entries_[i].first, static_cast<std::uint32_t>(i),
                                         static_cast<std::uint32_t>(end)};
    i = end;
  }
}

std::size_t LetterIndex::SlotOf(char32_t letter) const {
  // Fibonacci hashing: kana and kanji differ in their low bits, which the multiplier spreads.
  std::size_t slot = (static_cast<std::uint32_t>(letter) * 0x9E3779B1u) >> shift_;
  while (slots_[slot].begin != slots_[slot].end && slots_[slot].letter != letter) {
    slot = (slot + 1) & (slots_.size() - 1);
  }
  return slot;
}

std::span<const LetterEntry> LetterIndex::Starting(char32_t letter) const {
  if (slots_.empty()) return {};
  const Slot& slot = slots_[SlotOf(letter)];
  return std::span<const LetterEntry>(entries_).subspan(slot.begin, slot.end - slot.begin);
}

}  // namespace report
