// What the class report reads from the host and from ZIPs: regular files only and no longer than
// the editor's limit, no hanging on a FIFO, no link out of the folder given, and a ZIP read as a
// folder would be, its hostile entries and bombs refused with the reason.
#include "report/input_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <random>
#include <string>

#include "files/foreign_composition.h"
#include "support/host_files.h"
#include "support/zip_maker.h"

namespace {

namespace fs = std::filesystem;
using testing_support::MakeZip;
using testing_support::WriteHostFile;
using testing_support::ZipFile;

class InputFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    work_ = fs::temp_directory_path() / ("dondon-inputs-" + std::to_string(random()));
    fs::create_directories(work_ / "class/kid");
    WriteHostFile(work_ / "class/kid/a.txt", "composition a");
    WriteHostFile(work_ / "secret.txt", "not the class's");
  }
  void TearDown() override { fs::remove_all(work_); }

  // Tests that list class/ leave secret.txt outside the folder given, so its bytes in a result
  // would mean a link was followed out.
  report::InputListing List(const fs::path& argument) const {
    return report::ListInputs({argument}, work_ / "out");
  }
  // The reason an entry cannot be loaded, or its bytes behind "=".
  static std::string Load(const report::InputEntry& entry) {
    // load() looks at the file when it is called, not when it was listed, so one entry can answer
    // differently once the file has changed. The "=" keeps a file's bytes from passing for a
    // reason.
    report::InputBytes bytes = entry.load();
    if (const auto* refused = std::get_if<report::NotRead>(&bytes)) return refused->reason;
    return "=" + std::get<std::string>(bytes);
  }
  // The reason listed for `path`, or "" when it is not listed as unread.
  static std::string Unread(const report::InputListing& listing, const fs::path& path) {
    // Paths are compared by name alone: ".." is not resolved and the disk is not asked, so names
    // inside a ZIP can be looked up too.
    for (const report::UnreadablePath& unread : listing.unreadable) {
      if (unread.path == path) return unread.reason;
    }
    return "";
  }

  fs::path work_;
};

TEST_F(InputFilesTest, AFileSwappedAfterListingIsRefusedWhenLoadedNeverHangs) {
  const report::InputListing listing = List(work_ / "class");
  ASSERT_EQ(listing.files.size(), 1u);
  EXPECT_EQ(listing.files[0].folder, "kid");
  EXPECT_EQ(Load(listing.files[0]), "=composition a");

  const fs::path a = work_ / "class/kid/a.txt";
  // The swaps run in this order on one path. A failed ASSERT_EQ in a lambda leaves only the
  // lambda; the wrong reason then shows in the loop. The last swap does nothing, so the path stays
  // missing.
  const std::pair<std::function<void()>, std::string> swaps[] = {
      {[&] { ASSERT_EQ(mkfifo(a.c_str(), 0600), 0); }, "ふつうのファイルではありません"},
      {[&] { fs::create_symlink(work_ / "secret.txt", a); },
       "フォルダの外へのリンクなので読みません"},
      // Sparse: 100 GB that take no room, refused without a byte read.
      {[&] {
         WriteHostFile(a, "");
         // 100 << 30 is 107,374,182,400, too large for a 32-bit int, hence the wide type before
         // the shift.
         fs::resize_file(a, std::uintmax_t{100} << 30);
       },
       std::string(files::kTooLargeReason)},
      {[] {}, "見つかりません"},
  };
  for (const auto& [swap, reason] : swaps) {
    SCOPED_TRACE(reason);
    // mkfifo and create_symlink fail on a name that exists, so the path is cleared first. For a
    // link only the link goes, and secret.txt stays.
    fs::remove(a);
    swap();
    // Nothing writes to the FIFO, so a loader that opened it in the ordinary blocking way would
    // hang here rather than fail.
    EXPECT_EQ(Load(listing.files[0]), reason);
  }
}

