/*
 * Drives a whole program with queued keys until an exception leaves its run, then checks what the
 * ending does with an open composition. The ending may write a recovery file, fall back to a
 * shelter folder, print to stderr, notify the front end through its hooks and choose the exit
 * status. The tests vary the exception, the reason the input ended and whether the disk accepts
 * writes, and read the outcome from the test disk, the captured stderr and the hooks' arguments.
 */
#include "frontends/run_end/run_end.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "files/run_time_error.h"
#include "support/host_files.h"
#include "support/test_program.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadHostFile;
using testing_support::TestProgram;

// What a new composition holding "abc" is kept as.
std::string AbcKept() {
  // 22 lines in all, each ended by CR LF, then the end byte 0x1a: 5 bytes for the first, 2 for
  // each of the 21 empty ones and 1 at the end make 48.
  std::string kept = "abc\r\n";
  for (int line = 2; line <= 22; ++line) kept += "\r\n";
  return kept + '\x1a';
}

// A run that opens a new composition and types "abc" into it; `then` runs at the next read.
struct TypedRun {
  // The order of the queue matters: the composition must be open and hold its text before then
  // throws, and an exception from then leaves through the program's read.
  explicit TypedRun(std::function<void()> then) {
    test.keyboard.Push("2");
    test.keyboard.Push("abc");
    test.keyboard.Check(std::move(then));
  }

  // Runs it to its end: the status, with what was said on stderr.
  int End(const platform::FrontEnd& frontEnd) {
    // Capturing cannot be nested, so callers must not have a capture of their own running here.
    testing::internal::CaptureStderr();
    const int status = platform::RunToItsEnd(test.program, frontEnd);
    said = testing::internal::GetCapturedStderr();
    return status;
  }

  TestProgram test;
  std::string said;
};

platform::FrontEnd Named() {
  platform::FrontEnd frontEnd;
  frontEnd.name = "dondon";
  return frontEnd;
}

