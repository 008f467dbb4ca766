/*
 * Checks the copy of a composition that a running program keeps in the state folder, and how a
 * later start finds the texts that ended programs left. Copies are named by process number, so the
 * test's own process plays a running program and a child already waited for plays an ended one.
 * The claiming tests lay out files or notes first, then call ClaimLeftTexts with a disk over drive
 * A, and check the texts it returns as well as both folders, since claiming can move files. The
 * notice is built from those returned texts.
 */
#include "frontends/host/state_folder_copy.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/host_files.h"

namespace {

namespace fs = std::filesystem;
using testing_support::kUsersAlone;
using testing_support::ReadHostFile;
using testing_support::WriteHostFile;

// Drive A's folder is made for each test but the state folder is not: a test that plants files
// there makes it first, and the others show what happens when it is missing.
class StateFolderCopyTest : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/dondon-state-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    state_ = root_ / "state" / "dondon";
    fs::create_directories(root_ / "a");
  }
  void TearDown() override { fs::remove_all(root_); }

  platform::HostDisk DriveA() const {
    platform::DriveMap drives;
    drives.directories['A'] = root_ / "a";
    return platform::HostDisk(drives);
  }
  // The name of a copy a program of that process would keep.
  static std::string CopyOf(pid_t process) {
    // Process 1234 gives K0001234.TXT. Even a ten-digit number fits: 15 characters and the closing
    // null fill the 16 bytes.
    char name[16];
    std::snprintf(name, sizeof name, "K%07d.TXT", static_cast<int>(process));
    return name;
  }
  // A process that has ended, so that its number stands for no running program.
  static pid_t EndedProcess() {
    const pid_t child = fork();
    // _exit leaves at once, so the child runs none of the test program's own exit work.
    if (child == 0) _exit(0);
    // Until it is waited for, an ended child stays in the process table and its number would still
    // seem to be in use.
    waitpid(child, nullptr, 0);
    return child;
  }

  fs::path root_;
  fs::path state_;
};

TEST_F(StateFolderCopyTest, TheCopyIsTheUsersAloneReplacedWholeAndForgotten) {
  // With no umask to take bits away, the permissions checked below can only come from the code
  // under test. The results are held in variables so that the umask is restored before an ASSERT
  // can leave the test.
  const mode_t umaskBefore = umask(0);
  platform::StateFolderCopy copy(state_);
  const bool first = copy.Keep("abc\r\n\x1a");
  const bool second = copy.Keep("abcd\r\n\x1a");
  umask(umaskBefore);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(copy.Path(), state_ / CopyOf(getpid()));
  EXPECT_EQ(ReadHostFile(copy.Path()), "abcd\r\n\x1a");
  EXPECT_EQ(fs::status(copy.Path()).permissions(), kUsersAlone);
  EXPECT_EQ(fs::status(state_).permissions(), fs::perms::owner_all);
  // Counts the folder's entries: after two Keep calls there is one file, the copy itself.
  EXPECT_EQ(std::distance(fs::directory_iterator(state_), fs::directory_iterator()), 1)
      << "a temporary file left beside the copy";
  copy.Forget();
  EXPECT_FALSE(fs::exists(copy.Path()));
}

TEST_F(StateFolderCopyTest, TheNextStartMovesWhatEndedRunsLeftIntoDriveA) {
  fs::create_directories(state_);
  const std::string ended = CopyOf(EndedProcess());
  WriteHostFile(state_ / ended, "killed\r\n\x1a");
  WriteHostFile(state_ / "RECOV001.TXT", "sheltered\r\n\x1a");
  // This name carries the test's own process number, so claiming must leave the file alone.
  WriteHostFile(state_ / CopyOf(getpid()), "still typed\r\n\x1a");  // a program still running
  // Takes the first number on drive A, so the two claimed texts have to become RECOV002.TXT and
  // RECOV003.TXT.
  WriteHostFile(root_ / "a" / "RECOV001.TXT", "an older one\r\n\x1a");
  platform::HostDisk disk = DriveA();
  const std::vector<platform::LeftText> texts = platform::ClaimLeftTexts(state_, disk);
  ASSERT_EQ(texts.size(), 2u);
  // Names sort copies (K…) before recovery files.
  EXPECT_EQ(texts[0].onDrive, "a:\\RECOV002.TXT");
  EXPECT_EQ(texts[0].hostPath, root_ / "a" / "RECOV002.TXT");
  EXPECT_EQ(ReadHostFile(root_ / "a" / "RECOV002.TXT"), "killed\r\n\x1a");
  EXPECT_EQ(texts[1].onDrive, "a:\\RECOV003.TXT");
  EXPECT_EQ(ReadHostFile(root_ / "a" / "RECOV003.TXT"), "sheltered\r\n\x1a");
  EXPECT_EQ(ReadHostFile(root_ / "a" / "RECOV001.TXT"), "an older one\r\n\x1a");
  // The texts are moved, not copied: a file still here would be claimed again at the next start.
  EXPECT_FALSE(fs::exists(state_ / ended));
  EXPECT_FALSE(fs::exists(state_ / "RECOV001.TXT"));
  EXPECT_EQ(ReadHostFile(state_ / CopyOf(getpid())), "still typed\r\n\x1a");
  // The notice names only the first text and gives the total, here 2.
  EXPECT_EQ(platform::LeftTextsNotice(texts),
            "D(^_^)D まえの作文が a:\\RECOV002.TXT など 2つ のこっているよ。");
}

