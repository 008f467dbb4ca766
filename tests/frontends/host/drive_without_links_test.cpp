// A drive whose file system has no hard links, no permissions and no renameat2 flags, as a
// school's FAT stick: new files are still made, never over another, and saves still replace.
// Once by injected failures, once on a real FAT image mounted through FUSE.
#include <errno.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "frontends/host/host_disk.h"
#include "support/host_files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadHostFile;

int Refuse(int error) {
  errno = error;
  return -1;
}

// What FAT through FUSE answers.
HostFileCalls FatCalls() {
  HostFileCalls calls;
  calls.renameNoReplace = [](int, const char*, int, const char*) { return Refuse(EINVAL); };
  calls.link = [](int, const char*, int, const char*) { return Refuse(EPERM); };
  calls.changeMode = [](int, mode_t) { return Refuse(ENOSYS); };
  return calls;
}

// The same, and a file of the new name appears just before the name is taken.
HostFileCalls FatCallsWithARival() {
  HostFileCalls calls = FatCalls();
  calls.renameNoReplace = [](int directory, const char*, int, const char* name) {
    const int rival = openat(directory, name, O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (rival >= 0) {
      [[maybe_unused]] const ssize_t written = write(rival, "rival", 5);
      close(rival);
    }
    return Refuse(EINVAL);
  };
  return calls;
}

int Entries(const fs::path& directory) {
  return static_cast<int>(
      std::distance(fs::directory_iterator(directory), fs::directory_iterator()));
}

// New, existing and replaced files on `disk`, drive A being `root`.
void ExpectNewFilesWithoutReplacing(HostDisk& disk, const fs::path& root) {
  ASSERT_EQ(disk.WriteFile("a:\\SAKU.TXT", "first", WriteMode::kCreateNew), kDiskOk);
  EXPECT_EQ(ReadHostFile(root / "SAKU.TXT"), "first");
  EXPECT_EQ(disk.WriteFile("a:\\SAKU.TXT", "second", WriteMode::kCreateNew), kFileExists);
  EXPECT_EQ(ReadHostFile(root / "SAKU.TXT"), "first");
  ASSERT_EQ(disk.WriteFile("a:\\SAKU.TXT", "replaced", WriteMode::kReplace), kDiskOk);
  EXPECT_EQ(ReadHostFile(root / "SAKU.TXT"), "replaced");
  ASSERT_EQ(disk.WriteFile("a:\\RECOV001.TXT", "kept", WriteMode::kCreateNew), kDiskOk);
  EXPECT_EQ(ReadHostFile(root / "RECOV001.TXT"), "kept");
  EXPECT_EQ(Entries(root), 2) << "a temporary file was left";
}

bool Shell(const std::string& command) {
  return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

class ScratchDrive : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/dondon-nolinks-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
  }
  void TearDown() override {
    if (!mounted_.empty()) Shell("fusermount -u '" + mounted_.string() + "'");
    fs::remove_all(root_);
  }
  fs::path root_;
  fs::path mounted_;
};

TEST_F(ScratchDrive, InjectedFatFailuresStillMakeNewFilesAndNeverReplaceOne) {
  DriveMap drives;
  drives.directories['A'] = root_;
  HostDisk disk(drives, AvailableResolution(), FatCalls());
  ExpectNewFilesWithoutReplacing(disk, root_);

  HostDisk racing(drives, AvailableResolution(), FatCallsWithARival());
  EXPECT_EQ(racing.WriteFile("a:\\NEU.TXT", "mine", WriteMode::kCreateNew), kFileExists);
  EXPECT_EQ(ReadHostFile(root_ / "NEU.TXT"), "rival");
  EXPECT_EQ(Entries(root_), 3) << "a temporary file was left";
}

TEST_F(ScratchDrive, ARealFatImageTakesNewFilesAndSaves) {
  const fs::path image = root_ / "stick.img";
  const fs::path mounted = root_ / "stick";
  fs::create_directory(mounted);
  if (!Shell("mkfs.vfat -C '" + image.string() + "' 1024")) {
    GTEST_SKIP() << "mkfs.vfat (dosfstools) cannot make a FAT image here";
  }
  if (!Shell("fusefat -o rw+ '" + image.string() + "' '" + mounted.string() + "'")) {
    GTEST_SKIP() << "fusefat cannot mount a FAT image here (no FUSE?)";
  }
  mounted_ = mounted;
  DriveMap drives;
  drives.directories['A'] = mounted;
  HostDisk disk(drives);
  ExpectNewFilesWithoutReplacing(disk, mounted);
  std::string bytes;
  EXPECT_EQ(disk.ReadFile("a:\\saku.txt", bytes), kDiskOk);
  EXPECT_EQ(bytes, "replaced");
}

}  // namespace
}  // namespace platform
