// A recovery file that drive A will not take (full, read-only, missing, a file): it goes to the
// user's data folder, then to the temporary directory, and the user is told where.
#include "frontends/host/recovery_shelter.h"

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "files/recovery_file.h"
#include "frontends/host/host_clock.h"
#include "frontends/host/host_disk.h"
#include "platform/printer.h"
#include "support/host_files.h"
#include "support/scripted_keyboard.h"

namespace {

namespace fs = std::filesystem;
using testing_support::kUsersAlone;
using testing_support::ReadHostFile;

// Each case gets its own root with a temporary folder; the home folder and drive A are left
// unmade. A test first shapes drive A, then lets KeepComposition try to save and compares the path
// it returns with the file found there.
class RecoveryShelterTest : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/dondon-shelter-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    // Only the temporary folder exists beforehand, so a text found under home proves that the
    // sheltering made the whole folder chain itself.
    fs::create_directories(root_ / "temporary");
    home_ = (root_ / "home").string();
    temporary_ = (root_ / "temporary").string();
  }
  void TearDown() override {
    // Unmounting comes first: a mount point cannot be removed while in use, and a read-only one
    // would not give up its files either.
    if (mounted_) umount((root_ / "a").c_str());
    fs::remove_all(root_);
  }

  // Drive A as the case makes it; false with `skip_` set where it cannot be made here.
  bool MakeDrive(const std::string& kind) {
    const fs::path a = root_ / "a";
    if (kind == "missing") return true;
    if (kind == "a file") {
      std::ofstream(a) << "not a directory";
      return true;
    }
    fs::create_directories(a);
    // The full drive has 4 KiB, less than the 8000 bytes of text KeepComposition writes. The
    // read-only one has 64 KiB, so there it is not room that is lacking.
    const char* options = kind == "full" ? "size=4k" : "size=64k";
    if (mount("tmpfs", a.c_str(), "tmpfs", 0, options) != 0) {
      skip_ = std::string("cannot mount a small file system here (") + std::strerror(errno) + ")";
      return false;
    }
    // Set before the remount below, so that TearDown also unmounts a drive whose remount failed.
    mounted_ = true;
    // 8192 bytes are twice what the drive holds; the write runs out of room and leaves it full.
    if (kind == "full") std::ofstream(a / "FILLER") << std::string(8192, 'x');
    return kind != "read-only" ||
           mount("tmpfs", a.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, options) == 0;
  }

  // The text kept: 40 paragraphs, more than a full drive has room for.
  std::optional<std::string> KeepComposition() {
    platform::DriveMap drives;
    drives.directories['A'] = root_ / "a";
    platform::HostDisk disk(drives);
    screen::Screen screen;
    testing_support::ScriptedKeyboard keyboard({});
    platform::Printer printer;
    platform::HostClock clock;
    program::Program program(screen, keyboard, disk, printer, clock);
    program.FileName = "a:\\SAKU.TXT";
    program.document.LineCount = 41;
    for (int slot = 1; slot <= 40; ++slot) {
      program.document.TextBuffer[slot] = std::string(200, 'a');
    }
    // Kept for the tests to compare with the sheltered file, so bytes_ is only meaningful after
    // KeepComposition has run.
    bytes_ = *files::RecoveryBytes(program.document);
    // Stands in for the real environment. XDG_STATE_HOME comes back as unset, which leads to
    // .local/state under HOME.
    const auto shelters = platform::RecoveryShelters([this](const char* name) -> const char* {
      if (std::strcmp(name, "HOME") == 0) return home_.c_str();
      if (std::strcmp(name, "TMPDIR") == 0) return temporary_.c_str();
      return nullptr;
    });
    // Drive A is tried by WriteRecoveryFile; its result decides whether the bytes still have to go
    // to one of the shelters.
    return platform::KeptOrSheltered(files::WriteRecoveryFile(program),
                                     files::RecoveryBytes(program.document), shelters);
  }

  fs::path root_;
  std::string home_;
  std::string temporary_;
  std::string bytes_;
  bool mounted_ = false;
  std::string skip_;
};

TEST_F(RecoveryShelterTest, ADriveThatTakesNoFileSendsItToTheUsersDataFolder) {
  for (const std::string kind : {"missing", "a file", "full", "read-only"}) {
    SCOPED_TRACE(kind);
    // A RECOV001.TXT left by the kind before would push this one to RECOV002.TXT.
    fs::remove_all(root_ / "home");
    // The skip leaves the whole test, so the two kinds that need no mount stand first in the list
    // and are checked even where mounting is refused.
    if (!MakeDrive(kind)) GTEST_SKIP() << skip_;
    const fs::path expected = root_ / "home" / ".local" / "state" / "dondon" / "RECOV001.TXT";
    EXPECT_EQ(KeepComposition(), expected.string());
    EXPECT_EQ(ReadHostFile(expected), bytes_);
    EXPECT_EQ(fs::status(expected).permissions(), kUsersAlone);
    EXPECT_EQ(platform::RecoveryNotice(expected.string()),
              "D(^_^)D 作文は " + expected.string() + " にのこしました。");
    if (mounted_) umount((root_ / "a").c_str());
    // Cleared so that TearDown does not unmount a second time and the next kind starts from a bare
    // path.
    mounted_ = false;
    fs::remove_all(root_ / "a");
  }
}

TEST_F(RecoveryShelterTest, AnUnusableDataFolderLeavesTheTemporaryDirectoryThenNothing) {
  // A plain file in the place of a folder stops even root from making folders below it, which
  // permission bits would not.
  std::ofstream(root_ / "home") << "a file where the home folder should be";
  ASSERT_TRUE(MakeDrive("missing"));
  EXPECT_EQ(KeepComposition(), (root_ / "temporary" / "RECOV001.TXT").string());
  // The second text takes the next free number instead of replacing the first.
  EXPECT_EQ(KeepComposition(), (root_ / "temporary" / "RECOV002.TXT").string());
  // The temporary folder is every user's; the text in it is not.
  EXPECT_EQ(fs::status(root_ / "temporary" / "RECOV001.TXT").permissions(), kUsersAlone);
  // With a file here as well, both shelters are unusable and no path comes back.
  fs::remove_all(root_ / "temporary");
  std::ofstream(root_ / "temporary") << "a file too";
  EXPECT_EQ(KeepComposition(), std::nullopt);
  EXPECT_EQ(platform::RecoveryNotice(std::nullopt), "P(+_+)P 作文をのこすことができませんでした。");
}

TEST(RecoveryShelters, TheStateFolderComesFromTheEnvironmentAndTheTemporaryDirectoryLast) {
  using Shelters = std::vector<fs::path>;
  const auto from = [](std::map<std::string, std::string> values) {
    return platform::RecoveryShelters([&values](const char* name) -> const char* {
      const auto found = values.find(name);
      return found == values.end() ? nullptr : found->second.c_str();
    });
  };
  // XDG_STATE_HOME wins over HOME, which then adds no shelter of its own.
  EXPECT_EQ(from({{"XDG_STATE_HOME", "/s"}, {"HOME", "/h"}, {"TMPDIR", "/t"}}),
            (Shelters{"/s/dondon", "/t"}));
  EXPECT_EQ(from({{"HOME", "/h"}}), (Shelters{"/h/.local/state/dondon", "/tmp"}));
  // A relative XDG_STATE_HOME is passed over and there is no HOME, so no state folder is listed;
  // an empty TMPDIR counts as unset and gives /tmp.
  EXPECT_EQ(from({{"XDG_STATE_HOME", "relative"}, {"TMPDIR", ""}}), (Shelters{"/tmp"}));
}

}  // namespace
