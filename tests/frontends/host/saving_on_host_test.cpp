// The program's file work on real host directories that fail under it: a full file system, a
// read-only one, and directories that vanish between the listing and the opening. The program
// goes on, tells the child, keeps the composition in memory, and leaves no file half-written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "files/close_composition_screen.h"
#include "files/composition_file.h"
#include "files/composition_format.h"
#include "files/composition_origin.h"
#include "files/run_time_error.h"
#include "frontends/host/host_clock.h"
#include "frontends/host/host_disk.h"
#include "platform/printer.h"
#include "support/host_files.h"
#include "support/sjis_text.h"
#include "support/telling_keyboard.h"
#include "whole_text/word_listing_screen.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadHostFile;
using testing_support::Sjis;
using testing_support::WriteHostFile;

const std::string kEnter = "\r";
const std::string kDown = std::string("\0P", 2);
const std::string kOld = "old\r\n\x1a";

// The names in a host directory.
std::vector<std::string> Names(const fs::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class SavingOnHostTest : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/dondon-faults-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    drives_.directories['A'] = root_;
    disk_ = platform::HostDisk(drives_);
  }
  void TearDown() override {
    if (mounted_) umount(small_.c_str());
    fs::remove_all(root_);
  }

  // A file system of `size` over the directory SMALL of drive A, or a skip where mounting is
  // not allowed.
  bool MountSmall(const char* options) {
    small_ = root_ / "small";
    fs::create_directories(small_);
    if (mount("tmpfs", small_.c_str(), "tmpfs", 0, options) != 0) {
      skipReason_ = std::string("cannot mount a small file system here (") + std::strerror(errno) +
                    "): a real full or read-only disk needs one";
      return false;
    }
    mounted_ = true;
    return true;
  }
  bool RemountReadOnly() {
    return mount("tmpfs", small_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=16k") == 0;
  }

  // A long composition: 400 paragraphs of about 200 bytes, each using the word 晴れ.
  void OpenLongComposition(const std::string& name) {
    program_.FileName = name;
    program_.Origin = files::OriginOf(disk_, name, kOld, false);
    for (int slot = 1; slot <= 400; ++slot) {
      std::string text = Sjis("きょうは晴れ。");
      while (text.size() < 200) text += Sjis("あしたもがんばる。");
      program_.document.TextBuffer[static_cast<std::size_t>(slot)] = text;
    }
    program_.document.LineCount = 401;
    before_ = program_.document;
  }

  // Runs `work` with `keys`; false when the program ended on an error.
  bool Run(const std::vector<std::string>& keys,
           const std::function<void(program::Program&)>& work) {
    keyboard_.Give(keys);
    try {
      work(program_);
    } catch (const platform::InputClosed&) {
    } catch (const files::ProgramEnded&) {
      return false;
    }
    return true;
  }
  void ExpectCompositionKept() const {
    EXPECT_EQ(program_.document.LineCount, before_.LineCount);
    EXPECT_TRUE(program_.document.TextBuffer == before_.TextBuffer)
        << "the composition in memory changed";
  }

  fs::path root_;
  fs::path small_;
  bool mounted_ = false;
  std::string skipReason_;
  platform::DriveMap drives_;
  screen::Screen screen_;
  testing_support::TellingKeyboard keyboard_{screen_, {}};
  platform::HostDisk disk_{drives_};
  platform::Printer printer_;
  platform::HostClock clock_;
  program::Program program_{screen_, keyboard_, disk_, printer_, clock_};
  document::Document before_;
};

void Close(program::Program& program) { files::CloseComposition(program); }

