// The whole-text operations and the analyses on any text, each checked against what it must do
// worked out simply here, then their screens driven by any keys: the document keeps within its
// slots, and what only reads the text leaves it as it was.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/kanji_usage.h"
#include "analysis/kanji_usage_screen.h"
#include "analysis/paragraph_counts.h"
#include "analysis/paragraph_counts_screen.h"
#include "analysis/sentence_endings.h"
#include "analysis/sentence_endings_screen.h"
#include "commands/printing_screen.h"
#include "commands/word_occurrences.h"
#include "commands/word_occurrences_screen.h"
#include "editor/editor_window.h"
#include "fresh_ports.h"
#include "fuzz_input.h"
#include "sjis/sjis.h"
#include "support/text_changes.h"
#include "whole_text/paragraph_sort.h"
#include "whole_text/sentence_split.h"
#include "whole_text/special_menu_screen.h"
#include "whole_text/word_listing.h"
#include "whole_text/word_replacement.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "whole text: %s\n", what);
  std::abort();
}

// Slot 0 is left out because text starts at slot 1. The result is a copy, so it still shows the
// old text after an operation has changed the document; the checks that compare before and after
// rely on that.
std::vector<std::string> Lines(const document::Document& document) {
  return {document.TextBuffer.begin() + 1, document.TextBuffer.begin() + 1 + document.LineCount};
}

// The views point into the bytes behind `line`, which must outlive the result; a temporary string
// passed here would leave them dangling.
std::vector<std::string_view> Characters(std::string_view line) {
  std::vector<std::string_view> characters;
  for (std::size_t i = 0; i < line.size(); i = sjis::NextChar(line, i)) {
    characters.push_back(sjis::CharAt(line, i));
  }
  return characters;
}

bool IsSentenceEnd(std::string_view c) {
  return c == "\x81\x42" || c == "\x81\x44" || c == "\x81\x48" || c == "\x81\x49";
}
bool IsClosingBracket(std::string_view c) {
  return c == "\x81\x76" || c == "\x81\x6e" || c == "\x81\x6a";  // 」 ］ ）
}

// The other checks read the text through Lines(), which stops at LineCount, so text left in a
// later slot would escape them; the loop here finds it.
void CheckDocument(const document::Document& document) {
  if (document.LineCount < 0 || document.LineCount > document::kLastSlot) Fail("LineCount out");
  if (!document.TextBuffer[0].empty()) Fail("slot 0 holds text");
  for (int slot = document.LineCount + 1; slot <= document::kLastSlot; ++slot) {
    if (!document.TextBuffer[slot].empty()) Fail("text after LineCount");
  }
}

// The expected text is worked out first, since ReplaceEverywhere changes the document in place.
// The scan runs left to right and does not search what it has put in: "aa" to "b" turns "aaa" into
// "ba", because after the first match only one byte is left.
void CheckReplace(document::Document& document, const std::string& oldWord,
                  const std::string& newWord) {
  std::vector<std::string> expected = Lines(document);
  // An empty word would match everywhere without moving i, and the loop would not end; the text is
  // expected to stay as it was.
  if (!oldWord.empty()) {
    for (std::string& line : expected) {
      std::string replaced;
      for (std::size_t i = 0; i < line.size();) {
        if (line.compare(i, oldWord.size(), oldWord) == 0) {
          replaced += newWord;
          i += oldWord.size();
        } else {
          // Moving on by whole characters keeps a match from starting at the second byte of one.
          const std::size_t next = sjis::NextChar(line, i);
          replaced.append(line, i, next - i);
          i = next;
        }
      }
      line = replaced;
    }
  }
  whole_text::ReplaceEverywhere(document, oldWord, newWord);
  if (Lines(document) != expected) Fail("replacing");
}

