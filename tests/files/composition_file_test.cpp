#include "files/composition_file.h"

#include <gtest/gtest.h>

#include <string>

#include "files/close_composition_screen.h"
#include "files/run_time_error.h"
#include "support/program_fixture.h"
#include "support/scripted_keyboard.h"

namespace {

using testing_support::kEnter;
using testing_support::Sjis;

const std::string kA = "\x82\xa0";  // "あ"
const std::string kI = "\x82\xa2";  // "い"

class CompositionFileTest : public testing_support::ProgramTest {
 protected:
  // Opens a composition by typing `keys` into the name entry; true when it returned.
  bool Open(std::initializer_list<std::string> keys) {
    Type(keys);
    bool returned = false;
    RunUntilKeysRunOut([&] {
      files::LoadOrCreateComposition(program);
      returned = true;
    });
    return returned;
  }
};

TEST_F(CompositionFileTest, AFileIsReadIntoTheSlots) {
  disk.AddFile("a:\\SAKU.TXT", kA + "\r\n\r\n" + kI + "\r\n\x1a");
  ASSERT_TRUE(Open({"a:\\SAKU.TXT", kEnter, kEnter}));
  EXPECT_EQ(program.FileName, "a:\\SAKU.TXT");
  EXPECT_EQ(program.document.LineCount, 4);
  EXPECT_EQ(program.document.TextBuffer[1], kA);
  EXPECT_EQ(program.document.TextBuffer[2], "");
  EXPECT_EQ(program.document.TextBuffer[3], kI);
  EXPECT_FALSE(files::ErrorHandlerArmed(program));

  // Saved unchanged: one empty line more than it had.
  EXPECT_EQ(files::SaveComposition(program, program.FileName), platform::kDiskOk);
  EXPECT_EQ(*disk.File("a:\\SAKU.TXT"), kA + "\r\n\r\n" + kI + "\r\n\r\n\x1a");
}

TEST_F(CompositionFileTest, AKnownNameDoesNothing) {
  program.FileName = "a:\\SAKU.TXT";
  program.document.LineCount = 22;
  ASSERT_TRUE(Open({}));
  EXPECT_EQ(disk.Operations(), 0);
  EXPECT_EQ(program.document.LineCount, 22);
}

TEST_F(CompositionFileTest, AnEmptyFileGivesOneEmptyLine) {
  disk.AddFile("a:\\EMPTY.TXT", "\x1a");
  program.document.TextBuffer[1] = "left over";
  ASSERT_TRUE(Open({"a:\\EMPTY.TXT", kEnter, kEnter}));
  EXPECT_EQ(program.document.LineCount, 1);
  EXPECT_EQ(program.document.TextBuffer[1],
            "left over");  // slots from LineCount on keep what they held
}

TEST_F(CompositionFileTest, ExactlyNineHundredNinetyEightLinesAreRead) {
  std::string bytes;
  for (int i = 1; i <= 998; ++i) bytes += std::to_string(i) + "\r\n";
  disk.AddFile("a:\\LONG.TXT", bytes);
  ASSERT_TRUE(Open({"a:\\LONG.TXT", kEnter, kEnter}));
  EXPECT_EQ(program.document.LineCount, 999);
  EXPECT_EQ(program.document.TextBuffer[998], "998");
}

TEST_F(CompositionFileTest, AFileWithTextPastLine998IsRefusedAndTheNameAskedAgain) {
  std::string bytes;
  for (int i = 1; i <= 1000; ++i) bytes += std::to_string(i) + "\r\n";
  disk.AddFile("a:\\LONG.TXT", bytes);
  disk.AddFile("a:\\SHORT.TXT", "ok\r\n");
  Type({"a:\\LONG.TXT", kEnter, kEnter});
  Then([&] {
    EXPECT_EQ(RowFrom(11, 30), Sjis("(+_+; この作文はながすぎてひらけません。"));
    EXPECT_NE(Row(17), "");
    EXPECT_EQ(program.document.TextBuffer[1], "");
  });
  ASSERT_TRUE(Open({" ", "a:\\SHORT.TXT", kEnter, kEnter}));
  EXPECT_EQ(program.FileName, "a:\\SHORT.TXT");
  EXPECT_EQ(program.document.TextBuffer[1], "ok");
  EXPECT_EQ(program.document.LineCount, 2);
  EXPECT_EQ(*disk.File("a:\\LONG.TXT"), bytes);
}

TEST_F(CompositionFileTest, AFileThatCannotBeReadIsRefused) {
  disk.AddFile("a:\\SAKU.TXT", "text");
  // The listing (find first, find next) works; reading the file does not.
  disk.FailOperation(3, platform::kDiskNotReady);
  Type({"a:\\SAKU.TXT", kEnter, kEnter});
  Then([&] { EXPECT_EQ(RowFrom(11, 30), Sjis("(+_+; この作文はよめません。")); });
  EXPECT_FALSE(Open({" "}));
  EXPECT_EQ(program.FileName, "");
  EXPECT_EQ(program.document.TextBuffer[1], "");
  EXPECT_EQ(RowFrom(15, 52), "?");  // asked again
}

TEST_F(CompositionFileTest, ANewNameIsCreatedAtOnceWithTheEndByte) {
  ASSERT_TRUE(Open({"a:\\NEU.TXT", kEnter, "y"}));
  EXPECT_EQ(program.FileName, "a:\\NEU.TXT");
  EXPECT_EQ(program.document.LineCount, 22);
  ASSERT_NE(disk.File("a:\\NEU.TXT"), nullptr);
  EXPECT_EQ(*disk.File("a:\\NEU.TXT"), "\x1a");
  EXPECT_FALSE(files::ErrorHandlerArmed(program));  // the browser's guard has gone
}

TEST_F(CompositionFileTest, ANewFileInAMissingDirectoryIsToldAndTheNameAskedAgain) {
  Type({"a:\\NODIR\\NEU.TXT", kEnter, "y"});
  Then([&] {
    EXPECT_EQ(RowFrom(10, 38), "");  // the question lines are erased
    EXPECT_EQ(RowFrom(11, 30), Sjis("(+_+; ファイルの名前がへんだぞ！"));
  });
  // After the key the name is asked again; the bad path just told skips the new-file
  // question once, so that name is asked again too.
  Type({" ", "a:\\NEU.TXT", kEnter});
  Then([&] {
    EXPECT_EQ(RowFrom(11, 30), "");
    EXPECT_EQ(RowFrom(15, 52), "?");
  });
  // Only that one listing is spared the question.
  EXPECT_FALSE(Open({"a:\\NEU.TXT", kEnter}));
  EXPECT_EQ(RowFrom(11, 38), Sjis("あたらしい作文ファイルですか？ (y/n)"));
  EXPECT_EQ(disk.File("a:\\NEU.TXT"), nullptr);
}

TEST_F(CompositionFileTest, ANameTheDiskRefusesIsHandledLikeAMissingDirectory) {
  Type({"a:\\A+B.TXT", kEnter, "y"});
  Then([&] { EXPECT_EQ(RowFrom(11, 30), Sjis("(+_+; ファイルの名前がへんだぞ！")); });
  EXPECT_FALSE(Open({" "}));
  EXPECT_EQ(disk.File("a:\\A+B.TXT"), nullptr);
  EXPECT_EQ(RowFrom(15, 52), "?");
}

TEST_F(CompositionFileTest, AHiddenFileOfTheNewNameIsNotEmptied) {
  disk.AddFile("a:\\SECRET.TXT", "keep", platform::kHidden | platform::kArchive);
  EXPECT_FALSE(Open({"a:\\SECRET.TXT", kEnter, "y", " "}));
  EXPECT_EQ(*disk.File("a:\\SECRET.TXT"), "keep");
}

TEST_F(CompositionFileTest, SavingWritesEveryLineUpToLineCount) {
  program.document.LineCount = 3;
  program.document.TextBuffer[1] = kA;
  program.document.TextBuffer[4] = "past the end";
  EXPECT_EQ(files::SaveComposition(program, "a:\\OUT.TXT"), platform::kDiskOk);
  EXPECT_EQ(*disk.File("a:\\OUT.TXT"), kA + "\r\n\r\n\r\n\x1a");
}

TEST_F(CompositionFileTest, AFailedSaveReportsItsCodeAndKeepsTheOldFile) {
  disk.AddFile("a:\\OUT.TXT", "old");
  program.document.LineCount = 1;
  disk.FailOperation(1, platform::kDiskFull);
  EXPECT_EQ(files::SaveComposition(program, "a:\\OUT.TXT"), platform::kDiskFull);
  EXPECT_EQ(*disk.File("a:\\OUT.TXT"), "old");
}

// Closing the window asks first only when the text is not what its file holds.
TEST_F(CompositionFileTest, TheTextDiffersFromItsFileUnlessTheFileHoldsIt) {
  struct Case {
    const char* name;
    const char* file;  // nullptr: there is no file
    std::vector<std::string> lines;
    bool differs;
  };
  const std::string file = kA + "\r\n" + kI + "\r\n\x1a";
  const Case cases[] = {
      {"as_read", file.c_str(), {kA, kI, ""}, false},
      {"as_saved", file.c_str(), {kA, kI}, false},
      {"empty_lines_added_at_the_end", file.c_str(), {kA, kI, "", ""}, false},
      {"a_character_typed", file.c_str(), {kA, kI + kA, ""}, true},
      {"a_line_taken_away", file.c_str(), {kA, ""}, true},
      {"an_empty_line_inside", file.c_str(), {kA, "", kI}, true},
      {"the_file_gone", nullptr, {kA, kI}, true},
      {"new_and_empty", "\x1a", {""}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::FakeDisk fresh;
    disk = fresh;
    if (c.file != nullptr) disk.AddFile("a:\\SAKU.TXT", c.file);
    program.FileName = "a:\\SAKU.TXT";
    program.document.LineCount = static_cast<int>(c.lines.size());
    for (std::size_t i = 0; i < c.lines.size(); ++i)
      program.document.TextBuffer[i + 1] = c.lines[i];
    EXPECT_EQ(files::DiffersFromItsFile(program), c.differs);
  }
}

// A file whose reading drops bytes (a UTF-16 file, a file with an end byte in the middle) is
// opened with a word about it (the text moves in after its key), and saving asks a new name, so
// that the file stays whole.
TEST_F(CompositionFileTest, AFilePartlyReadIsToldAndNotReplacedBySaving) {
  const std::string cases[] = {"\xff\xfe" + std::string("a\0b\0\r\0\n\0", 8),
                               "ab\r\n\x1a" + std::string(1400, 'x')};
  for (const std::string& bytes : cases) {
    const std::string copy = "a:\\KOPIE" + std::to_string(&bytes - cases) + ".TXT";
    disk.AddFile("a:\\SAKU.TXT", bytes);
    program.FileName.clear();
    const auto before = program.document.TextBuffer;
    Type({"a:\\SAKU.TXT", kEnter, kEnter});
    Then([&] {
      EXPECT_EQ(RowFrom(11, 30), Sjis("(+_+; よめないところをとばしてひらきました。"));
      EXPECT_TRUE(program.document.TextBuffer == before) << "the text moved in before the key";
    });
    ASSERT_TRUE(Open({" "}));
    EXPECT_EQ(program.FileName, "a:\\SAKU.TXT");
    Type({"1"});
    Then([&] {
      EXPECT_EQ(RowFrom(17, 30), Sjis("P(+_+)P このファイルにはよめないところがあるよ。"));
    });
    Type({copy, kEnter});
    RunUntilKeysRunOut([&] { files::CloseComposition(program); });
    EXPECT_EQ(*disk.File("a:\\SAKU.TXT"), bytes);
    EXPECT_NE(disk.File(copy), nullptr);
    EXPECT_EQ(program.FileName, copy);
  }
}

// Every open and save adds an empty line at the end; past line 998 they are left out unsaid,
// and the file stays the composition's own, saved over from the closing dialogue at once.
TEST_F(CompositionFileTest, AThousandOpensAndSavesOfOneFileKeepItsTextAndItsName) {
  std::string text;
  for (int i = 1; i <= 990; ++i) text += std::to_string(i) + "\r\n";
  disk.AddFile("a:\\SAKU.TXT", text + "\x1a");
  for (int save = 1; save <= 1000; ++save) {
    program.FileName.clear();
    ASSERT_TRUE(Open({"a:\\SAKU.TXT", kEnter, kEnter})) << "save " << save;
    ASSERT_FALSE(program.Origin->bytesLeftOut) << "save " << save;
    ASSERT_EQ(files::SaveComposition(program, program.FileName), platform::kDiskOk);
  }
  EXPECT_EQ(RowFrom(11, 30), "");
  std::string expected = text;
  for (int i = 991; i <= 999; ++i) expected += "\r\n";
  expected += "\x1a";
  EXPECT_EQ(*disk.File("a:\\SAKU.TXT"), expected);
  program.document.TextBuffer[1] = "changed";
  Type({"1"});
  RunUntilKeysRunOut([&] { files::CloseComposition(program); });
  EXPECT_EQ(program.FileName, "a:\\SAKU.TXT");
  EXPECT_EQ(disk.File("a:\\SAKU.TXT")->substr(0, 9), "changed\r\n");
}

TEST_F(CompositionFileTest, AFileReadWholeOpensWithoutAWord) {
  disk.AddFile("a:\\SAKU.TXT", "ab\r\n\x1a");
  Type({"a:\\SAKU.TXT", kEnter});
  ASSERT_TRUE(Open({kEnter}));
  EXPECT_EQ(program.document.LineCount, 2);
  EXPECT_EQ(RowFrom(11, 30), "");
}

// Longer than a composition may grow: a file the disk refuses by its size before reading it, a
// paragraph or a whole text beyond the editor's limits. Each is refused as too long.
TEST_F(CompositionFileTest, AFileLongerThanACompositionMayGrowIsRefused) {
  struct Case {
    const char* what;
    std::string bytes;
    int readFailure;  // the disk's answer to the reading, 0: the bytes
  };
  std::string manyParagraphs;
  for (int i = 0; i < 5; ++i)
    manyParagraphs += std::string(document::kLongestParagraph, 'a') + "\r\n";
  const Case cases[] = {
      {"larger than the disk reads", "a", platform::kOutOfMemory},
      {"one paragraph too long", std::string(document::kLongestParagraph + 1, 'a'), 0},
      {"a whole text too long", manyParagraphs, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    disk.AddFile("a:\\BIG.TXT", c.bytes);
    program.FileName.clear();
    if (c.readFailure != 0) disk.FailOperation(3, c.readFailure);
    Type({"a:\\BIG.TXT", kEnter, kEnter});
    Then([&] { EXPECT_EQ(RowFrom(11, 30), Sjis("(+_+; この作文はながすぎてひらけません。")); });
    EXPECT_FALSE(Open({" "}));
    EXPECT_EQ(program.FileName, "");
    EXPECT_EQ(program.document.TextBuffer[1], "");
  }
}

}  // namespace
