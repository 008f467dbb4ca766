/*
 * Checks how paragraphs are emptied, inserted and removed in a document's slot buffer. A test
 * fills a document, makes one call on it, and compares both LineCount and the slots with the
 * expected result, since the two have to change together. Paragraphs start at slot 1, so LineCount
 * is also the slot of the last paragraph, and slot 0 lies outside the text. Ordinary positions run
 * from case tables, while the ends of the buffer and refused calls have tests of their own.
 */
#include "document/document.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// A document whose slots 1 to `texts.size()` hold `texts`.
document::Document DocumentOf(const std::vector<std::string>& texts) {
  document::Document document;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    document.TextBuffer[i + 1] = texts[i];
  }
  // Has to match the slots just filled: the insert and remove calls take the end of the document
  // from LineCount, not from which slots hold text.
  document.LineCount = static_cast<int>(texts.size());
  return document;
}

// Slots 1 to `last`.
std::vector<std::string> Slots(const document::Document& document, int last) {
  // The + 1 on both ends skips slot 0 and makes `last` inclusive: with last = 2 the result is
  // slots 1 and 2.
  return {document.TextBuffer.begin() + 1, document.TextBuffer.begin() + last + 1};
}

TEST(ClearSlots, EmptiesExactlyTheRangeAndKeepsLineCount) {
  document::Document document = DocumentOf({"a", "b", "c", "d"});
  document.TextBuffer[0] = "zero";
  // Both ends of the range are inclusive and slot 0 may be part of it, so 0 to 2 empties three
  // slots and leaves "c" in slot 3.
  document::ClearSlots(document, 0, 2);
  EXPECT_EQ(document.TextBuffer[0], "");
  EXPECT_EQ(Slots(document, 4), (std::vector<std::string>{"", "", "c", "d"}));
  EXPECT_EQ(document.LineCount, 4);
}

TEST(ClearSlots, StaysInsideTheBuffer) {
  document::Document document;
  document.TextBuffer[document::kLastSlot] = "last";
  // Both ends lie outside the buffer. The call has to cut the range down to the buffer and still
  // empty the last slot.
  document::ClearSlots(document, -5, document::kLastSlot + 20);
  EXPECT_EQ(document.TextBuffer[document::kLastSlot], "");
}

