/*
 * Drives the file-name question and the directory listing behind it with scripted keys on a fake
 * disk, then checks the screen rows, the returned name and the existing-file flag. Type queues
 * keys and Then queues a check between them, so nothing happens until RunUntilKeysRunOut starts
 * the entry; checks written after that call see the final screen. Running out of keys is a normal
 * end here and means the entry was still asking. One fixture walks a small disk with a
 * subdirectory, the other fills a root directory to test paging.
 */
#include "files/file_name_entry_screen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "files/directory_browser_screen.h"
#include "files/run_time_error.h"
#include "support/program_fixture.h"
#include "support/scripted_keyboard.h"

namespace {

using testing_support::kDown;
using testing_support::kEnter;
using testing_support::kEsc;
using testing_support::kUp;
using testing_support::Sjis;

// Two bytes in Shift-JIS, so it covers columns 3 and 4 and the entry names begin at column 5.
const std::string kMarker = "\x81\x9f";  // "◆"

class FileNameEntryTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    // The listing keeps this order instead of sorting: SAKU.TXT lands on row 4, MEMO.TXT on row 5
    // and SUB on row 6, and the tests count their down keys by it.
    disk.AddFile("a:\\SAKU.TXT", "x");
    disk.AddFile("a:\\MEMO.TXT", "y");
    disk.AddDirectory("a:\\SUB");
    disk.AddFile("a:\\SUB\\IN.TXT", "z");
  }
  // Enters a name with `existing` and the keys given; true when it returned.
  bool Enter(int existing, std::initializer_list<std::string> keys) {
    Type(keys);
    existingFile = existing;
    bool returned = false;
    // When the keys run out inside EnterFileName the lambda is left before the assignment, so
    // returned stays false.
    RunUntilKeysRunOut([&] {
      name = files::EnterFileName(program, existingFile);
      returned = true;
    });
    return returned;
  }
  // Empty before the first return and also after Esc leaves the question, so a test must look at
  // the result of Enter first.
  std::optional<std::string> name;
  // Goes in as 1 when an existing file is wanted and as 0 when a new name will do; a yes to the
  // new-file question turns 1 into 0.
  int existingFile = 1;
};

TEST_F(FileNameEntryTest, ADriveAloneListsItsRoot) {
  Type({"a:", kEnter});
  Then([&] { EXPECT_TRUE(files::ErrorHandlerArmed(program)); });  // while the browser works
  EXPECT_FALSE(Enter(1, {}));
  // The keys ran out with the listing open, so the handler must be disarmed on that way out too.
  EXPECT_FALSE(files::ErrorHandlerArmed(program));
  EXPECT_EQ(RowFrom(2, 5), "a:\\*.*");
  EXPECT_EQ(RowFrom(4, 5), "SAKU.TXT");
  EXPECT_EQ(RowFrom(5, 5), "MEMO.TXT");
  EXPECT_EQ(RowFrom(6, 5), "SUB");
  EXPECT_EQ(RowFrom(7, 5), "");
  EXPECT_EQ(RowFrom(4, 3), kMarker + "SAKU.TXT");
  EXPECT_EQ(RowFrom(14, 34), Sjis("作文のなまえ（a:のようにﾄﾞﾗｲﾌﾞを指定）"));
  EXPECT_EQ(RowFrom(15, 52), "? a:");
}

TEST_F(FileNameEntryTest, EnterPicksTheFileUnderTheMarker) {
  ASSERT_TRUE(Enter(1, {"a:", kEnter, kDown, kEnter}));
  EXPECT_EQ(name, "a:\\MEMO.TXT");
  EXPECT_EQ(existingFile, 1);
  EXPECT_FALSE(files::ErrorHandlerArmed(program));
}

TEST_F(FileNameEntryTest, TheExactNameListsOneEntry) {
  // The first Enter lists the one match, the second picks it; the name comes back in the disk's
  // spelling, not as typed.
  ASSERT_TRUE(Enter(1, {"a:\\saku.txt", kEnter, kEnter}));
  EXPECT_EQ(name, "a:\\SAKU.TXT");
}

TEST_F(FileNameEntryTest, DirectoriesAreEnteredAndLeft) {
  Type({"a:", kEnter, kDown, kDown, kEnter});
  Then([&] {
    EXPECT_EQ(RowFrom(2, 5), "a:\\SUB\\*.*");
    EXPECT_EQ(RowFrom(4, 5), ".");
    EXPECT_EQ(RowFrom(5, 5), "..");
    EXPECT_EQ(RowFrom(6, 5), "IN.TXT");
    EXPECT_EQ(RowFrom(7, 5), "");
  });
  // ".." lists the parent.
  EXPECT_FALSE(Enter(1, {kDown, kEnter}));
  EXPECT_EQ(RowFrom(2, 5), "a:\\*.*");
  EXPECT_EQ(RowFrom(4, 5), "SAKU.TXT");
  EXPECT_EQ(RowFrom(6, 5), "SUB");
}

