/*
 * Reorders text lines in place within the one-based slots 1 to LineCount, and never changes
 * LineCount itself. The sort brings empty lines to the front, from where the second step can move
 * them behind the text.
 */
#include "whole_text/paragraph_sort.h"

#include <string_view>
#include <utility>

#include "sjis/sjis.h"

namespace whole_text {

namespace {

std::string_view FirstCharacter(std::string_view line) {
  // An empty line yields an empty view without asking for a character length at offset 0.
  return line.substr(0, line.empty() ? 0 : sjis::CharLength(line, 0));
}

}  // namespace

void SortByFirstCharacter(document::Document& document) {
  auto& lines = document.TextBuffer;
  const int count = document.LineCount;
  // string_view compares bytes as unsigned values, and a shorter prefix first.
  const auto inOrder = [&lines](int first, int second) {
    return FirstCharacter(lines[first]) <= FirstCharacter(lines[second]);
  };
  for (int gap = count / 2; gap > 0; gap /= 2) {
    for (int i = gap; i <= count - 1; ++i) {
      // Slots count from 1: with gap 2, i = 2 first compares slots 1 and 3.
      for (int j = i - gap + 1; j >= 1 && !inOrder(j, j + gap); j -= gap) {
        std::swap(lines[j], lines[j + gap]);
      }
    }
  }
}

void MoveLeadingEmptyLinesBehind(document::Document& document) {
  auto& lines = document.TextBuffer;
  const int count = document.LineCount;
  int empty = 0;
  while (empty < count && lines[empty + 1].empty()) ++empty;
  if (empty == 0 || empty == count) return;
  for (int i = 1; i <= count; ++i) {
    const int from = i + empty;
    lines[i] = from <= document::kLastSlot ? lines[from] : std::string();
  }
}

}  // namespace whole_text
