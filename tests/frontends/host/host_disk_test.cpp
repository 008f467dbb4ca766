/*
 * Runs HostDisk on scratch directories under /tmp and checks that DOS-style paths are read,
 * listed, stamped and written with the right result codes, and that nothing outside the drive
 * changes. The fixture makes a fresh root for a test and maps it as drive A; the test prepares the
 * tree and the map, then builds a disk from them. Results are compared with the host's own view of
 * the tree, including modes and leftover temporary files. Cases that need a kill, dropped
 * privileges or a time limit use child processes. Full and read-only disks are tmpfs mounts,
 * skipped where mounting fails.
 */
#include "frontends/host/host_disk.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/dos_names.h"
#include "support/host_files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadHostFile;
using testing_support::WriteHostFile;

const std::string kSakubunUtf8 = "\xe4\xbd\x9c\xe6\x96\x87";  // "作文" in UTF-8
const std::string kSakubunSjis = "\x8d\xec\x95\xb6";          // and in Shift-JIS

// Host names in the directory, in the host's own order.
std::vector<std::string> HostOrder(const fs::path& directory) {
  std::vector<std::string> names;
  DIR* stream = opendir(directory.c_str());
  while (const dirent* entry = readdir(stream)) {
    const std::string name = entry->d_name;
    // The dot entries are dropped because the root's listing has none, and the test of a
    // subdirectory puts them in front itself.
    if (name != "." && name != "..") names.push_back(name);
  }
  closedir(stream);
  return names;
}

// Gives a test an empty directory as drive A. Changes to drives_ belong before the call of Disk(),
// which hands over the map as it stands at that moment.
class HostDiskTest : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/dondon-disk-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    drives_.directories['A'] = root_;
    // This directory is not created, so drive C is a letter that is mapped but has nothing behind
    // it, unlike B, which has no mapping unless a test adds one.
    drives_.directories['C'] = root_ / "gone";
  }
  void TearDown() override {
    // remove_all must list and unlink what is in the root, whatever mode a test left on it.
    fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(root_);
  }
  HostDisk Disk() const { return HostDisk(drives_); }

  // Every entry a search of `pattern` gives.
  std::vector<DirectoryEntry> Search(HostDisk& disk, const std::string& pattern, int& code) {
    // The record carries the search from FindFirst to the FindNext calls, and the loop ends at the
    // first result other than kDiskOk. The caller's code keeps the result of FindFirst alone, so
    // an empty list comes with its reason, and the normal end of a search is not reported as an
    // error.
    std::vector<DirectoryEntry> found;
    SearchRecord record;
    code = disk.FindFirst(pattern, record);
    for (int step = code; step == kDiskOk; step = disk.FindNext(record)) {
      found.push_back(record.found);
    }
    return found;
  }
  std::vector<std::string> Names(HostDisk& disk, const std::string& pattern) {
    int code = 0;
    std::vector<std::string> names;
    for (const auto& entry : Search(disk, pattern, code)) names.push_back(entry.name);
    return names;
  }
  // Temporary files left in a directory by a save.
  static int Leftovers(const fs::path& directory) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(directory)) {
      // The comparison gives a bool, so a matching name adds one. Subdirectories are not entered;
      // a test that saves in several directories asks for them one by one.
      count += entry.path().filename().string().starts_with(".dondon-");
    }
    return count;
  }

  fs::path root_;
  DriveMap drives_;
};

TEST_F(HostDiskTest, DrivesWithoutADirectoryAreNotReady) {
  HostDisk disk = Disk();
  std::string bytes;
  SearchRecord record;
  // Three ways to have no disk: a letter without a mapping, a letter whose directory is missing,
  // and a character that is no letter.
  for (const std::string drive : {"b:", "c:", "1:"}) {
    EXPECT_EQ(disk.ReadFile(drive + "\\X.TXT", bytes), kDiskNotReady) << drive;
    EXPECT_EQ(disk.WriteFile(drive + "\\X.TXT", "x", WriteMode::kReplace), kDiskNotReady);
    EXPECT_EQ(disk.FindFirst(drive + "\\*.*", record), kDiskNotReady);
  }
  // The refused writes must neither create the missing directory of drive C nor fall back to drive
  // A.
  EXPECT_TRUE(fs::is_empty(root_));
}

TEST_F(HostDiskTest, MissingDirectoriesAndFilesHaveTheirOwnCodes) {
  HostDisk disk = Disk();
  WriteHostFile(root_ / "file.txt", "x");
  std::string bytes;
  SearchRecord record;
  // A missing directory on the way gives kPathNotFound, whether for a search, a write or a read. A
  // missing last name, or a pattern that nothing matches, gives kFileNotFound in a directory that
  // exists.
  EXPECT_EQ(disk.FindFirst("a:\\NODIR\\*.*", record), kPathNotFound);
  EXPECT_EQ(disk.WriteFile("a:\\NODIR\\NEU.TXT", "x", WriteMode::kReplace), kPathNotFound);
  EXPECT_EQ(disk.ReadFile("a:\\NODIR\\NEU.TXT", bytes), kPathNotFound);
  EXPECT_EQ(disk.ReadFile("a:\\FILE.TXT\\X", bytes), kPathNotFound);  // a file is no directory
  EXPECT_EQ(disk.ReadFile("a:\\NONE.TXT", bytes), kFileNotFound);
  EXPECT_EQ(disk.FindFirst("a:\\*.DOC", record), kFileNotFound);
}