TEST_F(SavingOnHostTest, AFullDiskKeepsTheOldFileAndTheComposition) {
  if (!MountSmall("size=16k")) GTEST_SKIP() << skipReason_;
  WriteHostFile(small_ / "SAKU.TXT", kOld);
  OpenLongComposition("a:\\SMALL\\SAKU.TXT");

  struct Case {
    const char* what;
    std::vector<std::string> keys;
    std::function<void(program::Program&)> work;
    const char* told;
  };
  const Case cases[] = {
      {"saving", {"1", " ", "4"}, Close, "ディスクがいっぱいです。"},
      {"saving under a new name",
       {"2", "a:\\SMALL\\NEU.TXT", kEnter, " ", "4"},
       Close,
       "ディスクがいっぱいです。"},
      {"the word listing",
       {kEnter, Sjis("晴れ"), kEnter, "a:\\SMALL\\LIST.TXT", kEnter, " "},
       whole_text::WriteWordListing,
       "いちらんひょうのファイルがかけなかったよ。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Run(c.keys, c.work)) << "the program ended";
    EXPECT_NE(keyboard_.toldOn.find(Sjis(c.told)), std::string::npos)
        << sjis::ToUtf8(keyboard_.toldOn);
    ExpectCompositionKept();
    EXPECT_EQ(program_.FileName, "a:\\SMALL\\SAKU.TXT");
    EXPECT_EQ(ReadHostFile(small_ / "SAKU.TXT"), kOld);
    EXPECT_EQ(Names(small_), std::vector<std::string>{"SAKU.TXT"}) << "a file was left behind";
  }
}

TEST_F(SavingOnHostTest, AReadOnlyDiskKeepsTheOldFileAndTheComposition) {
  // Permission bits do not stop root, so the disk is a file system mounted read-only.
  if (!MountSmall("size=16k")) GTEST_SKIP() << skipReason_;
  WriteHostFile(small_ / "SAKU.TXT", kOld);
  ASSERT_TRUE(RemountReadOnly()) << std::strerror(errno);
  OpenLongComposition("a:\\SMALL\\SAKU.TXT");
  for (const auto& keys : {std::vector<std::string>{"1", " ", "4"},
                           std::vector<std::string>{"2", "a:\\SMALL\\NEU.TXT", kEnter, " ", "4"}}) {
    ASSERT_TRUE(Run(keys, Close)) << "the program ended";
    EXPECT_TRUE(keyboard_.told);
    EXPECT_NE(keyboard_.toldOn.find(Sjis("かきこみができないディスクです。")), std::string::npos)
        << sjis::ToUtf8(keyboard_.toldOn);
    ExpectCompositionKept();
    EXPECT_EQ(ReadHostFile(small_ / "SAKU.TXT"), kOld);
    EXPECT_EQ(Names(small_), std::vector<std::string>{"SAKU.TXT"});
  }
}

TEST_F(SavingOnHostTest, WhatVanishesBetweenTheListingAndTheOpeningIsToldAndNothingIsLoaded) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& root)> vanish;
  };
  const Case cases[] = {
      {"the file", [](const fs::path& root) { fs::remove(root / "sub" / "SAKU.TXT"); }},
      {"its directory", [](const fs::path& root) { fs::remove_all(root / "sub"); }},
      {"the drive's whole directory", [](const fs::path& root) { fs::remove_all(root); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::create_directories(root_ / "sub");
    WriteHostFile(root_ / "sub" / "SAKU.TXT", "text\r\n\x1a");
    program_.FileName.clear();
    program_.document = document::Document{};
    before_ = program_.document;
    // The listing shows ".", ".." and SAKU.TXT; before the Enter that picks the file, it goes.
    const std::vector<std::string> keys = {"a:\\SUB\\", kEnter, kDown, kDown, kEnter, " "};
    keyboard_.Give(keys);
    keyboard_.beforeKey = [&](int key) {
      if (key == 4) c.vanish(root_);
    };
    bool ended = false;
    try {
      files::LoadOrCreateComposition(program_);
      FAIL() << "a composition was opened";
    } catch (const platform::InputClosed&) {
    } catch (const files::ProgramEnded&) {
      ended = true;
    }
    EXPECT_FALSE(ended) << "the program ended";
    EXPECT_TRUE(keyboard_.told);
    ExpectCompositionKept();
    fs::create_directories(root_);
  }
}

// Two programs on one folder, as two windows or two children at one computer: neither save
// replaces what the other wrote; the second is asked a name and both files stay.
TEST_F(SavingOnHostTest, ASecondSaveOfTheSameNameAsksANameAndKeepsTheFirstFile) {
  struct Case {
    const char* what;
    bool readFirst;  // both opened the existing file; otherwise both are new compositions
  };
  for (const Case c :
       {Case{"two windows on one file", true}, Case{"two new compositions", false}}) {
    SCOPED_TRACE(c.what);
    fs::remove_all(root_);
    fs::create_directories(root_);
    const std::string name = "\xb1\xc0\xd7\xbc\xb2.txt";  // "ｱﾀﾗｼｲ.txt"
    if (c.readFirst) WriteHostFile(root_ / sjis::ToUtf8(name), kOld);
    screen::Screen otherScreen;
    testing_support::TellingKeyboard otherKeys{otherScreen, {"1"}};
    program::Program other{otherScreen, otherKeys, disk_, printer_, clock_};
    for (program::Program* window : {&program_, &other}) {
      window->FileName = name;
      window->Origin.reset();
      if (c.readFirst) {
        ASSERT_TRUE(files::ReadComposition(*window));
      }
      window->document.LineCount = 2;
    }
    other.document.TextBuffer[1] = "first";
    program_.document.TextBuffer[1] = "second";
    ASSERT_EQ(files::CloseComposition(other), files::Closing::kEndRun);
    const std::string firstFile = ReadHostFile(root_ / sjis::ToUtf8(name));
    EXPECT_EQ(firstFile, "first\r\n\r\n\x1a");

    keyboard_.Give({"1", "a:\\NIBAN.TXT", kEnter});
    const files::Closing second = files::CloseComposition(program_);
    EXPECT_NE(keyboard_.toldOn.find(Sjis(c.readFirst ? "ほかでこのファイルがかきかえられたよ。"
                                                     : "おなじなまえのファイルがもうあるよ。")),
              std::string::npos)
        << sjis::ToUtf8(keyboard_.toldOn);
    EXPECT_EQ(second, files::Closing::kEndRun);
    EXPECT_EQ(ReadHostFile(root_ / sjis::ToUtf8(name)), firstFile);
    EXPECT_EQ(ReadHostFile(root_ / "NIBAN.TXT"), "second\r\n\r\n\x1a");
  }
}

// A long host name shows as a short alias; once a real file of the alias's name appears, the
// alias names that file and the long-named one shows under the next alias. The composition
// opened through the first alias is still saved to its own file, now under its new alias, and
// saved again at once without a question.
TEST_F(SavingOnHostTest, ACompositionOpenedThroughAnAliasIsSavedToItsOwnFileWhenTheAliasMoves) {
  const fs::path longName = root_ / "a composition of a long name.txt";
  WriteHostFile(longName, kOld);
  platform::SearchRecord record;
  ASSERT_EQ(disk_.FindFirst("a:\\*.*", record), platform::kDiskOk);
  const std::string alias = record.found.name;
  ASSERT_NE(alias.find('~'), std::string::npos) << alias;
  program_.FileName = "a:\\" + alias;
  ASSERT_TRUE(files::ReadComposition(program_));
  program_.document.TextBuffer[1] = "mine";
  program_.document.LineCount = 2;

  const std::string newcomer = "newcomer\r\n\x1a";
  WriteHostFile(root_ / alias, newcomer);
  for (const char* text : {"mine", "mine again"}) {
    SCOPED_TRACE(text);
    program_.document.TextBuffer[1] = text;
    keyboard_.Give({"1"});
    ASSERT_EQ(files::CloseComposition(program_), files::Closing::kEndRun)
        << sjis::ToUtf8(keyboard_.toldOn);
    EXPECT_FALSE(keyboard_.told) << sjis::ToUtf8(keyboard_.toldOn);
    EXPECT_EQ(ReadHostFile(longName), std::string(text) + "\r\n\r\n\x1a");
    EXPECT_EQ(ReadHostFile(root_ / alias), newcomer);
    EXPECT_NE(program_.FileName, "a:\\" + alias);
    std::string shown;
    ASSERT_EQ(disk_.ReadFile(program_.FileName, shown), platform::kDiskOk);
    EXPECT_EQ(shown, ReadHostFile(longName)) << "the name now shown opens another file";
  }
  EXPECT_EQ(Names(root_), (std::vector<std::string>{alias, longName.filename().string()}));
}

// Another program wrote the composition's file again with the very bytes it held: only its time
// tells, and the save asks a name rather than guess, so both texts stay.
TEST_F(SavingOnHostTest, AFileWhoseTimeChangedSinceItWasReadAsksANameEvenWithTheSameBytes) {
  const fs::path file = root_ / "SAKU.TXT";
  WriteHostFile(file, kOld);
  program_.FileName = "a:\\SAKU.TXT";
  ASSERT_TRUE(files::ReadComposition(program_));
  program_.document.TextBuffer[1] = "mine";
  program_.document.LineCount = 2;
  struct stat status;
  ASSERT_EQ(stat(file.c_str(), &status), 0);
  const timespec times[2] = {status.st_atim, {status.st_mtim.tv_sec + 5, status.st_mtim.tv_nsec}};
  ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0) << std::strerror(errno);

  keyboard_.Give({"1", "a:\\NIBAN.TXT", kEnter});
  EXPECT_EQ(files::CloseComposition(program_), files::Closing::kEndRun);
  EXPECT_NE(keyboard_.toldOn.find(Sjis("ほかでこのファイルがかきかえられたよ。")),
            std::string::npos)
      << sjis::ToUtf8(keyboard_.toldOn);
  EXPECT_EQ(ReadHostFile(file), kOld);
  EXPECT_EQ(ReadHostFile(root_ / "NIBAN.TXT"), "mine\r\n\r\n\x1a");
  EXPECT_EQ(program_.FileName, "a:\\NIBAN.TXT");
}

TEST_F(SavingOnHostTest, AHiddenHostFileIsABadNameAndStaysAsItWas) {
  WriteHostFile(root_ / ".bashrc", "alias ls=rm\n");
  OpenLongComposition("a:\\SAKU.TXT");
  for (const char* name : {"a:\\.bashrc", "a:\\.BASHRC", "a:\\.profile"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(Run({"2", name, kEnter, " ", "4"}, Close));
    EXPECT_NE(keyboard_.toldOn.find(Sjis("ファイルの名前がへんだぞ！")), std::string::npos)
        << sjis::ToUtf8(keyboard_.toldOn);
  }
  EXPECT_EQ(ReadHostFile(root_ / ".bashrc"), "alias ls=rm\n");
  EXPECT_EQ(Names(root_), std::vector<std::string>{".bashrc"});
}

}  // namespace
