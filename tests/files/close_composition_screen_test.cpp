#include "files/close_composition_screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "files/composition_format.h"
#include "files/composition_origin.h"
#include "support/program_fixture.h"
#include "support/scripted_keyboard.h"

namespace {

using testing_support::kEnter;
using testing_support::kEsc;
using testing_support::Sjis;

class CloseCompositionTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    disk.AddFile("a:\\SAKU.TXT", "old\r\n\x1a");
    program.FileName = "a:\\SAKU.TXT";
    // Origin is taken from the file on the disk, so the file has to be added first.
    program.Origin = files::OriginOf(disk, program.FileName, "old\r\n\x1a", false);
    // Slot 2 is empty but counts, which is why a save gives "new", a blank line and the closing
    // 0x1A byte.
    program.document.LineCount = 2;
    program.document.TextBuffer[1] = "new";
  }
  bool Close(std::initializer_list<std::string> keys) {
    Type(keys);
    // Cleared so that a result from an earlier call in the same test is not taken for this one's.
    closing.reset();
    RunUntilKeysRunOut([&] { closing = files::CloseComposition(program); });
    // False means that the keys ran out while the dialogue was still waiting.
    return closing.has_value();
  }
  int ColourAt(int row, int column) const { return screen.Cell(row, column).colour; }
  void ExpectDialogue() const {
    EXPECT_EQ(screen.Mode(), 0);
    EXPECT_EQ(screen.ColourSwitch(), 3);
    EXPECT_EQ(screen.DrawingPage(), 1);
    EXPECT_EQ(screen.ShownPage(), 1);
    EXPECT_EQ(RowFrom(2, 30), "    ?");
    EXPECT_EQ(RowFrom(3, 30), Sjis(" D(^_^)D  作文をおわります。"));
    EXPECT_EQ(RowFrom(4, 30), Sjis("          きろくしますか ？"));
    // This row is read only up to column 55 because the two-byte sign checked further down stands
    // in columns 56 and 57.
    EXPECT_EQ(RowSpan(7, 25, 55), Sjis("   き  ろ  く  す  る ･･･ 1"));
    EXPECT_EQ(RowFrom(8, 25), Sjis("   名  前 を か え る ･･･ 2"));
    EXPECT_EQ(RowFrom(9, 25), Sjis("   す      て      る ･･･ 3"));
    EXPECT_EQ(RowFrom(10, 25), Sjis("   も      ど      る ･･･ 4"));
    // The two choices that save have colour 1, and the two that do not have colour 4.
    EXPECT_EQ(ColourAt(7, 28), 1);
    EXPECT_EQ(ColourAt(8, 28), 1);
    EXPECT_EQ(ColourAt(9, 28), 4);
    EXPECT_EQ(ColourAt(10, 28), 4);
    EXPECT_EQ(RowSpan(7, 56, 57), "\x81\x9f");
    EXPECT_EQ(screen.Pixel(1, 180, 50), 5);    // the outlined box
    EXPECT_EQ(screen.Pixel(1, 300, 150), 6);   // the panel
    EXPECT_EQ(screen.Pixel(1, 485, 222), 14);  // its shadow
    EXPECT_EQ(screen.Pixel(0, 300, 150), 0);   // the editor's page is left alone
  }
  std::optional<files::Closing> closing;
};

TEST_F(CloseCompositionTest, ShowsTheFourChoices) {
  Then([&] { ExpectDialogue(); });
  // With no key to answer it, the dialogue never returns a choice.
  EXPECT_FALSE(Close({}));
}

TEST_F(CloseCompositionTest, OneSavesAndEndsTheRun) {
  ASSERT_TRUE(Close({"1"}));
  EXPECT_EQ(closing, files::Closing::kEndRun);
  // The two slots are written as two lines, replacing the old text.
  EXPECT_EQ(*disk.File("a:\\SAKU.TXT"), "new\r\n\r\n\x1a");
  EXPECT_EQ(screen.Colour(), 7);
}

TEST_F(CloseCompositionTest, ThreeEndsWithoutSaving) {
  ASSERT_TRUE(Close({"3"}));
  EXPECT_EQ(closing, files::Closing::kEndRun);
  EXPECT_EQ(*disk.File("a:\\SAKU.TXT"), "old\r\n\x1a");
}