TEST(RunEnd, AnyFailureOutOfTheRunKeepsTheTextAndFails) {
  struct Case {
    const char* name;
    std::function<void()> fail;
    const char* said;
  };
  // The int is there because it does not derive from std::exception and so has no what() text to
  // print.
  const Case cases[] = {
      {"out of memory", [] { throw std::bad_alloc(); }, "std::bad_alloc"},
      {"a standard exception", [] { throw std::runtime_error("broken"); }, "(broken)"},
      {"no known type", [] { throw 7; }, "an exception of no known type"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TypedRun run(c.fail);
    EXPECT_EQ(run.End(Named()), 1);
    ASSERT_NE(run.test.disk.File("a:\\RECOV001.TXT"), nullptr);
    EXPECT_EQ(*run.test.disk.File("a:\\RECOV001.TXT"), AbcKept());
    EXPECT_NE(run.said.find("dondon: stopped by an error"), std::string::npos) << run.said;
    EXPECT_NE(run.said.find(c.said), std::string::npos) << run.said;
    EXPECT_NE(run.said.find("the composition was kept in a:\\RECOV001.TXT"), std::string::npos)
        << run.said;
  }
}

TEST(RunEnd, AFailureWithNoCompositionOpenKeepsNothing) {
  TestProgram test;
  // Thrown at the first read, before a key has opened anything, so the message can be compared
  // whole: no line about a kept file may follow.
  test.keyboard.Check([] { throw std::bad_alloc(); });
  testing::internal::CaptureStderr();
  EXPECT_EQ(platform::RunToItsEnd(test.program, Named()), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "dondon: stopped by an error (std::bad_alloc)\n");
  EXPECT_TRUE(test.disk.FileNames().empty());
}

TEST(RunEnd, EachEndOfTheKeysKeepsTellsAndExitsAsItShould) {
  struct Case {
    platform::InputEnd how;
    bool kept;
    bool told;
  };
  using platform::InputEnd;
  // Used-up keys and a saved close leave nothing to keep. A close keeps the text and passes on a
  // notice, while a termination keeps it without one; the status is 0 throughout.
  for (const Case c :
       {Case{InputEnd::kUsedUp, false, false}, Case{InputEnd::kClosedSaved, false, false},
        Case{InputEnd::kClosed, true, true}, Case{InputEnd::kTerminated, true, false}}) {
    SCOPED_TRACE(static_cast<int>(c.how));
    TypedRun run([] { throw platform::InputClosed{}; });
    std::vector<std::string> told;
    platform::FrontEnd frontEnd = Named();
    frontEnd.whyInputEnded = [&] { return c.how; };
    frontEnd.tellWhereKept = [&](const std::string& notice) { told.push_back(notice); };
    EXPECT_EQ(run.End(frontEnd), 0);
    EXPECT_EQ(run.test.disk.File("a:\\RECOV001.TXT") != nullptr, c.kept);
    EXPECT_EQ(run.said, c.kept ? "dondon: the composition was kept in a:\\RECOV001.TXT\n" : "");
    EXPECT_EQ(told,
              c.told ? std::vector<std::string>{"D(^_^)D 作文は a:\\RECOV001.TXT にのこしました。"}
                     : std::vector<std::string>{});
  }
}

TEST(RunEnd, TextNoDriveTakesGoesToAShelterOrElseTheRunFails) {
  const fs::path shelter = fs::temp_directory_path() / "dondon-run-end-shelter";
  // The folder's name is fixed, so a file left by an earlier run is cleared first; it could
  // otherwise pass for this run's copy.
  fs::remove_all(shelter);
  for (const bool sheltered : {true, false}) {
    SCOPED_TRACE(sheltered ? "a shelter" : "no shelter");
    TypedRun run([] { throw platform::InputClosed{}; });
    // With the drive refusing writes, a shelter is the one place left; without one the text is
    // lost and the status becomes 1.
    run.test.disk.FailWrites(platform::kDiskFull);
    platform::FrontEnd frontEnd = Named();
    frontEnd.whyInputEnded = [] { return platform::InputEnd::kTerminated; };
    if (sheltered) frontEnd.shelters = {shelter};
    EXPECT_EQ(run.End(frontEnd), sheltered ? 0 : 1);
    if (sheltered) {
      EXPECT_EQ(ReadHostFile(shelter / "RECOV001.TXT"), AbcKept());
      EXPECT_EQ(run.said, "dondon: the composition was kept in " +
                              (shelter / "RECOV001.TXT").string() + "\n");
    } else {
      EXPECT_EQ(run.said,
                "dondon: the composition could not be kept: no drive or folder took it\n");
    }
  }
  fs::remove_all(shelter);
}

TEST(RunEnd, TheTextIsKeptOnceHoweverOftenTheRunIsEnded) {
  TypedRun run([] { throw platform::InputClosed{}; });
  platform::FrontEnd frontEnd = Named();
  frontEnd.whyInputEnded = [] { return platform::InputEnd::kClosed; };
  // The display goes while the child is told where the text went.
  frontEnd.tellWhereKept = [&](const std::string&) {
    // Ends the run a second time from inside the first end's notice. The text must already count
    // as kept by then, or a second file would appear. kTerminated sends no notice, so the hook is
    // not entered again.
    EXPECT_EQ(platform::EndAfterInput(run.test.program, frontEnd, platform::InputEnd::kTerminated),
              0);
  };
  EXPECT_EQ(run.End(frontEnd), 0);
  EXPECT_EQ(run.test.disk.FileNames(), (std::vector<std::string>{"A:\\RECOV001.TXT"}));
}

// After an unrecoverable error kept the text, nothing is left open for the front end to keep a
// second time; where no place took it, it is left open for the front end's own copy.
TEST(RunEnd, AStopOnAnUnrecoverableErrorLeavesOpenOnlyTextKeptNowhere) {
  // 72 is the error number, followed by the recovery file's name or, where there is none, the text
  // itself.
  const files::ProgramEnded ends[] = {{72, "a:\\RECOV001.TXT", std::nullopt}, {72, {}, AbcKept()}};
  for (const files::ProgramEnded& ended : ends) {
    SCOPED_TRACE(ended.recoveryFile.value_or("kept nowhere"));
    TypedRun run([&] { throw ended; });
    EXPECT_EQ(run.End(Named()), 1);
    EXPECT_EQ(run.test.program.CompositionOpen, !ended.recoveryFile);
    // A later end (the page's, the window's) writes the text only where it was kept nowhere.
    testing::internal::CaptureStderr();
    EXPECT_EQ(platform::EndAfterInput(run.test.program, Named(), platform::InputEnd::kTerminated),
              0);
    testing::internal::GetCapturedStderr();
    // The exception merely names a file and nothing was written to this disk, so 0 shows that the
    // later end left the text alone; in the other case it wrote 1 file.
    EXPECT_EQ(run.test.disk.FileNames().size(), ended.recoveryFile ? 0u : 1u);
  }
}

TEST(RunEnd, AStopOnAnUnrecoverableErrorGivesTheFrontEndsStatus) {
  for (const int status : {1, 0}) {
    TypedRun run([] { throw files::ProgramEnded{72, "a:\\RECOV001.TXT", std::nullopt}; });
    platform::FrontEnd frontEnd = Named();
    frontEnd.stoppedOnErrorStatus = status;
    EXPECT_EQ(run.End(frontEnd), status);
    EXPECT_EQ(run.said,
              "dondon: unrecoverable error 72; the composition was kept in a:\\RECOV001.TXT\n");
  }
}

}  // namespace