TEST_F(FileNameEntryTest, EnterOnTheCurrentDirectoryDoesNothing) {
  EXPECT_FALSE(Enter(1, {"a:\\SUB\\", kEnter, kEnter}));
  EXPECT_EQ(RowFrom(2, 5), "a:\\SUB\\*.*");
  EXPECT_EQ(RowFrom(4, 3), kMarker + ".");
}

TEST_F(FileNameEntryTest, AFileInASubdirectoryGetsItsFullName) {
  ASSERT_TRUE(Enter(1, {"a:\\sub\\", kEnter, kDown, kDown, kEnter}));
  // The directory part stays as typed and only the last part is taken from the listing.
  EXPECT_EQ(name, "a:\\sub\\IN.TXT");
}

TEST_F(FileNameEntryTest, HiddenSystemAndVolumeEntriesNeverAppear) {
  disk.AddFile("a:\\HIDDEN.TXT", "", platform::kHidden | platform::kArchive);
  disk.AddFile("a:\\SYSTEM.SYS", "", platform::kSystem);
  disk.AddFile("a:\\LABEL", "", platform::kVolumeLabel);
  disk.AddFile("a:\\LOCKED.TXT", "", platform::kReadOnly | platform::kArchive);
  disk.AddDirectory("a:\\RODIR", platform::kReadOnly);
  EXPECT_FALSE(Enter(1, {"a:", kEnter}));
  // The three entries from SetUp fill rows 4 to 6, so the next visible ones must follow on rows 7
  // and 8 with no gap for the hidden, system and volume entries.
  EXPECT_EQ(RowSpan(7, 5, 17), "LOCKED.TXT");
  EXPECT_EQ(RowSpan(8, 5, 17), "RODIR");
  EXPECT_EQ(RowSpan(9, 5, 17), "");
}

TEST_F(FileNameEntryTest, ANameWithoutDriveIsAskedAgain) {
  EXPECT_FALSE(Enter(1, {"SAKU.TXT", kEnter}));
  EXPECT_EQ(RowFrom(2, 5), "");  // nothing was listed
  EXPECT_EQ(RowFrom(15, 52), "?");
}

TEST_F(FileNameEntryTest, AnUnknownNameAsksWhetherItIsNew) {
  EXPECT_FALSE(Enter(1, {"a:\\NEU.TXT", kEnter}));
  EXPECT_EQ(RowFrom(10, 38), Sjis("そういう作文ファイルはありません。"));
  EXPECT_EQ(RowFrom(11, 38), Sjis("あたらしい作文ファイルですか？ (y/n)"));
}

TEST_F(FileNameEntryTest, YesReturnsTheNewName) {
  ASSERT_TRUE(Enter(1, {"a:\\NEU.TXT", kEnter, "y"}));
  EXPECT_EQ(name, "a:\\NEU.TXT");
  EXPECT_EQ(existingFile, 0);
  EXPECT_FALSE(files::ErrorHandlerArmed(program));
}

TEST_F(FileNameEntryTest, NoAsksAgainWithTheQuestionStillShown) {
  EXPECT_FALSE(Enter(1, {"a:\\NEU.TXT", kEnter, "N"}));
  EXPECT_EQ(existingFile, 1);
  EXPECT_EQ(RowFrom(11, 38), Sjis("あたらしい作文ファイルですか？ (y/n)"));
  EXPECT_EQ(RowFrom(15, 52), "?");
  EXPECT_FALSE(files::ErrorHandlerArmed(program));
}

TEST_F(FileNameEntryTest, AWildcardIsNeverANewName) {
  // After the yes the entry asks again; from then on an unmatched name is taken at once.
  ASSERT_TRUE(Enter(1, {"a:\\*.DOC", kEnter, "y", "a:\\NEU.TXT", kEnter}));
  EXPECT_EQ(name, "a:\\NEU.TXT");
  EXPECT_EQ(existingFile, 0);
}

TEST_F(FileNameEntryTest, WithoutAnExistingFileWantedAnUnknownNameIsTakenAtOnce) {
  ASSERT_TRUE(Enter(0, {"a:\\NEU.TXT", kEnter}));
  EXPECT_EQ(name, "a:\\NEU.TXT");
  EXPECT_EQ(RowFrom(11, 38), "");
}

