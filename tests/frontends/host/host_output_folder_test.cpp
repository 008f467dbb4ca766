// The host output folder: files made new and put in place together, never written through what
// was there, the earlier files of a set removed, and nothing left of a set not committed.
#include "frontends/host/host_output_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "support/host_files.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadHostFile;
using testing_support::WriteHostFile;

class HostOutputFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    work_ = fs::temp_directory_path() / ("dondon-output-" + std::to_string(random()));
    fs::create_directories(work_ / "out");
    fs::create_directories(work_ / "in");
    WriteHostFile(work_ / "in/a.txt", "a child's composition");
  }
  void TearDown() override { fs::remove_all(work_); }

  // The names under out/, hidden ones included.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(work_ / "out")) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path work_;
};

// A link or a second name of an input already under an output's name is replaced as a name;
// the input keeps its bytes.
TEST_F(HostOutputFolderTest, LinksAndHardLinksInTheFolderAreReplacedNotWrittenThrough) {
  fs::create_symlink(work_ / "in/a.txt", work_ / "out/page.html");
  fs::create_hard_link(work_ / "in/a.txt", work_ / "out/report.json");
  fs::create_symlink(work_ / "in/missing.txt", work_ / "out/dangling.html");
  platform::HostOutputFolder folder(work_ / "out");
  for (const char* name : {"page.html", "report.json", "dangling.html"}) {
    folder.Create(name).Write(std::string("new ") + name);
  }
  ASSERT_EQ(folder.Commit(nullptr, {}), std::nullopt);
  EXPECT_EQ(ReadHostFile(work_ / "in/a.txt"), "a child's composition");
  EXPECT_FALSE(fs::exists(work_ / "in/missing.txt"));
  for (const char* name : {"page.html", "report.json", "dangling.html"}) {
    EXPECT_FALSE(fs::is_symlink(work_ / "out" / name)) << name;
    EXPECT_EQ(ReadHostFile(work_ / "out" / name), std::string("new ") + name);
  }
  EXPECT_EQ(fs::hard_link_count(work_ / "in/a.txt"), 1u);
}

TEST_F(HostOutputFolderTest, NothingIsInPlaceBeforeTheCommitAndNothingIsLeftWithoutOne) {
  WriteHostFile(work_ / "out/index.html", "the earlier report");
  {
    platform::HostOutputFolder folder(work_ / "out");
    folder.Create("index.html").Write("half of a new one");
    EXPECT_EQ(ReadHostFile(work_ / "out/index.html"), "the earlier report");
  }
  EXPECT_EQ(Names(), std::vector<std::string>{"index.html"});
  EXPECT_EQ(ReadHostFile(work_ / "out/index.html"), "the earlier report");
}

TEST_F(HostOutputFolderTest, TheEarlierFilesNamedGoAndOthersStay) {
  for (const char* name : {"page-1.html", "page-2.html", "page-3.html", "notes.txt"}) {
    WriteHostFile(work_ / "out" / name, "earlier");
  }
  fs::create_directory(work_ / "out/page-9.html");  // a folder is never removed
  platform::HostOutputFolder folder(work_ / "out");
  folder.Create("page-1.html").Write("new");
  folder.Create("index.html").Write("new index");
  ASSERT_EQ(folder.Commit([](std::string_view name) { return name.starts_with("page-"); }, {}),
            std::nullopt);
  EXPECT_EQ(Names(),
            (std::vector<std::string>{"index.html", "notes.txt", "page-1.html", "page-9.html"}));
  EXPECT_EQ(ReadHostFile(work_ / "out/page-1.html"), "new");
  EXPECT_EQ(ReadHostFile(work_ / "out/notes.txt"), "earlier");
}

// What the commit does to the folder's names, as the folder sees it: each new file takes its
// earlier namesake's place in one step, the earlier file of a last name goes first, and the
// earlier files of the set's kind that the new set lacks go before the last name comes.
TEST_F(HostOutputFolderTest, EachFileReplacesItsNamesakeAndOnlyTheLeftOverOnesGo) {
  for (const char* name :
       {"page-1.html", "page-2.html", "page-3.html", "index.html", "notes.txt"}) {
    WriteHostFile(work_ / "out" / name, "earlier");
  }
  platform::HostOutputFolder folder(work_ / "out");
  for (const char* name : {"index.html", "page-2.html", "page-1.html"}) {
    folder.Create(name).Write(std::string("new ") + name);
  }
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, (work_ / "out").c_str(), IN_DELETE | IN_MOVED_TO), 0);
  ASSERT_EQ(folder.Commit([](std::string_view name) { return name.starts_with("page-"); },
                          {"index.html"}),
            std::nullopt);
  std::vector<std::string> events;
  alignas(inotify_event) char buffer[4096];
  for (ssize_t size; (size = read(watch, buffer, sizeof buffer)) > 0;) {
    for (char* at = buffer; at < buffer + size;) {
      const auto* event = reinterpret_cast<const inotify_event*>(at);
      const std::string name = event->len ? event->name : "";
      if (!name.starts_with(".dondon-new-")) {
        events.push_back(((event->mask & IN_DELETE) ? "gone " : "placed ") + name);
      }
      at += sizeof(inotify_event) + event->len;
    }
  }
  close(watch);
  EXPECT_EQ(events,
            (std::vector<std::string>{"gone index.html", "placed page-1.html", "placed page-2.html",
                                      "gone page-3.html", "placed index.html"}));
  EXPECT_EQ(Names(),
            (std::vector<std::string>{"index.html", "notes.txt", "page-1.html", "page-2.html"}));
  EXPECT_EQ(ReadHostFile(work_ / "out/page-2.html"), "new page-2.html");
}

// What a killed run left behind goes with the next commit; a run still writing keeps its own.
TEST_F(HostOutputFolderTest, AKilledRunsHiddenFolderGoesWithTheNextCommit) {
  for (const char* left : {".dondon-new-1", ".dondon-new-2"}) {
    fs::create_directory(work_ / "out" / left);
    WriteHostFile(work_ / "out" / left / "index.html", "half of a report");
  }
  const timespec hoursAgo[2] = {{time(nullptr) - 7200, 0}, {time(nullptr) - 7200, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, (work_ / "out/.dondon-new-1").c_str(), hoursAgo, 0), 0);
  platform::HostOutputFolder folder(work_ / "out");
  folder.Create("index.html").Write("new");
  ASSERT_EQ(folder.Commit(nullptr, {}), std::nullopt);
  EXPECT_EQ(Names(), (std::vector<std::string>{".dondon-new-2", "index.html"}));
}

TEST_F(HostOutputFolderTest, AFailureIsToldAndPutsNothingInPlace) {
  platform::HostOutputFolder folder(work_ / "out");
  folder.Create("good.html").Write("fine");
  folder.Create("../escape.html").Write("not a plain name");
  const auto failure = folder.Commit(nullptr, {});
  ASSERT_TRUE(failure);
  EXPECT_NE(failure->find("cannot write"), std::string::npos) << *failure;
  EXPECT_TRUE(Names().empty());
  EXPECT_FALSE(fs::exists(work_ / "escape.html"));

  WriteHostFile(work_ / "a-file", "");
  platform::HostOutputFolder notAFolder(work_ / "a-file");
  notAFolder.Create("x.html").Write("x");
  ASSERT_TRUE(notAFolder.Commit(nullptr, {}));
}

}  // namespace
