/*
 * Compares an editor window with the document text it claims to show and describes the first
 * mismatch in words. The window lines are grouped into runs that share a slot, and each run uses
 * up its slot's text from front to back: the head text first, then line by line, then the tail
 * text below the window. Neither the window nor the document is changed. RunEditor asks for the
 * check before each key is collected, so a mismatch stops a checking build before the next key can
 * store the window back into the document.
 */
#include "editor/window_invariants.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "sjis/sjis.h"

namespace editor {

namespace {

constexpr std::string_view kMark{document::kParagraphMark, 2};

// Also guards the TextBuffer lookups: a source of 0 or past the last slot is never used as an
// index.
bool BelongsToSlot(int source) { return source >= 1 && source <= document::kLastSlot; }

// Byte index of the first mark that starts on a character boundary, npos when there is none.
std::size_t FindMark(std::string_view text) {
  // Near the end substr yields fewer than two bytes, which cannot equal the mark, so no length
  // check is needed.
  for (std::size_t index = 0; index < text.size(); index = sjis::NextChar(text, index)) {
    if (text.substr(index, kMark.size()) == kMark) {
      return index;
    }
  }
  return std::string_view::npos;
}

std::string Quoted(std::string_view text) { return "\"" + sjis::ToUtf8(text) + "\""; }

std::string LineOfSlot(int line, int slot) {
  return "window line " + std::to_string(line) + " (slot " + std::to_string(slot) + ")";
}

// True when `shown` is `rest` followed by the mark: the paragraph ends on this line. The mark
// stands where the text ends, so a lone lead byte at the end of the text does not hide it.
bool EndsParagraph(std::string_view shown, std::string_view rest) {
  // The prefix test must come first: it proves that `shown` is at least as long as `rest`, without
  // which substr could throw.
  return shown.starts_with(rest) && shown.substr(rest.size(), kMark.size()) == kMark;
}

// Checks window lines first to last, which all show the paragraph in `slot`.
std::optional<std::string> FindParagraphViolation(const document::Document& document,
                                                  const EditorWindow& window, int first, int last) {
  const int slot = window.WindowLineSource[first];
  // `rest` is the part of the slot's text not yet matched; each verified piece is cut off its
  // front.
  std::string_view rest = document.TextBuffer[slot];
  if (first == 1) {
    if (window.TopPiece <= 1 && !window.HeadText.empty()) {
      return "HeadText " + Quoted(window.HeadText) + " is kept although TopPiece is " +
             std::to_string(window.TopPiece);
    }
    if (!rest.starts_with(window.HeadText)) {
      return "HeadText " + Quoted(window.HeadText) + " is not the start of slot " +
             std::to_string(slot) + " " + Quoted(rest);
    }
    // Removing more bytes than the view holds is undefined, so this relies on the prefix test
    // above.
    rest.remove_prefix(window.HeadText.size());
  }
  for (int line = first; line <= last; ++line) {
    const std::string_view shown = window.WindowLines[line];
    if (EndsParagraph(shown, rest)) {
      if (line != last) {
        return LineOfSlot(line, slot) + " carries the paragraph mark, yet window line " +
               std::to_string(line + 1) + " continues the paragraph";
      }
      // The text itself may hold the mark's character (a loaded file can): only what follows
      // the mark is searched.
      if (FindMark(shown.substr(rest.size() + kMark.size())) != std::string_view::npos) {
        return LineOfSlot(line, slot) + " carries the paragraph mark more than once";
      }
      // MarkColumn counts from 1: with "abc" left over, the mark starts at byte 4.
      if (const int markColumn = static_cast<int>(rest.size()) + 1;
          window.MarkColumn[line] != markColumn) {
        return LineOfSlot(line, slot) + " has its mark at byte " + std::to_string(markColumn) +
               ", but MarkColumn says " + std::to_string(window.MarkColumn[line]);
      }
      return std::nullopt;
    }
    // A mark inside the paragraph's own text passes, because the line then still matches the start
    // of `rest`.
    if (const std::size_t mark = FindMark(shown);
        mark != std::string_view::npos && !rest.starts_with(shown)) {
      return LineOfSlot(line, slot) + " holds " + Quoted(shown.substr(0, mark)) +
             " before the paragraph mark where the slot goes on with " + Quoted(rest);
    }
    if (window.MarkColumn[line] != 0) {
      return LineOfSlot(line, slot) + " carries no mark, but MarkColumn says " +
             std::to_string(window.MarkColumn[line]);
    }
    if (!rest.starts_with(shown)) {
      return LineOfSlot(line, slot) + " holds " + Quoted(shown) + " where the slot goes on with " +
             Quoted(rest);
    }
    rest.remove_prefix(shown.size());
  }
  if (last < kWindowLineCount) {
    return LineOfSlot(last, slot) + " is the paragraph's last line but carries no mark";
  }
  if (rest != window.TailText) {
    return "slot " + std::to_string(slot) + " goes on below the window with " + Quoted(rest) +
           " but TailText is " + Quoted(window.TailText);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FindInvariantViolation(const document::Document& document,
                                                  const EditorWindow& window) {
  const auto& sources = window.WindowLineSource;
  if (!BelongsToSlot(sources[1])) {
    return "window line 1 shows no slot (source " + std::to_string(sources[1]) + ")";
  }
  int line = 1;
  while (line <= kWindowLineCount && BelongsToSlot(sources[line])) {
    int last = line;
    while (last < kWindowLineCount && sources[last + 1] == sources[line]) {
      ++last;
    }
    if (auto violation = FindParagraphViolation(document, window, line, last)) {
      return violation;
    }
    const int next = last + 1;
    // Equal slots cannot meet here, as the run would have taken in the next line.
    if (next <= kWindowLineCount && BelongsToSlot(sources[next]) && sources[next] < sources[line]) {
      return "window line " + std::to_string(next) + " shows slot " +
             std::to_string(sources[next]) + " after slot " + std::to_string(sources[line]);
    }
    // The layout keeps adding paragraphs until the window is full, so a line without a slot can
    // only follow the last slot.
    if (next <= kWindowLineCount && !BelongsToSlot(sources[next]) &&
        sources[line] != document::kLastSlot) {
      return "window line " + std::to_string(next) + " belongs to no slot, yet slot " +
             std::to_string(sources[line]) + " is not the last slot";
    }
    line = next;
  }
  // When the runs fill the window, `line` is already 17 and nothing is left to check.
  for (; line <= kWindowLineCount; ++line) {
    if (BelongsToSlot(sources[line])) {
      return "window line " + std::to_string(line) + " shows slot " +
             std::to_string(sources[line]) + " after lines that belong to no slot";
    }
    // StoreWindow stops at the first line without a slot, so text left here would never reach the
    // document.
    if (!window.WindowLines[line].empty()) {
      return "window line " + std::to_string(line) + " belongs to no slot but holds " +
             Quoted(window.WindowLines[line]);
    }
    if (window.MarkColumn[line] != 0) {
      return "window line " + std::to_string(line) + " belongs to no slot, but MarkColumn says " +
             std::to_string(window.MarkColumn[line]);
    }
  }
  return std::nullopt;
}

void AssertWindowInvariants([[maybe_unused]] const document::Document& document,
                            [[maybe_unused]] const EditorWindow& window) {
#if defined(DONDON_CHECK_INVARIANTS) || !defined(NDEBUG)
  if (const auto violation = FindInvariantViolation(document, window)) {
    std::fprintf(stderr, "editor window out of step with the document: %s\n", violation->c_str());
    std::abort();
  }
#endif
}

}  // namespace editor