TEST_F(HostDiskTest, TheRootHasNoDotEntriesAndASubdirectoryListsThemFirst) {
  fs::create_directory(root_ / "sub");
  // Made out of alphabetical order, since the listing is to follow the host's order, which
  // HostOrder reads, and not a sorted one.
  for (const char* name : {"b.txt", "a.txt", "c.txt"}) WriteHostFile(root_ / "sub" / name, "");
  WriteHostFile(root_ / "top.txt", "");
  HostDisk disk = Disk();

  std::vector<std::string> expected = {".", ".."};
  for (const auto& name : HostOrder(root_ / "sub")) expected.push_back(UpperCaseName(name));
  EXPECT_EQ(Names(disk, "a:\\SUB\\*.*"), expected);

  std::vector<std::string> root;
  for (const auto& name : HostOrder(root_)) root.push_back(UpperCaseName(name));
  EXPECT_EQ(Names(disk, "a:\\*.*"), root);
  // Of the five entries the subdirectory shows, "." and ".." do not match *.TXT, which leaves the
  // three files.
  EXPECT_EQ(Names(disk, "a:\\SUB\\*.TXT").size(), 3u);
}

TEST_F(HostDiskTest, AttributeBitsTellWhatEachEntryIs) {
  WriteHostFile(root_ / "plain.txt", "");
  WriteHostFile(root_ / "locked.txt", "");
  // Without the owner's write permission the file counts as read-only; the directory below is
  // treated the same way.
  fs::permissions(root_ / "locked.txt", fs::perms::owner_read | fs::perms::group_read);
  WriteHostFile(root_ / ".hidden", "");
  fs::create_directory(root_ / "dir");
  fs::create_directory(root_ / "rodir");
  fs::permissions(root_ / "rodir", fs::perms::owner_read | fs::perms::owner_exec);
  HostDisk disk = Disk();
  int code = 0;
  std::map<std::string, int> attributes;
  for (const auto& entry : Search(disk, "a:\\*.*", code)) attributes[entry.name] = entry.attribute;
  EXPECT_EQ(attributes["PLAIN.TXT"], kArchive);
  EXPECT_EQ(attributes["LOCKED.TXT"], kArchive | kReadOnly);
  EXPECT_EQ(attributes["DIR"], kDirectory);
  EXPECT_EQ(attributes["RODIR"], kDirectory | kReadOnly);
  // The short name made for ".hidden" is not fixed here, so the entry is found by its attribute
  // bit. The test asks just that there is one such entry and that its name is a valid short name.
  int hidden = 0;
  for (const auto& [name, attribute] : attributes) {
    if ((attribute & kHidden) != 0) {
      ++hidden;
      EXPECT_TRUE(IsShortName(name)) << name;
    }
  }
  EXPECT_EQ(hidden, 1);
}

TEST_F(HostDiskTest, HostNamesAreShownAsShortNamesThatOpenTheirFiles) {
  const std::vector<std::pair<std::string, std::string>> files = {
      {"saku.txt", "lower case"},
      {kSakubunUtf8 + ".txt", "kanji"},
      {"my composition.txt", "long, with a space"},
      {"\xf0\x9f\x98\x80.txt", "no Shift-JIS form"},
      {"Memo.txt", "one of two"},
      {"MEMO.TXT", "two of two"},
      {"a+b.txt", "a character short names may not hold"},
  };
  for (const auto& [name, bytes] : files) WriteHostFile(root_ / name, bytes);
  HostDisk disk = Disk();
  const std::vector<std::string> shown = Names(disk, "a:\\*.*");
  ASSERT_EQ(shown.size(), files.size());
  // The set would be smaller than the list if two files shared a name. "Memo.txt" and "MEMO.TXT"
  // both become MEMO.TXT in upper case, so one of them has to be shown under another name.
  std::set<std::string> distinct(shown.begin(), shown.end());
  EXPECT_EQ(distinct.size(), shown.size());
  EXPECT_TRUE(distinct.count("SAKU.TXT"));
  EXPECT_TRUE(distinct.count(kSakubunSjis + ".TXT"));
  EXPECT_TRUE(distinct.count("MEMO.TXT"));  // the upper-case one keeps its own name

  // Every shown name opens its file, and the contents tell each file from the others.
  std::set<std::string> contents;
  for (const auto& name : shown) {
    EXPECT_TRUE(IsShortName(name)) << name;
    std::string bytes;
    ASSERT_EQ(disk.ReadFile("a:\\" + name, bytes), kDiskOk) << name;
    contents.insert(bytes);
  }
  EXPECT_EQ(contents.size(), files.size());
  // The same directory gives the same names every time.
  EXPECT_EQ(Names(disk, "a:\\*.*"), shown);
  // The pattern fits the short name of "my composition.txt", which keeps its first letters and its
  // extension, and no other file in the list.
  EXPECT_EQ(Names(disk, "a:\\MY*.TXT").size(), 1u);
}