TEST_F(FileNameEntryTest, WithoutAnExistingFileWantedAKnownNameShowsTheBrowser) {
  ASSERT_TRUE(Enter(0, {"a:\\SAKU.TXT", kEnter, kEnter}));
  EXPECT_EQ(name, "a:\\SAKU.TXT");
}

TEST_F(FileNameEntryTest, EscClearsTheListAndAsksAgain) {
  EXPECT_FALSE(Enter(1, {"a:", kEnter, kEsc}));
  // Nothing of the listing is left anywhere, and the name box keeps its rows.
  for (int row = 1; row <= 13; ++row) EXPECT_EQ(Row(row), "") << row;
  EXPECT_EQ(RowFrom(14, 34), Sjis("作文のなまえ（a:のようにﾄﾞﾗｲﾌﾞを指定）"));
  EXPECT_EQ(RowFrom(15, 52), "?");
  // The frame stays drawn.
  EXPECT_EQ(screen.Pixel(screen.DrawingPage(), 12, 100), 1);
  EXPECT_EQ(screen.Pixel(screen.DrawingPage(), 14, 100), 3);
}

// Esc where the name is typed leaves the question; Esc in the browser goes back to the typing,
// and an answer that names no drive, the empty one too, is asked again.
TEST_F(FileNameEntryTest, EscAtTheNameLeavesTheQuestion) {
  // The first Esc closes the listing, the bare Enter and SAKU.TXT are each asked again, and the
  // last Esc drops the half-typed a:SA.
  ASSERT_TRUE(Enter(1, {"a:", kEnter, kEsc, kEnter, "SAKU.TXT", kEnter, "a:SA", kEsc}));
  EXPECT_EQ(name, std::nullopt);
  EXPECT_EQ(existingFile, 1);
  EXPECT_FALSE(files::ErrorHandlerArmed(program));
}

// The drive as the input method types it with its kana or full-width letters on.
TEST_F(FileNameEntryTest, AFullWidthDriveIsReadAsTheDrive) {
  EXPECT_FALSE(Enter(1, {Sjis("あ："), kEnter}));
  EXPECT_EQ(RowFrom(2, 5), "a:\\*.*");
  EXPECT_EQ(RowFrom(4, 5), "SAKU.TXT");
  EXPECT_EQ(RowFrom(15, 52), Sjis("? あ："));  // the answer stays as it was typed
  ASSERT_TRUE(Enter(1, {Sjis("ａ：") + "MEMO.TXT", kEnter, kEnter}));
  EXPECT_EQ(name, "a:\\MEMO.TXT");
}

TEST_F(FileNameEntryTest, AMissingDiskIsToldAndTheNameAskedAgain) {
  EXPECT_FALSE(Enter(1, {"b:", kEnter}));
  EXPECT_EQ(RowFrom(11, 30), Sjis("(+_+; フロッピーディスクをいれてね。"));
  EXPECT_NE(Row(17), "");  // the any-key prompt
}

TEST_F(FileNameEntryTest, AfterTheMissingDiskBothLinesAreErased) {
  Type({"b:", kEnter, " "});
  Then([&] {
    EXPECT_EQ(RowFrom(11, 30), "");
    EXPECT_EQ(Row(17), "");
    EXPECT_EQ(RowFrom(15, 52), "?");
    EXPECT_EQ(RowFrom(10, 38), "");  // no new-file question
  });
  // The missing disk spares one listing the question only: the next name is asked about.
  EXPECT_FALSE(Enter(1, {"a:\\NEU.TXT", kEnter}));
  EXPECT_EQ(RowFrom(11, 38), Sjis("あたらしい作文ファイルですか？ (y/n)"));
}

TEST_F(FileNameEntryTest, AMissingDirectoryFindsNothingAndAsks) {
  // A directory that does not exist counts as no match and not as an error, so the yes returns the
  // path although NODIR is not there.
  ASSERT_TRUE(Enter(1, {"a:\\NODIR\\NEU.TXT", kEnter, "y"}));
  EXPECT_EQ(name, "a:\\NODIR\\NEU.TXT");
}

