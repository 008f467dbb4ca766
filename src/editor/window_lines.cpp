#include "editor/window_lines.h"

#include <algorithm>
#include <array>
#include <utility>

#include "sjis/sjis.h"

namespace editor {

namespace {

constexpr std::string_view kMark{document::kParagraphMark, 2};
// A short paragraph's line holds at most this many bytes: its text, the mark and spaces.
constexpr std::size_t kShortLineBytes = 81;

// 。、，．）」］』: none of them may begin a line that continues a paragraph.
constexpr std::array<std::string_view, 8> kClosingMarks = {
    "\x81\x42", "\x81\x41", "\x81\x43", "\x81\x44", "\x81\x6a", "\x81\x76", "\x81\x6e", "\x81\x78"};

bool IsClosingMark(std::string_view character) {
  return std::find(kClosingMarks.begin(), kClosingMarks.end(), character) != kClosingMarks.end();
}

void SetLine(EditorWindow& window, int line, int slot, std::string text, int markColumn) {
  window.WindowLines[line] = std::move(text);
  window.WindowLineSource[line] = slot;
  window.MarkColumn[line] = markColumn;
}

// The last line of a paragraph: its text, the mark, then spaces to the line width.
void SetLastLine(EditorWindow& window, int line, int slot, std::string_view text,
                 std::size_t spaces) {
  std::string shown(text);
  shown += kMark;
  shown.append(spaces, ' ');
  SetLine(window, line, slot, std::move(shown), static_cast<int>(text.size()) + 1);
}

// Lays out one paragraph from window line `line` on; returns the first line after it.
int LayOutParagraph(EditorWindow& window, int slot, std::string_view text, int line) {
  const auto width = static_cast<std::size_t>(window.LineWidth);
  if (text.size() < width) {
    SetLastLine(window, line, slot, text, width);
    window.WindowLines[line].resize(std::min(window.WindowLines[line].size(), kShortLineBytes));
    return line + 1;
  }
  const int pieces = PieceCount(text, window.LineWidth);
  std::string_view rest = text;
  for (int piece = 1; piece <= pieces; ++piece) {
    if (line > kWindowLineCount) {
      window.TailText = rest;
      break;
    }
    if (piece == pieces) {
      SetLastLine(window, line++, slot, rest, width - rest.size());
      break;
    }
    const std::string_view cut = rest.substr(0, PieceLength(rest, window.LineWidth));
    if (line == 1 && piece < window.TopPiece) {
      SetLine(window, 0, slot, std::string(cut), 0);
      window.HeadText += cut;
    } else {
      SetLine(window, line++, slot, std::string(cut), 0);
    }
    rest.remove_prefix(cut.size());
  }
  return line;
}

}  // namespace

int PieceCount(std::string_view text, int lineWidth) {
  return static_cast<int>((text.size() + lineWidth - 1) / lineWidth);
}

// Every line of the window is cut here on every key, so instead of a walk over the line's
// characters it looks back from the width: the byte before the lead bytes that run up to it
// ends a character (it is a character of its own or a second byte), and from there the lead
// bytes pair off, so an odd run leaves a second byte at the width.
std::size_t PieceLength(std::string_view rest, int lineWidth) {
  if (lineWidth <= 0) return 0;
  const auto width = static_cast<std::size_t>(lineWidth);
  if (rest.size() <= width) return rest.size();
  std::size_t leads = 0;
  while (leads < width && sjis::IsLeadByte(static_cast<unsigned char>(rest[width - 1 - leads]))) {
    ++leads;
  }
  return width + leads % 2;
}

void LayoutWindow(const document::Document& document, EditorWindow& window) {
  int slot = window.WindowLineSource[1];
  window.WindowLineSource[0] = slot - 1;
  window.HeadText.clear();
  int line = 1;
  for (; line <= kWindowLineCount && slot <= document::kLastSlot; ++slot) {
    line = LayOutParagraph(window, slot, document.TextBuffer[slot], line);
  }
  if (line <= kWindowLineCount) {
    // The last slot is shown: the lines below it are empty and show no slot.
    for (; line <= kWindowLineCount; ++line) SetLine(window, line, kNoSlot, "", 0);
    return;
  }
  ApplyLineStartRule(window);
}

void ApplyLineStartRule(EditorWindow& window) {
  for (int line = 1; line <= kWindowLineCount; ++line) {
    const int above = line - 1;
    if (window.WindowLineSource[above] != window.WindowLineSource[line] ||
        window.MarkColumn[above] > 0) {
      continue;
    }
    const std::string_view text = WindowLineText(window, line);
    if (text.empty()) continue;
    const std::string first(sjis::CharAt(text, 0));
    if (!IsClosingMark(first)) continue;
    window.WindowLines[above] += first;
    if (above == 0) window.HeadText += first;
    window.WindowLines[line].erase(0, first.size());
    if (window.MarkColumn[line] > 0) window.MarkColumn[line] -= static_cast<int>(first.size());
  }
}

void StoreWindow(document::Document& document, EditorWindow& window) {
  std::string text = window.HeadText;
  for (int line = 1; line <= kWindowLineCount; ++line) {
    const int slot = window.WindowLineSource[line];
    if (!BelongsToSlot(slot)) break;
    text += WindowLineText(window, line);
    if (window.MarkColumn[line] > 0) {
      PutParagraph(document, slot, std::exchange(text, {}));
    } else if (line == kWindowLineCount) {
      PutParagraph(document, slot, text + window.TailText);
    }
  }
}

void PutParagraph(document::Document& document, int slot, std::string text) {
  if (slot > document.LineCount && !text.empty()) document.LineCount = slot;
  document.TextBuffer[slot] = std::move(text);
}

}  // namespace editor