struct InsertCase {
  const char* name;
  std::vector<std::string> before;
  int slot;
  std::vector<std::string> after;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name in
// failure messages in place of the struct's raw bytes.
void PrintTo(const InsertCase& c, std::ostream* out) { *out << c.name; }

class InsertParagraphTest : public testing::TestWithParam<InsertCase> {};

TEST_P(InsertParagraphTest, MovesTheLaterSlotsDown) {
  const InsertCase& c = GetParam();
  document::Document document = DocumentOf(c.before);
  ASSERT_TRUE(document::InsertParagraph(document, c.slot, "new"));
  EXPECT_EQ(document.LineCount, static_cast<int>(c.after.size()));
  EXPECT_EQ(Slots(document, document.LineCount), c.after);
  // The slot after the document has to stay empty, which shows that the shift left no second copy
  // of the last paragraph behind.
  EXPECT_EQ(document.TextBuffer[document.LineCount + 1], "");
}

// Inserting at a slot after the end stretches the document up to it: one paragraph and slot 4 give
// LineCount 4, with slots 2 and 3 as empty paragraphs.
INSTANTIATE_TEST_SUITE_P(
    Cases, InsertParagraphTest,
    testing::Values(
        InsertCase{"first", {"a", "b"}, 1, {"new", "a", "b"}},
        InsertCase{"middle", {"a", "b", "c"}, 2, {"a", "new", "b", "c"}},
        InsertCase{"after the last", {"a", "b"}, 3, {"a", "b", "new"}},
        InsertCase{"into an empty document", {}, 1, {"new"}},
        InsertCase{"past the end takes the slots between along", {"a"}, 4, {"a", "", "", "new"}}),
    [](const auto& info) {
      // GoogleTest accepts letters, digits and underscores in a parameter name, so the spaces of
      // the readable case names are replaced.
      std::string name = info.param.name;
      for (char& c : name) {
        if (c == ' ') c = '_';
      }
      return name;
    });

TEST(InsertParagraph, FillsTheLastSlot) {
  document::Document document;
  // One free slot is left, the tightest document that still takes an insertion. "end" moves from
  // the second-last slot to the last and must not be pushed out.
  document.LineCount = document::kLastSlot - 1;
  document.TextBuffer[document::kLastSlot - 1] = "end";
  ASSERT_TRUE(document::InsertParagraph(document, 1, "new"));
  EXPECT_EQ(document.LineCount, document::kLastSlot);
  EXPECT_EQ(document.TextBuffer[1], "new");
  EXPECT_EQ(document.TextBuffer[document::kLastSlot], "end");
}

TEST(InsertParagraph, IsRefusedWithoutAChangeWhenNoSlotIsLeftOrTheSlotIsOutside) {
  struct Refusal {
    int lineCount;
    int slot;
  };
  // A full buffer refuses every slot tried, at its start, at its end and past it. With room left,
  // slots 0, -1 and kLastSlot + 1 are still refused because they are no paragraph positions.
  for (const Refusal refusal :
       {Refusal{document::kLastSlot, 1}, Refusal{document::kLastSlot, document::kLastSlot},
        Refusal{document::kLastSlot, document::kLastSlot + 1}, Refusal{3, 0}, Refusal{3, -1},
        Refusal{3, document::kLastSlot + 1}}) {
    document::Document document;
    document.LineCount = refusal.lineCount;
    for (int slot = 0; slot <= document::kLastSlot; ++slot) {
      // Each slot holds its own number, so a shift by even one slot makes the comparison with the
      // copy fail.
      document.TextBuffer[slot] = std::to_string(slot);
    }
    const document::Document before = document;
    EXPECT_FALSE(document::InsertParagraph(document, refusal.slot, "new")) << refusal.slot;
    EXPECT_EQ(document.LineCount, before.LineCount);
    EXPECT_EQ(document.TextBuffer, before.TextBuffer) << refusal.slot;
  }
}

struct RemoveCase {
  const char* name;
  std::vector<std::string> before;
  int slot;
  // Has as many entries as `before`: the last one is the slot vacated by the move, which must be
  // empty.
  std::vector<std::string> after;
};

void PrintTo(const RemoveCase& c, std::ostream* out) { *out << c.name; }

class RemoveParagraphTest : public testing::TestWithParam<RemoveCase> {};

TEST_P(RemoveParagraphTest, MovesTheLaterSlotsUpAndEmptiesTheVacatedOne) {
  const RemoveCase& c = GetParam();
  document::Document document = DocumentOf(c.before);
  // Text just past the document acts as a guard. A removal that shifts one slot too many would
  // pull it into the vacated slot.
  document.TextBuffer[c.before.size() + 1] = "after the document";
  document::RemoveParagraph(document, c.slot);
  EXPECT_EQ(document.LineCount, static_cast<int>(c.before.size()) - 1);
  EXPECT_EQ(Slots(document, static_cast<int>(c.before.size())), c.after)
      << "the vacated slot is empty";
  EXPECT_EQ(document.TextBuffer[c.before.size() + 1], "after the document");
}

INSTANTIATE_TEST_SUITE_P(Cases, RemoveParagraphTest,
                         testing::Values(RemoveCase{"first", {"a", "b", "c"}, 1, {"b", "c", ""}},
                                         RemoveCase{"middle", {"a", "b", "c"}, 2, {"a", "c", ""}},
                                         RemoveCase{"last", {"a", "b", "c"}, 3, {"a", "b", ""}},
                                         RemoveCase{"only", {"a"}, 1, {""}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RemoveParagraph, ChangesNothingOutsideTheDocument) {
  for (const int slot : {0, -1, 4, 5, document::kLastSlot, document::kLastSlot + 1}) {
    document::Document document = DocumentOf({"a", "b", "c"});
    // Slot 4 holds text although LineCount is 3. Removing slot 4 must leave that text alone,
    // because LineCount decides what belongs to the document.
    document.TextBuffer[4] = "typed after the end";
    const document::Document before = document;
    document::RemoveParagraph(document, slot);
    EXPECT_EQ(document.LineCount, 3) << slot;
    EXPECT_EQ(document.TextBuffer, before.TextBuffer) << slot;
  }
}

TEST(RemoveParagraph, AtTheLastSlotOfAFullBuffer) {
  document::Document document;
  document.LineCount = document::kLastSlot;
  document.TextBuffer[document::kLastSlot - 1] = "before";
  document.TextBuffer[document::kLastSlot] = "last";
  // With the buffer full there is no slot after the last one to copy from, so the move has to stop
  // at kLastSlot and then empty it.
  document::RemoveParagraph(document, document::kLastSlot - 1);
  EXPECT_EQ(document.LineCount, document::kLastSlot - 1);
  EXPECT_EQ(document.TextBuffer[document::kLastSlot - 1], "last");
  EXPECT_EQ(document.TextBuffer[document::kLastSlot], "");
}

}  // namespace