// A stamp tells which file a name opens and when it last changed; of two names of one file the
// one asked stays, and a save that replaces a file makes a new one.
TEST_F(HostDiskTest, AStampTellsWhichFileANameOpensAndWhenItChanged) {
  WriteHostFile(root_ / "saku.txt", "old");
  // Both names now lead to one inode. The second link also keeps that inode in use after the save
  // below, so that the new file cannot be given the same number and the identities must differ.
  fs::create_hard_link(root_ / "saku.txt", root_ / "copy.txt");
  fs::create_directory(root_ / "sub");
  HostDisk disk = Disk();
  FileStamp stamp;
  ASSERT_EQ(disk.StampOf("a:\\SAKU.TXT", stamp), kDiskOk);
  struct stat status;
  ASSERT_EQ(stat((root_ / "saku.txt").c_str(), &status), 0);
  EXPECT_EQ(stamp.identity, (FileIdentity{status.st_dev, status.st_ino}));
  // The stamp counts nanoseconds: a time of 2 seconds and 5 nanoseconds gives 2,000,000,005.
  EXPECT_EQ(stamp.modified, status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec);
  // Both names have this identity, so the answer shows which one is preferred: the name asked for.
  // It also comes back in the form it was asked in, with drive and backslash, with the drive
  // alone, or bare.
  for (const std::string name : {"a:\\COPY.TXT", "a:\\SAKU.TXT", "a:COPY.TXT", "SAKU.TXT"}) {
    std::string found;
    ASSERT_EQ(disk.FindByIdentity(name, stamp.identity, found), kDiskOk) << name;
    EXPECT_EQ(found, name);
  }
  // A stamp is for files: a directory gets the same answer as a missing name.
  for (const char* none : {"a:\\SUB", "a:\\NONE.TXT"}) {
    FileStamp nothing;
    EXPECT_EQ(disk.StampOf(none, nothing), kFileNotFound) << none;
  }

  ASSERT_EQ(disk.WriteFile("a:\\SAKU.TXT", "new", WriteMode::kReplace), kDiskOk);
  FileStamp saved;
  ASSERT_EQ(disk.StampOf("a:\\SAKU.TXT", saved), kDiskOk);
  EXPECT_NE(saved.identity, stamp.identity);
  std::string found;
  // SAKU.TXT is a different file by now, so the search goes on to the other names in its
  // directory. The answer takes the "a:" of the question, without a backslash.
  ASSERT_EQ(disk.FindByIdentity("a:SAKU.TXT", stamp.identity, found), kDiskOk);
  EXPECT_EQ(found, "a:COPY.TXT");  // the old file lives on under its other name
  // With its last name removed, the old file can no longer be found, although SAKU.TXT itself
  // exists.
  fs::remove(root_ / "copy.txt");
  EXPECT_EQ(disk.FindByIdentity("a:\\SAKU.TXT", stamp.identity, found), kFileNotFound);
}

TEST_F(HostDiskTest, NamesMatchWithoutRegardToCaseAndLongNamesAlsoInFull) {
  WriteHostFile(root_ / "Saku.Txt", "s");
  WriteHostFile(root_ / "sakubun2026.txt", "long");
  fs::create_directory(root_ / "Sub");
  WriteHostFile(root_ / "Sub" / "in.txt", "in");
  HostDisk disk = Disk();
  std::string bytes;
  EXPECT_EQ(disk.ReadFile("A:\\sAkU.tXt", bytes), kDiskOk);
  EXPECT_EQ(bytes, "s");
  // The part before the dot has 11 characters, too many for the 8 of a short name, yet the full
  // name opens the file in another case too.
  EXPECT_EQ(disk.ReadFile("a:\\SAKUBUN2026.TXT", bytes), kDiskOk);
  EXPECT_EQ(bytes, "long");
  EXPECT_EQ(disk.ReadFile("a:\\SUB\\IN.TXT", bytes), kDiskOk);
  EXPECT_EQ(bytes, "in");
  EXPECT_EQ(Names(disk, "a:\\sakubun2026.txt").size(), 1u);
  // A name without a drive is on drive A.
  EXPECT_EQ(disk.ReadFile("saku.txt", bytes), kDiskOk);
}

TEST_F(HostDiskTest, APathNeverLeavesItsDrive) {
  fs::create_directory(root_ / "inner");
  drives_.directories['B'] = root_ / "inner";
  WriteHostFile(root_ / "outside.txt", "outside");
  HostDisk disk = Disk();
  std::string bytes;
  // Going up from the drive's root stays at the root, so the file is looked for in "inner", where
  // it does not exist. In the next line the three steps up come to nothing as well, and "etc" is
  // then a missing directory, hence the other code.
  EXPECT_EQ(disk.ReadFile("b:\\..\\OUTSIDE.TXT", bytes), kFileNotFound);
  EXPECT_EQ(disk.ReadFile("b:\\..\\..\\..\\etc\\passwd", bytes), kPathNotFound);
  ASSERT_EQ(disk.WriteFile("b:\\..\\..\\ESCAPE.TXT", "x", WriteMode::kReplace), kDiskOk);
  EXPECT_TRUE(fs::exists(root_ / "inner" / "ESCAPE.TXT"));
  EXPECT_FALSE(fs::exists(root_ / "ESCAPE.TXT"));
  // The path comes back to the drive's root, which is why no dot entries are listed beside the
  // file just written.
  EXPECT_EQ(Names(disk, "b:\\..\\*.*"), std::vector<std::string>{"ESCAPE.TXT"});
  // "/" is no separator: such a name is refused.
  EXPECT_EQ(disk.WriteFile("b:\\../OUTSIDE.TXT", "x", WriteMode::kReplace), kBadFileName);
  // The same kind of name that a write refuses as malformed is simply not found by a read.
  EXPECT_EQ(disk.ReadFile("b:\\../outside.txt", bytes), kFileNotFound);
  EXPECT_EQ(ReadHostFile(root_ / "outside.txt"), "outside");
}

