/*
 * Hands platform error codes to the run-time error handler and checks the rows it writes, the
 * value it returns and the files::ProgramEnded it throws when the program can't go on. A missing
 * disk or a bad path is reported and the call returns, while other codes end the program after
 * trying to keep the composition in a numbered recovery file. Keys are queued with Type before the
 * call, since the test gets control back only when the handler is done. ReportPlatformError adds a
 * condition: it reports and returns only while an ArmedErrorHandler is alive.
 */
#include "files/run_time_error.h"

#include <gtest/gtest.h>

#include "platform/disk.h"
#include "support/program_fixture.h"

namespace {

using testing_support::Sjis;

class RunTimeErrorTest : public testing_support::ProgramTest {};

TEST_F(RunTimeErrorTest, NoDiskIsToldAndTheWorkGoesOn) {
  // The callback looks at the screen while the message still stands: row 17 is filled then, and
  // empty again once the handler has returned.
  Then([&] {
    EXPECT_EQ(RowFrom(11, 30), Sjis("(+_+; フロッピーディスクをいれてね。"));
    EXPECT_NE(Row(17), "");
  });
  Type({" "});
  EXPECT_EQ(files::HandleRunTimeError(program, platform::kDiskNotReady), files::Recovered::kNoDisk);
  EXPECT_EQ(Row(17), "");
}

TEST_F(RunTimeErrorTest, ABadPathErasesTheQuestionLinesFirst) {
  // The message starts at column 30 of row 11 and takes 32 columns, up to 61. The second question
  // line runs from 38 to 63, so without erasing its last two letters would stay behind the
  // message. Row 10 gets no message at all and must be emptied too.
  screen.Locate(10, 38);
  screen.Print("question line one", true);
  screen.Locate(11, 38);
  screen.Print("question line two and more", true);
  Type({" "});
  EXPECT_EQ(files::HandleRunTimeError(program, platform::kPathNotFound),
            files::Recovered::kBadPath);
  EXPECT_EQ(RowFrom(10, 30), "");
  EXPECT_EQ(RowFrom(11, 30), Sjis("(+_+; ファイルの名前がへんだぞ！"));
}

TEST_F(RunTimeErrorTest, AnyOtherCodeEndsTheProgramWithItsNumber) {
  screen.Locate(5, 1);
  try {
    files::HandleRunTimeError(program, platform::kDiskFull);
    ADD_FAILURE() << "the program went on";
  } catch (const files::ProgramEnded& ended) {
    EXPECT_EQ(ended.errorCode, platform::kDiskFull);
  }
  EXPECT_EQ(Row(5), Sjis("回復不可能のエラーです．ERR= 61"));
  EXPECT_EQ(screen.Row(), 6);  // the line was ended
}

TEST_F(RunTimeErrorTest, BeforeTheEndTheCompositionIsKeptBesideItsFile) {
  disk.AddDirectory("a:\\SUB");
  disk.AddFile("a:\\SUB\\RECOV001.TXT", "an earlier one");
  program.FileName = "a:\\SUB\\SAKU.TXT";
  program.document.LineCount = 2;
  program.document.TextBuffer[1] = "text";
  try {
    files::HandleRunTimeError(program, platform::kWriteProtected);
    ADD_FAILURE() << "the program went on";
  } catch (const files::ProgramEnded& ended) {
    // RECOV001.TXT is taken, so the next number is used and the earlier file keeps its content.
    EXPECT_EQ(ended.recoveryFile, "a:\\SUB\\RECOV002.TXT");
  }
  EXPECT_EQ(*disk.File("a:\\SUB\\RECOV001.TXT"), "an earlier one");
  ASSERT_NE(disk.File("a:\\SUB\\RECOV002.TXT"), nullptr);
  EXPECT_EQ(*disk.File("a:\\SUB\\RECOV002.TXT"), "text\r\n\r\n\x1a");
}

TEST_F(RunTimeErrorTest, TheRecoveryFileGoesToDriveAWhenItsPlaceFails) {
  struct Case {
    std::string fileName;
    bool placeFails;
  };
  for (const Case& c : {Case{"\xb1\xc0\xd7\xbc\xb2.txt", false}, Case{"b:\\SAKU.TXT", false},
                        Case{"a:\\SAKU.TXT", true}}) {
    // A new disk for each case lets the numbering start at 001 again; the program built on it
    // shares the fixture's screen and keyboard.
    testing_support::FakeDisk fresh;
    program::Program here(screen, keyboard, fresh, printer, clock);
    here.FileName = c.fileName;
    here.document.LineCount = 1;
    here.document.TextBuffer[1] = "kept";
    if (c.placeFails) fresh.FailOperation(1, platform::kDiskFull);
    // Stays empty if the handler returns without throwing, which then fails the comparison below.
    std::optional<std::string> kept;
    try {
      files::HandleRunTimeError(here, platform::kDiskFull);
    } catch (const files::ProgramEnded& ended) {
      kept = ended.recoveryFile;
    }
    EXPECT_EQ(kept, "a:\\RECOV001.TXT") << c.fileName;
    ASSERT_NE(fresh.File("a:\\RECOV001.TXT"), nullptr);
    EXPECT_EQ(*fresh.File("a:\\RECOV001.TXT"), "kept\r\n\x1a");
  }
}

TEST_F(RunTimeErrorTest, ADisarmedHandlerEndsTheProgramAtOnce) {
  EXPECT_THROW(files::ReportPlatformError(program, platform::kDiskNotReady), files::ProgramEnded);
  EXPECT_EQ(Row(11), "");
  {
    const files::ArmedErrorHandler armed(program);
    { const files::ArmedErrorHandler nested(program); }
    // The nested guard has already gone here, and its end must not disarm the outer one.
    Type({" "});
    EXPECT_EQ(files::ReportPlatformError(program, platform::kDiskNotReady),
              files::Recovered::kNoDisk);
    EXPECT_EQ(RowFrom(11, 30), Sjis("(+_+; フロッピーディスクをいれてね。"));
  }
  // Disarmed again when the guard goes.
  EXPECT_THROW(files::ReportPlatformError(program, platform::kDiskNotReady), files::ProgramEnded);
}

}  // namespace