// A front end that keeps more of the text (the window's copy) hears once what the end did:
// the text no place took, and a recovery file the child did not read of.
TEST(RunEnd, TheFrontEndHearsWhatBecameOfTheText) {
  struct Case {
    const char* what;
    std::function<void()> end;
    platform::InputEnd how;
    bool diskFull;
    // The whole text when no place took it; at most one of this and untold is set in the cases
    // below.
    std::optional<std::string> lost;
    std::optional<std::string> untold;
  };
  using platform::InputEnd;
  const auto closed = [] { throw platform::InputClosed{}; };
  // The out-of-memory case keeps its text although its input end is kUsedUp: a failure does not go
  // by that reason.
  const Case cases[] = {
      {"keys used up", closed, InputEnd::kUsedUp, false, std::nullopt, std::nullopt},
      {"saved from the closing question", closed, InputEnd::kClosedSaved, false, std::nullopt,
       std::nullopt},
      {"closed, told where", closed, InputEnd::kClosed, false, std::nullopt, std::nullopt},
      {"terminated", closed, InputEnd::kTerminated, false, std::nullopt, "a:\\RECOV001.TXT"},
      {"terminated, no place", closed, InputEnd::kTerminated, true, AbcKept(), std::nullopt},
      {"out of memory", [] { throw std::bad_alloc(); }, InputEnd::kUsedUp, false, std::nullopt,
       "a:\\RECOV001.TXT"},
      {"unrecoverable error",
       [] {
         throw files::ProgramEnded{72, "a:\\RECOV001.TXT", {}};
       },
       InputEnd::kUsedUp, false, std::nullopt, "a:\\RECOV001.TXT"},
      {"unrecoverable error, no place",
       [] {
         throw files::ProgramEnded{72, {}, AbcKept()};
       },
       InputEnd::kUsedUp, false, AbcKept(), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TypedRun run(c.end);
    if (c.diskFull) run.test.disk.FailWrites(platform::kDiskFull);
    platform::FrontEnd frontEnd = Named();
    frontEnd.whyInputEnded = [&] { return c.how; };
    // An empty hook is enough for the closed case to count as told, leaving untold unset.
    frontEnd.tellWhereKept = [](const std::string&) {};
    // A list, so that a second call would be noticed.
    std::vector<platform::TextAtTheEnd> heard;
    frontEnd.textAtTheEnd = [&](const platform::TextAtTheEnd& end) { heard.push_back(end); };
    run.End(frontEnd);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].lost, c.lost);
    EXPECT_EQ(heard[0].untold, c.untold);
  }
}
