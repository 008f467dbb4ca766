/*
 * Checks ReadZipDirectory against archives built in memory, so that each test can set header
 * fields freely. Archive turns a list of Entry values into bytes by way of Put, and the reader
 * answers with a ZipDirectory, holding the files and the refused entries, or with a ZipRefusal for
 * the archive as a whole. The tests keep these two levels apart: a bad name, a repeated name or an
 * unreadable method costs one entry, while a broken structure or an exceeded limit costs the whole
 * archive.
 */
#include "report/zip_directory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using report::ReadZipDirectory;
using report::ZipDirectory;
using report::ZipRefusal;

// An aggregate whose defaults make a plain, dated entry, so a test names only the fields its case
// is about.
struct Entry {
  std::string name;
  std::string data;
  std::uint32_t size = 0;  // as the directory declares it; the data's own length when 0
  // Bit 11 of the flags says that the name is UTF-8; the tests of other encodings clear it.
  std::uint16_t flags = 0x0800;
  std::uint16_t method = 0;
  // ZIP packs a date as years since 1980, month and day in 7, 4 and 5 bits: 46 stands for 2026.
  std::uint16_t date = (46 << 9) | (5 << 5) | 10;   // 2026-05-10
  // Seconds are kept in units of two, so 15 stands for 30 seconds.
  std::uint16_t time = (9 << 11) | (12 << 5) | 15;  // 09:12:30
};