// Only the order by first character is required. Lines that share one may come in any order,
// because the comparison with `before` sorts both sides fully and so finds only lost, added or
// altered lines.
void CheckSort(document::Document& document) {
  std::vector<std::string> before = Lines(document);
  whole_text::SortByFirstCharacter(document);
  std::vector<std::string> sorted = Lines(document);
  // An empty line gives an empty string, which is less than any line's first character, so empty
  // lines have to come first; CharLength is not asked about a line without bytes.
  const auto first = [](const std::string& line) {
    return line.substr(0, line.empty() ? 0 : sjis::CharLength(line, 0));
  };
  for (std::size_t i = 1; i < sorted.size(); ++i) {
    if (first(sorted[i - 1]) > first(sorted[i])) Fail("not sorted by the first character");
  }
  std::sort(before.begin(), before.end());
  std::vector<std::string> same = sorted;
  std::sort(same.begin(), same.end());
  if (same != before) Fail("sorting lost or made lines");

  // The number of empty lines in front: for "", "", "a", "b" it is 2, and the rotation expects
  // "a", "b", "", "". If all lines are empty it equals their number and nothing moves.
  const auto leading = static_cast<std::size_t>(
      std::find_if(sorted.begin(), sorted.end(), [](const auto& l) { return !l.empty(); }) -
      sorted.begin());
  std::vector<std::string> expected = sorted;
  if (leading < sorted.size()) {
    std::rotate(expected.begin(), expected.begin() + static_cast<long>(leading), expected.end());
  }
  whole_text::MoveLeadingEmptyLinesBehind(document);
  if (Lines(document) != expected) Fail("the leading empty lines are not behind the text");
}

void CheckSplit(document::Document& document) {
  const std::vector<std::string> before = Lines(document);
  int cuts = 0;
  for (const std::string& line : before) {
    const auto characters = Characters(line);
    for (std::size_t i = 0; i < characters.size(); ++i) {
      if (!IsSentenceEnd(characters[i])) continue;
      // One closing bracket right after the mark stays with its sentence, and a mark that ends the
      // line needs no cut. In "A。」B。" the first mark takes "」" along and cuts before B, the last
      // makes no cut: one cut, two lines.
      if (i + 1 < characters.size() && IsClosingBracket(characters[i + 1])) ++i;
      cuts += i + 1 < characters.size();
    }
  }
  const int lineCount = document.LineCount;
  const bool whole = whole_text::SplitAtSentenceEnds(document);
  const std::vector<std::string> after = Lines(document);
  // Joined without separators, the lines must be the same before and after, since a split may only
  // move line boundaries.
  if (std::accumulate(after.begin(), after.end(), std::string()) !=
      std::accumulate(before.begin(), before.end(), std::string())) {
    Fail("splitting added or removed bytes");
  }
  // Each cut takes one more slot. From kLastSlot - 2 lines, two cuts just fit and must give true;
  // three must give false and leave LineCount at kLastSlot.
  if (whole != (lineCount + cuts <= document::kLastSlot))
    Fail("the split stopped, or did not, wrongly");
  if (whole && document.LineCount != lineCount + cuts) Fail("not one line per cut");
  if (!whole && document.LineCount != document::kLastSlot) Fail("a stopped split left slots free");
}

void CheckAnalyses(const document::Document& document, std::string_view word) {
  long long ends = 0;
  long long paragraphs = 0;
  for (const std::string& line : Lines(document)) {
    const auto characters = Characters(line);
    // Every mark adds to `ends`, but a line adds at most one to `paragraphs`, and only for "。" or
    // "．": "A？B。C。" gives 3 ends and 1 paragraph.
    ends += std::count_if(characters.begin(), characters.end(), IsSentenceEnd);
    paragraphs += std::any_of(characters.begin(), characters.end(), [](std::string_view c) {
      return c == "\x81\x42" || c == "\x81\x44";
    });
  }
  const analysis::KanjiUsage usage = analysis::CountKanjiUsage(document);
  if (usage.M != std::accumulate(usage.C.begin(), usage.C.end(), 0LL) || usage.M > usage.N) {
    Fail("the kanji counts do not add up");
  }
  // The share is in hundredths of a percent, so 10000 is the whole text; 1 kanji among 3
  // characters gives 10000 / 3 = 3333.
  if (usage.shareHundredths < 0 || usage.shareHundredths > 10000) Fail("the kanji share");
  const analysis::ParagraphStatistics statistics = analysis::CountParagraphs(document);
  if (static_cast<long long>(statistics.paragraphs.size()) != paragraphs) Fail("paragraphs");
  if (statistics.unindented > paragraphs) Fail("more unindented paragraphs than paragraphs");
  if (analysis::BuildParagraphReport(statistics).size() != statistics.paragraphs.size() + 2) {
    Fail("the report has not one line per paragraph");
  }
  const analysis::SentenceEndings endings = analysis::CountSentenceEndings(document);
  if (std::accumulate(endings.counts.begin(), endings.counts.end(), 0LL) != ends) {
    Fail("not every sentence end is counted once");
  }
  if (commands::CountOccurrences(document, word) < 0) Fail("a negative count");
  const auto listing =
      whole_text::WordListingLines(document, word, "a:\\SAKU.TXT", platform::Date{1992, 4, 1});
  if (listing.empty()) Fail("a listing without lines");
}