TEST_F(StateFolderCopyTest, ATextDriveATakesNoFileForStaysAndIsNamedWhereItIs) {
  fs::create_directories(state_);
  const std::string ended = CopyOf(EndedProcess());
  WriteHostFile(state_ / ended, "killed\r\n\x1a");
  // Without its folder drive A can take no file, so the text has to stay where it is.
  fs::remove_all(root_ / "a");
  platform::HostDisk disk = DriveA();
  const std::vector<platform::LeftText> texts = platform::ClaimLeftTexts(state_, disk);
  ASSERT_EQ(texts.size(), 1u);
  // No name on the drive means the text was not moved; hostPath then gives its place in the state
  // folder, and the notice shows that path.
  EXPECT_EQ(texts[0].onDrive, std::nullopt);
  EXPECT_EQ(texts[0].hostPath, state_ / ended);
  EXPECT_EQ(ReadHostFile(state_ / ended), "killed\r\n\x1a");
  EXPECT_EQ(platform::LeftTextsNotice(texts),
            "D(^_^)D まえの作文が " + (state_ / ended).string() + " にのこっているよ。");
}

// Recovery files the child was not told of (a termination signal) are told at the next start
// where they are, once: by their name on drive A where they lie in its root.
TEST_F(StateFolderCopyTest, NotedRecoveryFilesAreToldOnceWhereTheyAre) {
  fs::create_directories(root_ / "a" / "sub");
  WriteHostFile(root_ / "a" / "RECOV004.TXT", "beside\r\n\x1a");
  WriteHostFile(root_ / "a" / "sub" / "RECOV001.TXT", "deeper\r\n\x1a");
  // The state folder does not exist yet; the first note makes it along with LEFT.LST.
  platform::NoteLeftText(state_, root_ / "a" / "RECOV004.TXT");
  platform::NoteLeftText(state_, root_ / "a" / "sub" / "RECOV001.TXT");
  // No such file was written, so this note yields no text: four notes give two results.
  platform::NoteLeftText(state_, root_ / "a" / "GONE.TXT");
  platform::NoteLeftText(state_, state_ / "RECOV001.TXT");  // claimed as the folder's own
  EXPECT_EQ(fs::status(state_ / "LEFT.LST").permissions(), kUsersAlone);
  platform::HostDisk disk = DriveA();
  const std::vector<platform::LeftText> texts = platform::ClaimLeftTexts(state_, disk);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].onDrive, "a:\\RECOV004.TXT");
  EXPECT_EQ(texts[0].hostPath, root_ / "a" / "RECOV004.TXT");
  // The file lies on drive A but below its root, so it is told by its host path alone.
  EXPECT_EQ(texts[1].onDrive, std::nullopt);
  EXPECT_EQ(texts[1].hostPath, root_ / "a" / "sub" / "RECOV001.TXT");
  EXPECT_EQ(ReadHostFile(root_ / "a" / "RECOV004.TXT"), "beside\r\n\x1a");
  // Both files still lie on drive A, so the empty answer shows that the first claim used up the
  // notes.
  EXPECT_TRUE(platform::ClaimLeftTexts(state_, disk).empty()) << "told twice";
}

TEST_F(StateFolderCopyTest, NoFolderOrNothingLeftTellsNothing) {
  platform::HostDisk disk = DriveA();
  // The state folder was never made; claiming treats that as nothing left, not as an error.
  EXPECT_TRUE(platform::ClaimLeftTexts(state_, disk).empty());
  EXPECT_EQ(platform::LeftTextsNotice({}), "");
  EXPECT_TRUE(fs::is_empty(root_ / "a"));
}

}  // namespace