TEST_F(HostDiskTest, NoNameMadeOfTrickyPiecesReachesOutsideTheDrive) {
  fs::create_directories(root_ / "inner" / "sub");
  drives_.directories['B'] = root_ / "inner";
  WriteHostFile(root_ / "outside.txt", "outside");
  // Parts that matter to a path parser, put together at random. The backslash is listed twice so
  // that it is drawn more often. In "\x83\x5c" the second byte has the backslash's own code, so
  // splitting by single bytes would find a separator inside a character; "\x82" and "\xff" stand
  // alone as broken text.
  const std::vector<std::string> pieces = {
      "b:",  "B:", "\\",       "\\",          "..",
      ".",   "/",  "SUB",      "sub",         "X.TXT",
      "*",   "?",  "\x83\x5c", "\x82",        std::string(1, '\0'),
      "a:",  "~",  " ",        "outside.txt", "..\\..",
      "\xff"};
  // The fixed seed gives the same 800 names in each run, so a failure can be repeated.
  std::mt19937 random(7);
  HostDisk disk = Disk();
  int written = 0;
  for (int round = 0; round < 800; ++round) {
    std::string name = "b:";
    const int count = 1 + static_cast<int>(random() % 6);
    for (int i = 0; i < count; ++i) name += pieces[random() % pieces.size()];
    std::string bytes;
    SearchRecord record;
    // The codes of the read and the search are ignored, because nearly any answer is right for
    // such names. What counts is the state of the host tree after the loop.
    disk.ReadFile(name, bytes);
    disk.FindFirst(name, record);
    written += disk.WriteFile(name, "x", round % 2 ? WriteMode::kReplace : WriteMode::kCreateNew) ==
               kDiskOk;
  }
  // Without at least one successful write, the checks below would hold even if every name were
  // refused.
  EXPECT_GT(written, 0);  // names that stay inside are written there
  std::vector<std::string> top;
  for (const auto& entry : fs::directory_iterator(root_)) {
    top.push_back(entry.path().filename().string());
  }
  // The host lists a directory in no promised order, so the names are sorted before they are
  // compared.
  std::sort(top.begin(), top.end());
  EXPECT_EQ(top, (std::vector<std::string>{"inner", "outside.txt"}));
  EXPECT_EQ(ReadHostFile(root_ / "outside.txt"), "outside");
  EXPECT_EQ(Leftovers(root_ / "inner"), 0);
}

TEST_F(HostDiskTest, NewFilesGetTheirNameInUtf8) {
  HostDisk disk = Disk();
  // The name goes in as Shift-JIS and arrives on the host as UTF-8. Its lower-case extension is
  // kept as given.
  ASSERT_EQ(disk.WriteFile("a:\\" + kSakubunSjis + ".txt", "x", WriteMode::kReplace), kDiskOk);
  EXPECT_EQ(ReadHostFile(root_ / (kSakubunUtf8 + ".txt")), "x");
  // Half-width katakana take one byte each in Shift-JIS and three in UTF-8, so these five
  // characters grow from 5 to 15 bytes.
  ASSERT_EQ(disk.WriteFile("a:\\\xb1\xc0\xd7\xbc\xb2.txt", "y", WriteMode::kReplace), kDiskOk);
  EXPECT_EQ(
      ReadHostFile(root_ / "\xef\xbd\xb1\xef\xbe\x80\xef\xbe\x97\xef\xbd\xbc\xef\xbd\xb2.txt"),
      "y");  // "ｱﾀﾗｼｲ.txt"
}

TEST_F(HostDiskTest, RefusedNamesChangeNothing) {
  HostDisk disk = Disk();
  fs::create_directory(root_ / "saku.txt");
  // Wildcards, a slash, paths that leave no file name, a null byte and an overlong name. The
  // length 6 is needed for the null byte: without it the string would end at "A" and be a valid
  // name.
  const std::vector<std::string> refused = {"a:\\A?B.TXT",
                                            "a:\\A*B",
                                            "a:\\X/Y",
                                            "a:\\",
                                            "a:\\..",
                                            std::string("a:\\A\0B", 6),
                                            "a:\\" + std::string(300, 'x')};
  for (const std::string& name : refused) {
    EXPECT_EQ(disk.WriteFile(name, "x", WriteMode::kReplace), kBadFileName) << name;
  }
  // A directory named like the file is neither read nor replaced.
  std::string bytes;
  EXPECT_EQ(disk.ReadFile("a:\\SAKU.TXT", bytes), kFileNotFound);
  EXPECT_EQ(disk.WriteFile("a:\\SAKU.TXT", "x", WriteMode::kReplace), kWriteProtected);
  EXPECT_TRUE(fs::is_directory(root_ / "saku.txt"));
  // The one entry is the directory made at the start, so no refused write left a file or a
  // temporary file.
  EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 1);
}