TEST_F(CloseCompositionTest, FourAndEscGoBackUnchanged) {
  for (const auto& keys : {std::initializer_list<std::string>{"4"}, {kEsc, kEnter}}) {
    ASSERT_TRUE(Close(keys));
    EXPECT_EQ(closing, files::Closing::kBackToComposition);
    // The document holds "new" all along, so the old bytes on the disk prove that nothing was
    // saved.
    EXPECT_EQ(*disk.File("a:\\SAKU.TXT"), "old\r\n\x1a");
    EXPECT_EQ(Row(2), "");  // the screen is cleared for the editor's restart
  }
}

TEST_F(CloseCompositionTest, TwoSavesUnderANewNameAndGoesOn) {
  Type({"2"});
  // Queued after the 2 and before the name that Close adds, so it sees the prompt while the old
  // name is still in force.
  Then([&] { EXPECT_EQ(RowFrom(18, 33), Sjis("（いまのなまえ　　 a:\\SAKU.TXT ）")); });
  ASSERT_TRUE(Close({"a:\\NEU.TXT", kEnter}));
  EXPECT_EQ(closing, files::Closing::kBackToComposition);
  EXPECT_EQ(program.FileName, "a:\\NEU.TXT");
  EXPECT_EQ(*disk.File("a:\\NEU.TXT"), "new\r\n\r\n\x1a");
  EXPECT_EQ(*disk.File("a:\\SAKU.TXT"), "old\r\n\x1a");

  // Choice 1 afterwards saves under the new name.
  program.document.TextBuffer[1] = "newer";
  // No name is given here, so the save would not finish if only FileName had changed: Origin has
  // to describe the new file as well.
  ASSERT_TRUE(Close({"1"}));
  EXPECT_EQ(*disk.File("a:\\NEU.TXT"), "newer\r\n\r\n\x1a");
  EXPECT_EQ(*disk.File("a:\\SAKU.TXT"), "old\r\n\x1a");
}

TEST_F(CloseCompositionTest, TwoOntoAFilePickedInTheBrowserReplacesIt) {
  disk.AddFile("a:\\OTHER.TXT", "other\r\n\x1a");
  // Naming a file that exists takes a second Enter, where the free name above took one.
  ASSERT_TRUE(Close({"2", "a:\\OTHER.TXT", kEnter, kEnter}));
  EXPECT_EQ(program.FileName, "a:\\OTHER.TXT");
  EXPECT_EQ(*disk.File("a:\\OTHER.TXT"), "new\r\n\r\n\x1a");
}

TEST_F(CloseCompositionTest, AFailedSaveIsToldAndTheDialogueComesBack) {
  struct Case {
    int code;
    const char* reason;
  };
  const Case cases[] = {
      {platform::kDiskFull, "ディスクがいっぱいです。"},
      {platform::kWriteProtected, "かきこみができないディスクです。"},
      {platform::kDiskNotReady, "フロッピーディスクをいれてね。"},
      {platform::kPathNotFound, "ファイルの名前がへんだぞ！"},
  };
  // The rounds share one fixture. This works because a failed save leaves the file, the document
  // and the name as they were, which the last checks of each round confirm.
  for (const Case& c : cases) {
    // The save, after the looks for its file and at it (its bytes, its stamp).
    disk.FailOperation(4, c.code);
    Type({"1"});
    Then([&] {
      EXPECT_EQ(RowFrom(9, 25), Sjis("P(+_+)P きろくできませんでした。"));
      EXPECT_EQ(RowFrom(11, 33), Sjis(c.reason));
      EXPECT_EQ(RowFrom(12, 33), Sjis("作文はきえていません。"));
      EXPECT_NE(Row(17), "");  // the any-key prompt
    });
    // The message waits for a key, and the space lets the dialogue come back.
    Type({" "});
    Then([&] { ExpectDialogue(); });
    ASSERT_TRUE(Close({"4"}));
    EXPECT_EQ(closing, files::Closing::kBackToComposition);
    EXPECT_EQ(*disk.File("a:\\SAKU.TXT"), "old\r\n\x1a");
    EXPECT_EQ(program.document.TextBuffer[1], "new");
    EXPECT_EQ(program.FileName, "a:\\SAKU.TXT");  // the restart opens the same composition
  }
}

