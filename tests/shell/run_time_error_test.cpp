/*
 * Checks how platform errors end: a missing disk or a bad path gives a message, waits for a key
 * and returns, while another code throws ProgramEnded. In the cases checked, the code is kept in
 * LastErrorCode.
 */
#include "shell/run_time_error.h"

#include <gtest/gtest.h>

#include "platform/disk.h"
#include "support/program_fixture.h"

namespace {

using testing_support::Sjis;

class RunTimeErrorTest : public testing_support::ProgramTest {};

TEST_F(RunTimeErrorTest, NoDiskIsToldAndTheWorkGoesOn) {
  // Set up before the call but run during it: row 17 holds text here and is empty again once the
  // handler has returned.
  Then([&] {
    EXPECT_EQ(RowFrom(11, 30), Sjis("(+_+; フロッピーディスクをいれてね。"));
    EXPECT_NE(Row(17), "");
  });
  Type({" "});
  HandleRunTimeError(program, platform::kDiskNotReady);
  EXPECT_EQ(program.LastErrorCode, platform::kDiskNotReady);
  EXPECT_EQ(Row(17), "");
}

TEST_F(RunTimeErrorTest, ABadPathErasesTheQuestionLinesFirst) {
  // Both lines reach past column 30, where the message begins, so leftovers would show in the
  // checks below.
  screen.Locate(10, 38);
  screen.Print("question line one", true);
  screen.Locate(11, 38);
  screen.Print("question line two and more", true);
  Type({" "});
  HandleRunTimeError(program, platform::kPathNotFound);
  EXPECT_EQ(RowFrom(10, 30), "");
  EXPECT_EQ(RowFrom(11, 30), Sjis("(+_+; ファイルの名前がへんだぞ！"));
  EXPECT_EQ(program.LastErrorCode, platform::kPathNotFound);
}

TEST_F(RunTimeErrorTest, AnyOtherCodeEndsTheProgramWithItsNumber) {
  screen.Locate(5, 1);
  try {
    HandleRunTimeError(program, platform::kDiskFull);
    ADD_FAILURE() << "the program went on";
  } catch (const ProgramEnded& ended) {
    EXPECT_EQ(ended.errorCode, platform::kDiskFull);
  }
  EXPECT_EQ(Row(5), Sjis("回復不可能のエラーです．ERR= 61"));
  EXPECT_EQ(screen.Row(), 6);  // the line was ended
  EXPECT_EQ(program.LastErrorCode, platform::kDiskFull);
}

TEST_F(RunTimeErrorTest, ADisarmedHandlerEndsTheProgramAtOnce) {
  // Disarmed, the same error throws with no message on row 11 and no key read; armed again, it
  // returns after a key.
  program.ErrorHandlerArmed = false;
  EXPECT_THROW(ReportPlatformError(program, platform::kDiskNotReady), ProgramEnded);
  EXPECT_EQ(Row(11), "");
  program.ErrorHandlerArmed = true;
  Type({" "});
  ReportPlatformError(program, platform::kDiskNotReady);
  EXPECT_EQ(program.LastErrorCode, platform::kDiskNotReady);
}

}  // namespace