TEST_F(HostDiskTest, ReplacingKeepsThePermissionsAndLeavesNothingBehind) {
  WriteHostFile(root_ / "saku.txt", "old");
  // Mode 0640 differs from what a new file commonly gets, so a replacement that did not take over
  // the old mode would show.
  fs::permissions(root_ / "saku.txt",
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  HostDisk disk = Disk();
  ASSERT_EQ(disk.WriteFile("a:\\SAKU.TXT", "new", WriteMode::kReplace), kDiskOk);
  EXPECT_EQ(ReadHostFile(root_ / "saku.txt"), "new");
  EXPECT_EQ(fs::status(root_ / "saku.txt").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_FALSE(fs::exists(root_ / "SAKU.TXT"));  // the host name is kept
  EXPECT_EQ(Leftovers(root_), 0);
}

// Made private, a new file is the user's alone from its creation, as new and as a temporary
// file on its way, whatever the umask lets through; a file it replaces keeps its own mode.
TEST_F(HostDiskTest, NewFilesMadePrivateAreTheUsersAlone) {
  // With a umask of 0 the system takes no permission away, so the modes seen below come from the
  // disk's own work.
  const mode_t umaskBefore = umask(0);
  HostDisk disk = Disk();
  disk.MakeNewFilesAs(0600);
  const auto write = disk.WriteFile("a:\\NEW.TXT", "x", WriteMode::kCreateNew);
  WriteHostFile(root_ / "OLD.TXT", "old");
  fs::permissions(root_ / "OLD.TXT", fs::perms::owner_read | fs::perms::owner_write |
                                         fs::perms::group_read | fs::perms::others_read);
  const auto replace = disk.WriteFile("a:\\OLD.TXT", "new", WriteMode::kReplace);
  // The umask belongs to the whole process. It is put back before the first ASSERT, which could
  // leave the test early and pass the open umask on to later tests.
  umask(umaskBefore);
  ASSERT_EQ(write, kDiskOk);
  ASSERT_EQ(replace, kDiskOk);
  EXPECT_EQ(fs::status(root_ / "NEW.TXT").permissions(), testing_support::kUsersAlone);
  EXPECT_EQ(fs::status(root_ / "OLD.TXT").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read);
}

TEST_F(HostDiskTest, AFilesHostPathIsWhereItReallyLies) {
  fs::create_directories(root_ / kSakubunUtf8);
  WriteHostFile(root_ / kSakubunUtf8 / "recov002.txt", "x");
  HostDisk disk = Disk();
  // The path is given with the names the host really has: the directory in UTF-8 and the file in
  // lower case, not the spelling of the question.
  EXPECT_EQ(disk.HostPathOf("a:\\" + kSakubunSjis + "\\RECOV002.TXT"),
            root_ / kSakubunUtf8 / "recov002.txt");
  EXPECT_EQ(disk.HostPathOf("a:\\MISSING.TXT"), std::nullopt);
  EXPECT_EQ(disk.HostPathOf("c:\\RECOV002.TXT"), std::nullopt);
}

TEST_F(HostDiskTest, AFileReachedThroughALinkIsSavedWhereTheLinkPoints) {
  // The behaviour checked here exists where the kernel resolves paths beneath the drive; the
  // component walk does not follow links.
  if (AvailableResolution() != Resolution::kKernel) GTEST_SKIP() << "links are not followed here";
  fs::create_directory(root_ / "real");
  WriteHostFile(root_ / "real" / "saku.txt", "old");
  fs::create_symlink("real/saku.txt", root_ / "link.txt");
  HostDisk disk = Disk();
  ASSERT_EQ(disk.WriteFile("a:\\LINK.TXT", "new", WriteMode::kReplace), kDiskOk);
  EXPECT_TRUE(fs::is_symlink(root_ / "link.txt"));
  EXPECT_EQ(ReadHostFile(root_ / "real" / "saku.txt"), "new");
  // A temporary file could have been made beside the link or beside its target, so both
  // directories are checked.
  EXPECT_EQ(Leftovers(root_), 0);
  EXPECT_EQ(Leftovers(root_ / "real"), 0);
}

// Links that lead out of the drive, by either way of opening beneath it: none is listed,
// followed for reading, or written through, and nothing outside changes.
TEST_F(HostDiskTest, NoSymbolicLinkLeadsOutOfTheDrive) {
  const fs::path drive = root_ / "drive";
  fs::create_directories(drive / "inner");
  WriteHostFile(root_ / "secret.txt", "secret");
  fs::create_directory(root_ / "outdir");
  // The links cover the ways out: an absolute one to the host's root, relative ones at two depths,
  // and one to a directory outside.
  fs::create_symlink("/", drive / "ROOT");
  fs::create_symlink("../secret.txt", drive / "SAKU.TXT");
  fs::create_symlink(root_ / "outdir", drive / "OUT");
  fs::create_symlink("../../secret.txt", drive / "inner" / "DEEP.TXT");
  fs::create_symlink(drive / "inner", drive / "ABS");  // absolute, even if it points inside
  drives_.directories['A'] = drive;
  for (const Resolution resolution : {Resolution::kKernel, Resolution::kComponentWalk}) {
    // The kernel's way is tried only where it is available, while the component walk runs on each
    // host.
    if (resolution == Resolution::kKernel && AvailableResolution() != resolution) continue;
    SCOPED_TRACE(resolution == Resolution::kKernel ? "openat2" : "component walk");
    HostDisk disk(drives_, resolution);
    EXPECT_EQ(Names(disk, "a:\\*.*"), std::vector<std::string>{"INNER"});
    EXPECT_EQ(Names(disk, "a:\\INNER\\*.*"), (std::vector<std::string>{".", ".."}));
    std::string bytes;
    // A refused link in the middle of a path counts as a missing directory, and one at the end as
    // a missing file.
    EXPECT_EQ(disk.ReadFile("a:\\ROOT\\ETC\\PASSWD", bytes), kPathNotFound);
    EXPECT_EQ(disk.ReadFile("a:\\SAKU.TXT", bytes), kFileNotFound);
    EXPECT_EQ(disk.ReadFile("a:\\INNER\\DEEP.TXT", bytes), kFileNotFound);
    EXPECT_EQ(bytes, "");
    EXPECT_EQ(disk.WriteFile("a:\\ROOT\\tmp\\ESCAPED.TXT", "x", WriteMode::kReplace),
              kPathNotFound);
    EXPECT_EQ(disk.WriteFile("a:\\OUT\\ESCAPED.TXT", "x", WriteMode::kReplace), kPathNotFound);
    // The link is neither listed nor followed here, but its name is still taken, so a new file may
    // not use it.
    EXPECT_EQ(disk.WriteFile("a:\\SAKU.TXT", "x", WriteMode::kCreateNew), kFileExists);
    // Replacing the name replaces the link itself, never what it points to.
    ASSERT_EQ(disk.WriteFile("a:\\INNER\\DEEP.TXT", "mine", WriteMode::kReplace), kDiskOk);
    EXPECT_FALSE(fs::is_symlink(drive / "inner" / "DEEP.TXT"));
    // The save has put a plain file in place of the link. The link is made again so that the next
    // way of resolving starts from the same tree.
    fs::remove(drive / "inner" / "DEEP.TXT");
    fs::create_symlink("../../secret.txt", drive / "inner" / "DEEP.TXT");
    EXPECT_EQ(ReadHostFile(root_ / "secret.txt"), "secret");
    EXPECT_TRUE(fs::is_empty(root_ / "outdir"));
    // This is where the write through ROOT would have landed, since that link leads to "/".
    EXPECT_FALSE(fs::exists("/tmp/ESCAPED.TXT"));
  }
}

TEST_F(HostDiskTest, AReadOnlyFileIsNotReplaced) {
  WriteHostFile(root_ / "locked.txt", "old");
  fs::permissions(root_ / "locked.txt", fs::perms::owner_read);
  HostDisk disk = Disk();
  // Renaming over a file needs write permission on the directory alone, so the refusal has to come
  // from the mode of the file itself.
  EXPECT_EQ(disk.WriteFile("a:\\LOCKED.TXT", "new", WriteMode::kReplace), kWriteProtected);
  EXPECT_EQ(ReadHostFile(root_ / "locked.txt"), "old");
}

TEST_F(HostDiskTest, CreatingANewFileNeverReplacesOne) {
  WriteHostFile(root_ / "saku.txt", "old");
  HostDisk disk = Disk();
  // The host file is "saku.txt". On a host that tells case apart, an exclusive creation of
  // "SAKU.TXT" would succeed, so the existing file must be found without regard to case.
  EXPECT_EQ(disk.WriteFile("a:\\SAKU.TXT", "new", WriteMode::kCreateNew), kFileExists);
  EXPECT_EQ(ReadHostFile(root_ / "saku.txt"), "old");
  EXPECT_EQ(disk.WriteFile("a:\\NEU.TXT", "new", WriteMode::kCreateNew), kDiskOk);
  EXPECT_EQ(ReadHostFile(root_ / "NEU.TXT"), "new");
  EXPECT_EQ(Leftovers(root_), 0);
}

TEST_F(HostDiskTest, ABinaryFileIsReadByteForByte) {
  std::string bytes;
  // Holds all 256 byte values, among them null, CR, LF and 0x1a, which a text-mode read might
  // change or stop at. The megabyte of zeros brings the file to 1,048,832 bytes, so that more than
  // a small buffer is read.
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  bytes += std::string(1 << 20, '\0');
  WriteHostFile(root_ / "binary.bin", bytes);
  HostDisk disk = Disk();
  std::string read;
  ASSERT_EQ(disk.ReadFile("a:\\BINARY.BIN", read), kDiskOk);
  EXPECT_EQ(read, bytes);
}

// A file system of its own, a few kilobytes large, mounted over a directory of the drive.
class SmallFileSystemTest : public HostDiskTest {
 protected:
  void SetUp() override {
    HostDiskTest::SetUp();
    mountPoint_ = root_ / "small";
    fs::create_directory(mountPoint_);
    if (mount("tmpfs", mountPoint_.c_str(), "tmpfs", 0, "size=16k") != 0) {
      // A skip in SetUp leaves out the test body, but TearDown still runs. mounted_ is false then,
      // so nothing is unmounted.
      GTEST_SKIP() << "cannot mount a small file system here (" << std::strerror(errno)
                   << "); the full-disk and read-only cases need one";
    }
    mounted_ = true;
  }
  void TearDown() override {
    // Must come before the fixture's TearDown, since a directory that is a mount point cannot be
    // removed.
    if (mounted_) umount(mountPoint_.c_str());
    HostDiskTest::TearDown();
  }
  fs::path mountPoint_;
  bool mounted_ = false;
};

TEST_F(SmallFileSystemTest, AFullDiskLeavesTheOldFileWhole) {
  const std::string old(4000, 'o');
  WriteHostFile(mountPoint_ / "saku.txt", old);
  HostDisk disk = Disk();
  // The 64 KiB are four times the size of the whole file system, so the write must fail on the
  // way. The old 4000 bytes have to survive, and the unfinished temporary file has to go.
  EXPECT_EQ(disk.WriteFile("a:\\SMALL\\SAKU.TXT", std::string(64 * 1024, 'n'), WriteMode::kReplace),
            kDiskFull);
  EXPECT_EQ(ReadHostFile(mountPoint_ / "saku.txt"), old);
  EXPECT_EQ(Leftovers(mountPoint_), 0);
  EXPECT_EQ(
      disk.WriteFile("a:\\SMALL\\NEU.TXT", std::string(64 * 1024, 'n'), WriteMode::kCreateNew),
      kDiskFull);
  EXPECT_FALSE(fs::exists(mountPoint_ / "NEU.TXT"));
}

TEST_F(SmallFileSystemTest, AReadOnlyDiskIsWriteProtected) {
  WriteHostFile(mountPoint_ / "saku.txt", "old");
  // The file has to be written before this: after the remount the test itself could not make it.
  ASSERT_EQ(mount("tmpfs", mountPoint_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=16k"), 0)
      << std::strerror(errno);
  HostDisk disk = Disk();
  int code = 0;
  const auto entries = Search(disk, "a:\\SMALL\\SAKU.TXT", code);
  ASSERT_EQ(entries.size(), 1u);
  // The mode of the file was not changed, so the read-only bit comes from the mount.
  EXPECT_EQ(entries[0].attribute, kArchive | kReadOnly);
  EXPECT_EQ(disk.WriteFile("a:\\SMALL\\SAKU.TXT", "new", WriteMode::kReplace), kWriteProtected);
  EXPECT_EQ(disk.WriteFile("a:\\SMALL\\NEU.TXT", "new", WriteMode::kReplace), kWriteProtected);
  EXPECT_EQ(ReadHostFile(mountPoint_ / "saku.txt"), "old");
}

// The code `save` returns, run in a process that permissions bind (root's are dropped there).
int CodeWithoutPrivileges(const std::function<int()>& save) {
  // An ordinary user is already bound by permissions, so no child process is needed.
  if (geteuid() != 0) return save();
  const pid_t child = fork();
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    // The group goes first, because without root's user id it could no longer be changed. Status
    // 255 says that the privileges could not be dropped. _exit leaves out the exit handlers and
    // buffered output copied from the parent.
    _exit(setgid(kNobody) == 0 && setuid(kNobody) == 0 ? save() : 255);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(HostDiskTest, AReadOnlyDirectoryRefusesSaves) {
  // mkdtemp makes the root for its owner alone. Other users must be able to pass through it, or
  // the child running as nobody would be refused here and not at "ro".
  fs::permissions(root_, fs::perms::all & ~fs::perms::group_write & ~fs::perms::others_write);
  fs::create_directory(root_ / "ro");
  WriteHostFile(root_ / "ro" / "saku.txt", "old");
  // The file is writable for everyone, so that the refusal can come only from its directory, where
  // a save has to create and rename files.
  fs::permissions(root_ / "ro" / "saku.txt", fs::perms::all);
  fs::permissions(root_ / "ro", fs::perms::owner_read | fs::perms::owner_exec |
                                    fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
  const auto save = [&](const char* name) {
    // The disk is built inside the function, thus after the privileges are dropped.
    return CodeWithoutPrivileges(
        [&] { return HostDisk(drives_).WriteFile(name, "new", WriteMode::kReplace); });
  };
  EXPECT_EQ(save("a:\\RO\\NEU.TXT"), kWriteProtected);
  EXPECT_EQ(save("a:\\RO\\SAKU.TXT"), kWriteProtected);
  EXPECT_EQ(ReadHostFile(root_ / "ro" / "saku.txt"), "old");
  EXPECT_EQ(Leftovers(root_ / "ro"), 0);
}

TEST_F(HostDiskTest, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewFile) {
  // The two texts have one length but different letters, so a file that is cut short or mixed
  // equals neither of them.
  const std::string first(300 * 1024, 'a');
  const std::string second(300 * 1024, 'b');
  WriteHostFile(root_ / "saku.txt", first);
  std::mt19937 random(5);
  int kills = 0;
  for (int round = 0; round < 40; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      HostDisk disk(drives_);
      // Saves the two texts in turn, the second one first, without end: the child stops only when
      // it is killed.
      for (int i = 0;; ++i)
        disk.WriteFile("a:\\SAKU.TXT", i % 2 ? first : second, WriteMode::kReplace);
    }
    // Waits between 0 and 19,999 microseconds, so that the kills fall at different points of a
    // save.
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Counts children ended by a signal. The file is read after waitpid, when no save can still be
    // changing it.
    kills += WIFSIGNALED(status);
    const std::string now = ReadHostFile(root_ / "saku.txt");
    ASSERT_TRUE(now == first || now == second)
        << "round " << round << ": " << now.size() << " bytes";
  }
  EXPECT_EQ(kills, 40);
}

// Runs `check` in a child process and gives its exit status, or -1 when it did not end within
// `seconds` (it is then killed).
int InChild(const std::function<int()>& check, int seconds) {
  const pid_t child = fork();
  if (child == 0) _exit(check());
  int status = 0;
  // Looks every 10 milliseconds, so 30 seconds allow 3000 looks. WNOHANG makes waitpid return at
  // once while the child runs. A child ended by a signal gives -2, which keeps a crash apart from
  // the -1 of a timeout.
  for (int wait = 0; wait < seconds * 100; ++wait) {
    if (waitpid(child, &status, WNOHANG) == child)
      return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(child, SIGKILL);
  // Collects the killed child so that it does not remain as a zombie.
  waitpid(child, &status, 0);
  return -1;
}

TEST_F(HostDiskTest, AFileSwappedForAFifoIsNotReadAndNothingHangs) {
  const fs::path file = root_ / "SAKU.TXT";
  const fs::path fifo = root_ / "fifo";
  const fs::path plain = root_ / "plain";
  WriteHostFile(plain, "text\r\n\x1a");
  const int status = InChild(
      [&] {
        std::atomic<bool> stop = false;
        std::thread swapper([&] {
          // The name turns from plain file to FIFO and back. A rename replaces it in one step, so
          // it is not missing in between. A FIFO without a writer would block an ordinary open for
          // reading, which is the hang the time limit catches.
          while (!stop) {
            mkfifo(fifo.c_str(), 0600);
            rename(fifo.c_str(), file.c_str());
            link(plain.c_str(), (root_ / "next").c_str());
            rename((root_ / "next").c_str(), file.c_str());
          }
        });
        HostDisk disk = Disk();
        int read = 0;
        for (int round = 0; round < 3000; ++round) {
          std::string bytes;
          const int code = disk.ReadFile("a:\\SAKU.TXT", bytes);
          if (code == kDiskOk && bytes != "text\r\n\x1a") return 3;
          read += code == kDiskOk;
        }
        // Must be set before the join, as the thread's loop ends on nothing else.
        stop = true;
        swapper.join();
        // Reads that meet the FIFO may fail. If none of the 3000 had met the plain file, the test
        // would have shown nothing, so that counts as a failure too.
        return read > 0 ? 0 : 4;
      },
      60);
  EXPECT_EQ(status, 0) << (status == -1 ? "a read hung" : "a read went wrong");
}

TEST_F(HostDiskTest, AnUnreadableDriveIsADiskThatCannotBeRead) {
  fs::create_directory(root_ / "locked");
  WriteHostFile(root_ / "locked" / "saku.txt", "x");
  fs::permissions(root_ / "locked", fs::perms::none);
  // Others may list and enter the root, so that nobody gets as far as "locked", whose empty mode
  // is what refuses the access.
  fs::permissions(root_, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  drives_.directories['B'] = root_ / "locked";
  const int status = InChild(
      [&] {
        // Permission bits do not stop root: the check runs as nobody.
        if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 9;
        HostDisk disk = Disk();
        SearchRecord record;
        std::string bytes;
        // The statuses 1, 2 and 3 tell which operation gave another code; 9 is kept for a host
        // where the user cannot be changed.
        if (disk.FindFirst("b:\\*.*", record) != kDiskNotReady) return 1;
        if (disk.ReadFile("b:\\SAKU.TXT", bytes) != kDiskNotReady) return 2;
        if (disk.WriteFile("b:\\NEU.TXT", "x", WriteMode::kCreateNew) != kDiskNotReady) return 3;
        return 0;
      },
      30);
  if (status == 9) GTEST_SKIP() << "cannot become another user here";
  EXPECT_EQ(status, 0);
}

// A huge file, sparse so that the test needs no room: refused by its size, unread.
TEST_F(HostDiskTest, AFileLargerThanAnyCompositionIsRefusedUnread) {
  // One byte over the limit, and 100 GiB, which is 107,374,182,400 bytes and does not fit in 32
  // bits.
  for (const std::uintmax_t size : {std::uintmax_t{kLongestFile} + 1, std::uintmax_t{100} << 30}) {
    SCOPED_TRACE(size);
    std::ofstream(root_ / "huge.txt").put('a');
    fs::resize_file(root_ / "huge.txt", size);
    HostDisk disk = Disk();
    // Starts with some text to show that a refused read empties the caller's string and does not
    // leave the old contents there.
    std::string bytes = "old";
    EXPECT_EQ(disk.ReadFile("a:\\HUGE.TXT", bytes), kOutOfMemory);
    EXPECT_EQ(bytes, "");
  }
  // The limit itself is still allowed: a file of exactly kLongestFile bytes is read in full.
  fs::resize_file(root_ / "huge.txt", kLongestFile);
  std::string bytes;
  HostDisk disk = Disk();
  EXPECT_EQ(disk.ReadFile("a:\\HUGE.TXT", bytes), kDiskOk);
  EXPECT_EQ(bytes.size(), kLongestFile);
}

// Temporary files that killed saves left: this program's own names only, and only those whose
// process is gone or that are older than any save, go at the next listing or save there.
TEST_F(HostDiskTest, StaleTemporaryFilesOfKilledSavesGoAtTheNextListingOrSave) {
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  // Until it is waited for, an ended child still holds its process number. After this the number
  // belongs to no process, unless the system gives it out again.
  waitpid(gone, nullptr, 0);
  const std::string dead = std::to_string(gone);
  // The parent stands for another running process, whose unfinished saves must be left alone while
  // they are fresh.
  const std::string live = std::to_string(getppid());
  struct Case {
    std::string name;
    bool old;
    bool stays;
  };
  // A number of a dead process is enough to remove a fresh file, and age is enough even if the
  // process lives. The last three are old but stay: one has no process number, one has a further
  // ending, and one lacks the leading dot.
  const std::vector<Case> cases = {
      {".dondon-" + dead + "-1.tmp", false, false},
      {".dondon-" + live + "-2.tmp", true, false},
      {".dondon-" + live + "-3.tmp", false, true},  // a save going on now
      {".dondon-" + std::to_string(getpid()) + "-4.tmp", false, true},
      {".dondon-notes.tmp", true, true},
      {".dondon-" + dead + "-1.tmp.keep", true, true},
      {"dondon-" + dead + "-1.tmp", true, true},
  };
  // Listing and saving are tried separately, with the files made anew for each, because the first
  // round removes them.
  for (const auto& work : std::vector<std::function<void(HostDisk&)>>{
           [&](HostDisk& disk) { Names(disk, "a:\\*.*"); },
           [&](HostDisk& disk) { disk.WriteFile("a:\\SAKU.TXT", "x", WriteMode::kReplace); }}) {
    for (const Case& c : cases) {
      WriteHostFile(root_ / c.name, "part");
      if (c.old) {
        // One hour back makes the file older than a save could take.
        fs::last_write_time(root_ / c.name,
                            fs::file_time_type::clock::now() - std::chrono::hours(1));
      }
    }
    HostDisk disk = Disk();
    work(disk);
    for (const Case& c : cases) {
      EXPECT_EQ(fs::exists(root_ / c.name), c.stays) << c.name;
      // Clears the files that were meant to stay; for those already gone, remove does nothing and
      // reports no error.
      fs::remove(root_ / c.name);
    }
  }
}

}  // namespace
}  // namespace platform