// Appends the low bytes of a value, lowest first, as ZIP stores its numbers: 0x04034b50 in 4 bytes
// becomes 50 4b 03 04.
void Put(std::string& out, std::uint32_t value, int width) {
  for (int i = 0; i < width; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
}

// An archive with a local header and a central directory entry for each entry; the CRC is not
// looked at here, so it is left 0.
std::string Archive(const std::vector<Entry>& entries) {
  std::string archive;
  std::string directory;
  for (const Entry& e : entries) {
    // Taken before the local header is appended, so it is where that header begins; the directory
    // entry gives it as the way to the data.
    const auto offset = static_cast<std::uint32_t>(archive.size());
    const auto stored = static_cast<std::uint32_t>(e.data.size());
    const std::uint32_t size = e.size != 0 ? e.size : stored;
    Put(archive, 0x04034b50, 4);
    Put(archive, 20, 2);
    Put(archive, e.flags, 2);
    Put(archive, e.method, 2);
    Put(archive, e.time, 2);
    Put(archive, e.date, 2);
    Put(archive, 0, 4);
    Put(archive, stored, 4);
    Put(archive, size, 4);
    Put(archive, static_cast<std::uint32_t>(e.name.size()), 2);
    Put(archive, 0, 2);
    archive += e.name + e.data;
    // Directory entries gather in a string of their own, because the directory has to follow the
    // data of the last entry.
    Put(directory, 0x02014b50, 4);
    Put(directory, 20, 2);
    Put(directory, 20, 2);
    Put(directory, e.flags, 2);
    Put(directory, e.method, 2);
    Put(directory, e.time, 2);
    Put(directory, e.date, 2);
    Put(directory, 0, 4);
    Put(directory, stored, 4);
    Put(directory, size, 4);
    Put(directory, static_cast<std::uint32_t>(e.name.size()), 2);
    // Twelve bytes: extra length, comment length, disk and internal attributes at 2 each, external
    // attributes at 4.
    directory.append(12, '\0');  // no extra field or comment; disk and attributes 0
    Put(directory, offset, 4);
    directory += e.name;
  }
  const auto start = static_cast<std::uint32_t>(archive.size());
  archive += directory;
  Put(archive, 0x06054b50, 4);
  Put(archive, 0, 4);
  // The format holds the count twice, for this disk and for the whole archive; with a single disk
  // they are equal.
  Put(archive, static_cast<std::uint32_t>(entries.size()), 2);
  Put(archive, static_cast<std::uint32_t>(entries.size()), 2);
  Put(archive, static_cast<std::uint32_t>(directory.size()), 4);
  Put(archive, start, 4);
  // The archive comment has length 0, so the 22-byte end record closes the file.
  Put(archive, 0, 2);
  return archive;
}

TEST(ZipDirectory, FilesAreListedWithWhereTheirDataLiesAndTheirDate) {
  const std::string archive =
      Archive({{"hanako/", ""}, {"hanako/ensoku.txt", "abc"}, {"taro/ensoku.txt", "defg"}});
  const auto read = ReadZipDirectory(archive);
  ASSERT_TRUE(std::holds_alternative<ZipDirectory>(read));
  const auto& files = std::get<ZipDirectory>(read).files;
  ASSERT_EQ(files.size(), 2u);  // the folder entry is no file
  EXPECT_EQ(files[0].name, "hanako/ensoku.txt");
  EXPECT_EQ(archive.substr(files[0].dataOffset, files[0].storedSize), "abc");
  EXPECT_EQ(archive.substr(files[1].dataOffset, files[1].storedSize), "defg");
  std::tm local{};
  // std::tm counts years from 1900 and months from 0, so 126 and 4 are May 2026. The -1 below lets
  // mktime work out whether summer time holds, which keeps the test independent of the machine's
  // time zone.
  local.tm_year = 126;
  local.tm_mon = 4;
  local.tm_mday = 10;
  local.tm_hour = 9;
  local.tm_min = 12;
  local.tm_sec = 30;
  local.tm_isdst = -1;
  EXPECT_EQ(files[0].date, std::mktime(&local));
}

TEST(ZipDirectory, AnEntryWithoutADateKeepsNone) {
  Entry undated{"a.txt", "x"};
  undated.date = 0;  // month 0, day 0
  const auto read = ReadZipDirectory(Archive({undated}));
  EXPECT_EQ(std::get<ZipDirectory>(read).files.at(0).date, 0);
}

TEST(ZipDirectory, NamesAreTakenAsUtf8OrShiftJisWithSlashesBetweenFolders) {
  const struct {
    std::string name;
    std::uint16_t flags;
    std::string listed;
  } cases[] = {
      {"\xe3\x81\x82.txt", 0x0800, "\xe3\x81\x82.txt"},  // あ.txt, said to be UTF-8
      {"\xe3\x81\x82.txt", 0, "\xe3\x81\x82.txt"},       // UTF-8 without saying so
      {"\x82\xa0.txt", 0, "\xe3\x81\x82.txt"},           // あ.txt in Shift-JIS, as Windows writes
      {"hanako\\ensoku.txt", 0, "hanako/ensoku.txt"},    // Windows' separator
      {"./hanako//ensoku.txt", 0x0800, "hanako/ensoku.txt"},
  };
  for (const auto& c : cases) {
    // One entry to an archive, so that two cases listed under the same name cannot collide.
    Entry entry{c.name, "x"};
    entry.flags = c.flags;
    const auto read = ReadZipDirectory(Archive({entry}));
    ASSERT_TRUE(std::holds_alternative<ZipDirectory>(read)) << c.name;
    EXPECT_EQ(std::get<ZipDirectory>(read).files.at(0).name, c.listed) << c.name;
  }
}

// The fifth name is Shift-JIS with its flags at 0, and must be reported in UTF-8 like a name that
// is accepted.
TEST(ZipDirectory, EntriesLeadingOutsideAreRefusedByNameAndTheRestRead) {
  const auto read = ReadZipDirectory(Archive({{"../evil.txt", "x"},
                                              {"/etc/evil.txt", "x"},
                                              {"C:\\evil.txt", "x"},
                                              {"taro/../../evil.txt", "x"},
                                              {"\x82\xa0/../../evil.txt", "x", 0, 0},
                                              {"hanako/ensoku.txt", "x"}}));
  // std::get throws if the archive was refused as a whole, so this also checks that five bad names
  // leave the sixth entry readable.
  const auto& directory = std::get<ZipDirectory>(read);
  ASSERT_EQ(directory.files.size(), 1u);
  EXPECT_EQ(directory.files[0].name, "hanako/ensoku.txt");
  ASSERT_EQ(directory.refused.size(), 5u);
  EXPECT_EQ(directory.refused[0].name, "../evil.txt");
  EXPECT_NE(directory.refused[0].reason.find("フォルダの外"), std::string::npos);
  EXPECT_NE(directory.refused[1].reason.find("/ から始まる"), std::string::npos);
  EXPECT_NE(directory.refused[2].reason.find("ドライブ（C:）"), std::string::npos);
  EXPECT_EQ(directory.refused[4].name, "\xe3\x81\x82/../../evil.txt");
}

// The names differ only in their separator and become equal once the backslash is turned into a
// slash. The stored size tells which one was kept: "first" has 5 bytes, "second" has 6.
TEST(ZipDirectory, ASecondEntryOfTheSameNameIsRefusedAndTheFirstKept) {
  const auto read =
      ReadZipDirectory(Archive({{"hanako/ensoku.txt", "first"}, {"hanako\\ensoku.txt", "second"}}));
  const auto& directory = std::get<ZipDirectory>(read);
  ASSERT_EQ(directory.files.size(), 1u);
  EXPECT_EQ(directory.files[0].storedSize, 5u);
  ASSERT_EQ(directory.refused.size(), 1u);
  EXPECT_EQ(directory.refused[0].reason, "同じ名前のファイルが前にもあります");
}

TEST(ZipDirectory, EncryptedOrOtherwiseCompressedEntriesAreRefusedAlone) {
  Entry locked{"locked.txt", "x"};
  // Bit 0 of the flags marks an encrypted entry.
  locked.flags |= 1;
  Entry bzip{"bzip.txt", "x"};
  // Method 12 is bzip2. The data stays a plain "x", as the method number alone has to bring the
  // refusal.
  bzip.method = 12;
  const auto read = ReadZipDirectory(Archive({locked, bzip, {"plain.txt", "x"}}));
  const auto& directory = std::get<ZipDirectory>(read);
  ASSERT_EQ(directory.files.size(), 1u);
  ASSERT_EQ(directory.refused.size(), 2u);
  EXPECT_EQ(directory.refused[0].reason, "パスワードがかかっています");
  EXPECT_EQ(directory.refused[1].reason, "この圧縮のしかたは読めません");
}

// Limits small enough to pass with a few bytes. Three entries exceed 2, 60 and 50 bytes make 110
// against 100, and 30 bytes declared for 2 stored are 15 to 1 against 10, at a size above the 20
// from which the ratio counts.
TEST(ZipDirectory, ArchivesBeyondTheBoundsAreRefusedWithTheReason) {
  report::ZipLimits limits;
  limits.entries = 2;
  limits.totalSize = 100;
  limits.ratio = 10;
  limits.ratioFrom = 20;
  Entry squeezed{"bomb.txt", "xx"};
  squeezed.size = 30;  // 15 to 1
  Entry large{"b.txt", std::string(60, 'x')};
  const struct {
    std::vector<Entry> entries;
    std::string said;
  } cases[] = {
      {{{"a", "x"}, {"b", "x"}, {"c", "x"}}, "ファイルが多すぎます（3個。2個まで）"},
      {{large, {"c.txt", std::string(50, 'y')}}, "中身が大きすぎます"},
      {{squeezed}, "不自然に小さく圧縮"},
  };
  for (const auto& c : cases) {
    const auto read = ReadZipDirectory(Archive(c.entries), limits);
    ASSERT_TRUE(std::holds_alternative<ZipRefusal>(read)) << c.said;
    EXPECT_NE(std::get<ZipRefusal>(read).reason.find(c.said), std::string::npos)
        << std::get<ZipRefusal>(read).reason;
  }
  Entry mild{"fine.txt", "xx"};
  mild.size = 19;  // squeezed, but below the size the ratio is held from
  EXPECT_TRUE(std::holds_alternative<ZipDirectory>(ReadZipDirectory(Archive({mild}), limits)));
}

TEST(ZipDirectory, WhatIsNoWholeArchiveIsRefused) {
  const std::string archive = Archive({{"a.txt", "abc"}});
  const std::string broken[] = {
      "", "plain text, no archive", archive.substr(0, archive.size() - 1),  // the end record cut
      archive.substr(10),  // the start cut, every offset wrong
  };
  for (const std::string& bytes : broken) {
    const auto read = ReadZipDirectory(bytes);
    ASSERT_TRUE(std::holds_alternative<ZipRefusal>(read)) << bytes.size();
    EXPECT_NE(std::get<ZipRefusal>(read).reason.find("ZIP ファイルとして読めません"),
              std::string::npos);
  }
}

}  // namespace