TEST_F(InputFilesTest, WhatIsNoRegularFileInsideTheFolderIsListedUnread) {
  const fs::path kid = work_ / "class/kid";
  ASSERT_EQ(mkfifo((kid / "fifo.txt").c_str(), 0600), 0);
  fs::create_symlink(work_ / "secret.txt", kid / "shadow.txt");
  // work_ contains class/kid again, so a listing that followed this link would go round in
  // circles; the link itself is listed as unread.
  fs::create_directory_symlink(work_, kid / "everything");
  fs::create_symlink("a.txt", kid / "same.txt");  // stays inside: read
  const report::InputListing listing = List(work_ / "class");
  EXPECT_EQ(Unread(listing, kid / "fifo.txt"), "ふつうのファイルではありません");
  EXPECT_EQ(Unread(listing, kid / "shadow.txt"), "フォルダの外へのリンクなので読みません");
  EXPECT_EQ(Unread(listing, kid / "everything"), "フォルダの外へのリンクなので読みません");
  ASSERT_EQ(listing.files.size(), 2u);
  for (const report::InputEntry& entry : listing.files) {
    EXPECT_NE(Load(entry), "=not the class's") << entry.file.path;
  }
}

TEST_F(InputFilesTest, AZipIsReadAsAFolderFromInsideTheFolderItWraps) {
  ZipFile dated{"1-kumi/aoki/ensoku.txt", "aoki's"};
  dated.unixTime = 1778371200;
  // Six entries: a folder, three files to be read and two whose names lead out. The refused
  // /etc/shadow lies outside 1-kumi/, yet 1-kumi/ still counts as the wrapping folder, so the
  // children are aoki and ito.
  const std::string zip = MakeZip({{"1-kumi/", ""},
                                   dated,
                                   {"1-kumi/ito/ensoku.txt", "ito's"},
                                   {"1-kumi/flat.txt", "at the top"},
                                   {"1-kumi/../../etc/passwd", "x"},
                                   {"/etc/shadow", "x"}});
  WriteHostFile(work_ / "class.ZIP", zip);
  const report::InputListing listing = List(work_ / "class.ZIP");
  ASSERT_EQ(listing.files.size(), 3u);
  EXPECT_EQ(listing.files[0].file.path, work_ / "class.ZIP/1-kumi/aoki/ensoku.txt");
  EXPECT_EQ(listing.files[0].folder, "aoki");
  EXPECT_EQ(listing.files[0].file.date, 1778371200);
  EXPECT_EQ(listing.files[0].file.dateSource, report::DateSource::Zip);
  EXPECT_EQ(listing.files[1].folder, "ito");
  EXPECT_EQ(listing.files[2].folder, "");
  EXPECT_EQ(Load(listing.files[1]), "=ito's");
  EXPECT_EQ(Unread(listing, work_ / "class.ZIP/1-kumi/../../etc/passwd"),
            "ZIPの外をさす名前なので読みません（.. があります）");
  // Joined as strings, since operator/ with an absolute right side drops the left one and would
  // leave just /etc/shadow.
  EXPECT_EQ(Unread(listing, (work_ / "class.ZIP").string() + "//etc/shadow"),
            "ZIPの外をさす名前なので読みません（/ ではじまります）");
}

TEST_F(InputFilesTest, ABombOrABrokenZipIsRefusedWholeWithTheReason) {
  std::vector<ZipFile> many;
  // f0 to f20000, one more than the 20000 the reason allows.
  for (int i = 0; i < 20001; ++i) many.emplace_back("f" + std::to_string(i), "");
  WriteHostFile(work_ / "many.zip", MakeZip(many));
  WriteHostFile(work_ / "bomb.zip", MakeZip({{"kid/bomb.txt", std::string(8 << 20, 'a')}}));
  WriteHostFile(work_ / "broken.zip", "PK\x03\x04 and nothing after");
  const std::pair<const char*, std::string> cases[] = {
      {"many.zip", "ファイルが多すぎます（20001こ。20000こまで。ZIP爆弾のおそれ）"},
      {"bomb.zip", "圧縮の比率が高すぎます"},
      {"broken.zip", "ZIPファイルとして読めません（目次が見つかりません）"},
  };
  for (const auto& [name, reason] : cases) {
    SCOPED_TRACE(name);
    const report::InputListing listing = List(work_ / name);
    EXPECT_TRUE(listing.files.empty());
    // One line for the whole archive, so 20001 names do not become 20001 lines.
    ASSERT_EQ(listing.unreadable.size(), 1u);
    EXPECT_NE(listing.unreadable[0].reason.find(reason), std::string::npos)
        << listing.unreadable[0].reason;
  }
}

}  // namespace