// One of the screens that work on the whole text, driven by the keys left in the input.
void RunScreen(program::Program& program, FuzzedDataProvider& data,
               testing_support::ScriptedKeyboard& keys) {
  const int screen = data.ConsumeIntegralInRange(0, 5);
  for (int count = 0; count < 300 && data.remaining_bytes() > 0; ++count) {
    keys.Push(fuzzing::KeyRead(data));
  }
  const document::Document before = program.document;
  editor::EditorWindow window;
  // A screen either returns or runs out of scripted keys, which arrives as InputClosed. Both are
  // normal ends, and the checks after the catch must hold even for a screen left halfway.
  try {
    switch (screen) {
      case 0:
        whole_text::RunSpecialMenu(program, window);
        break;
      case 1:
        analysis::RunKanjiAnalysis(program);
        break;
      case 2:
        analysis::RunParagraphStatistics(program);
        break;
      case 3:
        analysis::RunSentenceEndingCheck(program);
        break;
      case 4:
        commands::CountWord(program, window.SearchWord);
        break;
      default:
        commands::RunPrintCommand(program, window);
        break;
    }
  } catch (const platform::InputClosed&) {
  }
  CheckDocument(program.document);
  // Screen 0, the special menu, is the one that may change the text; the others are compared with
  // the copy taken before they ran.
  if (screen > 0 && Lines(program.document) != Lines(before))
    Fail("a screen that reads changed the text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  fuzzing::Ports& ports = fuzzing::NewPorts();
  program::Program program(ports.screen, ports.keyboard, ports.disk, ports.printer, ports.clock);
  program.FileName = "a:\\SAKU.TXT";
  // One draw in sixteen gives 900 lines or more of short text, which brings the split close to the
  // last slot; otherwise there are at most 40 lines, with longer text.
  const bool full = data.ConsumeIntegralInRange(0, 15) == 0;
  const int lines = full ? data.ConsumeIntegralInRange(900, document::kLastSlot)
                         : data.ConsumeIntegralInRange(0, 40);
  for (int slot = 1; slot <= lines; ++slot) {
    program.document.TextBuffer[slot] = fuzzing::Text(data, full                 ? 3
                                                            : data.ConsumeBool() ? 200
                                                                                 : 20);
  }
  program.document.LineCount = lines;

  switch (data.ConsumeIntegralInRange(0, 4)) {
    case 0: {
      // Drawn in its own statement: as two arguments of one call, the words would be taken from
      // the input in an unspecified order, and the same input could mean different cases under
      // different compilers.
      const std::string oldWord = fuzzing::Word(data, 3);
      CheckReplace(program.document, oldWord, fuzzing::Word(data, 3));
      break;
    }
    case 1:
      CheckSort(program.document);
      break;
    case 2:
      CheckSplit(program.document);
      break;
    case 3:
      CheckAnalyses(program.document, fuzzing::Word(data, 2));
      break;
    default:
      RunScreen(program, data, ports.keyboard);
      break;
  }
  CheckDocument(program.document);
  return 0;
}