// The browser with `count` entries named F000 ... in the root of drive A.
class PagingTest : public testing_support::ProgramTest {
 protected:
  // Also opens the listing, so the keys of a test start with the marker on entry 0 in row 4.
  void Fill(int count) {
    for (int i = 0; i < count; ++i) disk.AddFile("a:\\" + Entry(i), "");
    Type({"a:", kEnter});
  }
  void Press(const std::string& key, int times) {
    for (int i = 0; i < times; ++i) Type({key});
  }
  void Run() {
    RunUntilKeysRunOut([&] { name = files::EnterFileName(program, existingFile); });
  }
  static std::string Entry(int i) {
    char entry[16];
    std::snprintf(entry, sizeof entry, "F%03d", i);
    return entry;
  }
  // Searches the twelve list rows and gives 0 when none has the marker; a second marker fails the
  // test, which catches an old one left behind after a move.
  int MarkerRow() const {
    int found = 0;
    for (int row = 4; row <= 15; ++row) {
      if (RowSpan(row, 3, 4) == kMarker) {
        EXPECT_EQ(found, 0) << "two markers";
        found = row;
      }
    }
    return found;
  }
  // Checks the rows 4 to 15 show entries `first` on (blank past `last`).
  void ExpectPage(int first, int last) const {
    for (int row = 4; row <= 15; ++row) {
      // With first at 12, row 4 must show F012 and row 15 F023; a row past last must be blank.
      const int entry = first + row - 4;
      // The span stops at column 17 because the too-many-files message can stand on row 10 from
      // column 25.
      EXPECT_EQ(RowSpan(row, 5, 17), entry <= last ? Entry(entry) : "") << "row " << row;
    }
  }
  std::optional<std::string> name;
  int existingFile = 1;
};

TEST_F(PagingTest, ThirteenEntriesShowTheLastOneAloneOnItsPage) {
  Fill(13);
  Press(kDown, 11);
  Then([&] {
    EXPECT_EQ(MarkerRow(), 15);
    ExpectPage(0, 12);
  });
  Press(kDown, 1);
  Then([&] {
    EXPECT_EQ(MarkerRow(), 4);
    ExpectPage(12, 12);
    EXPECT_EQ(screen.BellCount(), 0);
  });
  // Down on the last entry rings the bell, and the next up still leads from entry 12 to entry 11,
  // so the ring moved nothing.
  Press(kDown, 1);
  Then([&] { EXPECT_EQ(screen.BellCount(), 1); });
  Press(kUp, 1);
  Then([&] {
    EXPECT_EQ(MarkerRow(), 15);
    ExpectPage(0, 12);
  });
  Press(kUp, 11);
  Then([&] { EXPECT_EQ(MarkerRow(), 4); });
  Press(kUp, 1);
  Then([&] { EXPECT_EQ(screen.BellCount(), 2); });
  Press(kDown, 12);
  Type({kEnter});
  Run();
  EXPECT_EQ(name, "a:\\" + Entry(12));
}

TEST_F(PagingTest, TwentyFourEntriesFillTwoPages) {
  Fill(24);
  Press(kDown, 12);
  Then([&] {
    EXPECT_EQ(MarkerRow(), 4);
    ExpectPage(12, 23);
  });
  Press(kDown, 11);
  Then([&] { EXPECT_EQ(MarkerRow(), 15); });
  Press(kDown, 1);
  Then([&] {
    EXPECT_EQ(screen.BellCount(), 1);
    EXPECT_EQ(MarkerRow(), 15);
  });
  // Up from the first row of the second page shows the first page again.
  Press(kUp, 12);
  // Eleven ups climb from row 15 to row 4, the twelfth goes back to entry 11, at the bottom of the
  // first page.
  Then([&] {
    EXPECT_EQ(MarkerRow(), 15);
    ExpectPage(0, 23);
  });
  Type({kEnter});
  Run();
  EXPECT_EQ(name, "a:\\" + Entry(11));
}

TEST_F(PagingTest, OnlyTheFirst149Of150EntriesAreListed) {
  Fill(150);
  Then([&] {
    EXPECT_EQ(RowFrom(10, 25), Sjis("D(^_^)D ファイルが多すぎてぜんぶは読めません．"));
    ExpectPage(0, 148);
  });
  // 144 entries are twelve full pages, so the marker opens the thirteenth, which holds entries 144
  // to 148.
  Press(kDown, 144);
  Then([&] {
    EXPECT_EQ(MarkerRow(), 4);
    ExpectPage(144, 148);
  });
  // Four downs reach entry 148 on row 8; the fifth has nowhere to go and rings the bell.
  Press(kDown, 5);
  Then([&] {
    EXPECT_EQ(MarkerRow(), 8);
    EXPECT_EQ(screen.BellCount(), 1);
  });
  Type({kEnter});
  Run();
  EXPECT_EQ(name, "a:\\" + Entry(148));
}

}  // namespace