TEST_F(CloseCompositionTest, ANewNameInAMissingDirectoryKeepsTheOldName) {
  // The directory does not exist, so the save fails without a failure being set up on the disk.
  Type({"2", "a:\\NODIR\\NEU.TXT", kEnter});
  Then([&] { EXPECT_EQ(RowFrom(9, 25), Sjis("P(+_+)P きろくできませんでした。")); });
  Type({" "});
  Then([&] { ExpectDialogue(); });
  // Choice 1 goes straight to the old file, so the failed attempt has changed neither FileName nor
  // Origin.
  ASSERT_TRUE(Close({"1"}));
  EXPECT_EQ(program.FileName, "a:\\SAKU.TXT");
  EXPECT_EQ(*disk.File("a:\\SAKU.TXT"), "new\r\n\r\n\x1a");
  EXPECT_EQ(closing, files::Closing::kEndRun);
}

// Choice 1 replaces only the file this composition came from, as it was (the same file, time,
// size and bytes): otherwise it says why and asks a name as choice 2 does, and both files stay;
// saved under the new name, the run ends as choice 1 ends it.
TEST_F(CloseCompositionTest, OneAsksANameWhereItWouldReplaceAnotherFile) {
  struct Case {
    const char* what;
    std::function<void(program::Program&, testing_support::FakeDisk&)> arrange;
    const char* why;
  };
  const Case cases[] = {
      {"a new composition of an existing file's name",
       [](program::Program& p, testing_support::FakeDisk&) { p.Origin.reset(); },
       "P(+_+)P おなじなまえのファイルがもうあるよ。"},
      {"a file read from another name",
       [](program::Program& p, testing_support::FakeDisk& d) {
         d.AddFile("a:\\OTHER.TXT", "old\r\n\x1a");
         p.Origin = files::OriginOf(d, "a:\\OTHER.TXT", "old\r\n\x1a", false);
       },
       "P(+_+)P おなじなまえのファイルがもうあるよ。"},
      {"its file changed by another window",
       [](program::Program&, testing_support::FakeDisk& d) {
         d.AddFile("a:\\SAKU.TXT", "theirs\r\n\x1a");
       },
       "P(+_+)P ほかでこのファイルがかきかえられたよ。"},
      {"its file written again with the same bytes: only its time tells",
       [](program::Program&, testing_support::FakeDisk& d) {
         d.AddFile("a:\\SAKU.TXT", "old\r\n\x1a");
       },
       "P(+_+)P ほかでこのファイルがかきかえられたよ。"},
      {"its file replaced whole by another of the same bytes",
       [](program::Program&, testing_support::FakeDisk& d) {
         d.WriteFile("a:\\SAKU.TXT", "old\r\n\x1a", platform::WriteMode::kReplace);
       },
       "P(+_+)P ほかでこのファイルがかきかえられたよ。"},
      {"its stamp not told when it was read",
       [](program::Program& p, testing_support::FakeDisk&) { p.Origin->stamp = {}; },
       "P(+_+)P ほかでこのファイルがかきかえられたよ。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    const std::string newName = "a:\\NEU" + std::to_string(&c - cases) + ".TXT";
    c.arrange(program, disk);
    const std::string before = *disk.File("a:\\SAKU.TXT");
    Type({"1"});
    Then([&] {
      EXPECT_EQ(RowFrom(17, 30), Sjis(c.why));
      EXPECT_EQ(RowFrom(18, 33), Sjis("（いまのなまえ　　 a:\\SAKU.TXT ）"));
    });
    ASSERT_TRUE(Close({newName, kEnter}));
    EXPECT_EQ(closing, files::Closing::kEndRun);
    EXPECT_EQ(program.FileName, newName);
    ASSERT_NE(disk.File(newName), nullptr);
    EXPECT_EQ(*disk.File(newName), "new\r\n\r\n\x1a");
    EXPECT_EQ(*disk.File("a:\\SAKU.TXT"), before);
    // Saved, the new file is its own: choice 1 then replaces it.
    program.document.TextBuffer[1] = "newer";
    ASSERT_TRUE(Close({"1"}));
    EXPECT_EQ(closing, files::Closing::kEndRun);
    EXPECT_EQ(*disk.File(newName), "newer\r\n\r\n\x1a");
  }
}

// Esc at the question of a new name, by choice 2 or by choice 1 over another's file, leaves
// it: the dialogue again, nothing saved.
TEST_F(CloseCompositionTest, EscAtTheNewNameGoesBackToTheDialogue) {
  for (const char* choice : {"2", "1"}) {
    SCOPED_TRACE(choice);
    program.Origin.reset();  // SAKU.TXT is another's, so that 1 asks a name
    Type({choice, "a:NEU", kEsc});
    Then([&] { ExpectDialogue(); });
    ASSERT_TRUE(Close({"4"}));
    EXPECT_EQ(closing, files::Closing::kBackToComposition);
    EXPECT_EQ(*disk.File("a:\\SAKU.TXT"), "old\r\n\x1a");
    EXPECT_EQ(disk.File("a:\\NEU"), nullptr);
    EXPECT_EQ(program.FileName, "a:\\SAKU.TXT");
  }
}

// Its file shows under another name now (an alias moved when a real file of its name appeared,
// which another file now has): choice 1 saves to its own file and takes that name.
TEST_F(CloseCompositionTest, OneSavesToItsOwnFileUnderTheNameItShowsNow) {
  disk.RenameFile("a:\\SAKU.TXT", "a:\\SAKU~2.TXT");
  disk.AddFile("a:\\SAKU.TXT", "newcomer\r\n\x1a");
  // FileName now leads to the newcomer, so saving by name alone would destroy it. The renamed file
  // still matches Origin and is the one written.
  ASSERT_TRUE(Close({"1"}));
  EXPECT_EQ(closing, files::Closing::kEndRun);
  EXPECT_EQ(*disk.File("a:\\SAKU~2.TXT"), "new\r\n\r\n\x1a");
  EXPECT_EQ(*disk.File("a:\\SAKU.TXT"), "newcomer\r\n\x1a");
  EXPECT_EQ(program.FileName, "a:\\SAKU~2.TXT");
}

TEST_F(CloseCompositionTest, OneSavesANewCompositionWhoseNameIsFreeAtOnce) {
  program.FileName = "a:\\FREI.TXT";
  // Without an origin no existing file may be replaced, but here none has the name, so there is
  // nothing to ask.
  program.Origin.reset();
  ASSERT_TRUE(Close({"1"}));
  EXPECT_EQ(closing, files::Closing::kEndRun);
  EXPECT_EQ(*disk.File("a:\\FREI.TXT"), "new\r\n\r\n\x1a");
}

// A 998-line composition grown to 1000 paragraphs: saved, it would not open again, so it is not
// saved and the child is told; with the paragraphs past 998 empty it saves and opens.
TEST_F(CloseCompositionTest, OneNeverWritesAFileTooLongToOpenAgain) {
  // Every slot gets its own number as text, so a lost or shifted paragraph would show.
  for (int slot = 1; slot <= document::kLastSlot; ++slot)
    program.document.TextBuffer[slot] = std::to_string(slot);
  program.document.LineCount = document::kLastSlot;
  Type({"1"});
  Then([&] {
    EXPECT_EQ(RowFrom(9, 25), Sjis("P(+_+)P きろくできませんでした。"));
    EXPECT_EQ(RowFrom(11, 33), Sjis("ながすぎて、つぎにひらけなくなります。"));
    EXPECT_EQ(RowFrom(12, 33), Sjis("作文はきえていません。"));
  });
  Type({" "});
  // The refused save returns to the dialogue, which still needs a choice to end.
  ASSERT_TRUE(Close({"4"}));
  EXPECT_EQ(*disk.File("a:\\SAKU.TXT"), "old\r\n\x1a");
  EXPECT_EQ(program.document.TextBuffer[999], "999");

  // LineCount stays at 1000. Emptying the last two slots is enough, so it is the text past 998
  // that counts and not the number of paragraphs.
  program.document.TextBuffer[999].clear();
  program.document.TextBuffer[1000].clear();
  ASSERT_TRUE(Close({"1"}));
  EXPECT_EQ(closing, files::Closing::kEndRun);
  const files::CompositionLines reopened = files::ParseComposition(*disk.File("a:\\SAKU.TXT"));
  EXPECT_FALSE(reopened.textBeyondLast);
  // Lines are counted from 0 here, so 997 is the 998th. The call to at throws if fewer lines came
  // back.
  EXPECT_EQ(reopened.lines.at(997), "998");
}

}  // namespace
