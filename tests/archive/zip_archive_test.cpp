// The ZIP reader over ZIPs made byte for byte: what it lists and reads, the names it refuses, and
// the bombs it will not open.
#include "archive/zip_archive.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "archive/zlib_inflate.h"
#include "support/zip_maker.h"

namespace {

using archive::ZipListing;
using testing_support::MakeZip;
using testing_support::ZipFile;

// For ZIPs that must be accepted as a whole. A refusal is recorded as a failure with its reason,
// but the test runs on with an empty listing, so callers assert the entry count before they index.
ZipListing Listed(const std::string& zip, const archive::ZipLimits& limits = {}) {
  auto listed = archive::ListZip(zip, limits);
  if (const auto* refused = std::get_if<archive::ZipRefusal>(&listed)) {
    ADD_FAILURE() << refused->reason;
    return {};
  }
  return std::get<ZipListing>(std::move(listed));
}

// Gives the entry's bytes, or "!" and the reason when reading is refused, so that one string
// comparison covers both outcomes.
std::string Read(const std::string& zip, const archive::ZipEntry& entry) {
  auto read = archive::ReadZipEntry(zip, entry, archive::ZlibInflate);
  if (const auto* refused = std::get_if<archive::ZipRefusal>(&read)) return "!" + refused->reason;
  return std::get<std::string>(read);
}

TEST(ZipArchiveTest, ListsFilesWithNamesAndDatesAndReadsThemStoredOrDeflated) {
  const std::string text(3000, 'a');
  // The second byte of 表 is 5C, the code of a backslash. It has to count as half of the character,
  // or this name would be refused like the one with a real backslash in the next test.
  ZipFile kanji{"\x95\x5C/\x8D\xEC\x95\xB6.txt", "sjis named"};  // 表/作文.txt, no UTF-8 flag
  ZipFile flagged{"あおき/えんそく.txt", text};
  flagged.utf8Flag = true;
  flagged.unixTime = 1778371200;
  ZipFile stored{"flat.txt", "stored bytes"};
  stored.deflate = false;
  const std::string zip = MakeZip({{"folder/", ""}, kanji, flagged, stored});
  ASSERT_TRUE(archive::LooksLikeZip(zip));

  // Entries keep the order of the ZIP with the folder left out, so index 0 is the second item
  // given to MakeZip.
  const ZipListing listing = Listed(zip);
  EXPECT_TRUE(listing.refused.empty());
  ASSERT_EQ(listing.entries.size(), 3u);  // the folder is no file
  EXPECT_EQ(listing.entries[0].name, "表/作文.txt");
  EXPECT_EQ(listing.entries[1].name, "あおき/えんそく.txt");
  EXPECT_EQ(listing.entries[2].name, "flat.txt");
  EXPECT_EQ(Read(zip, listing.entries[0]), "sjis named");
  EXPECT_EQ(Read(zip, listing.entries[1]), text);
  EXPECT_EQ(Read(zip, listing.entries[2]), "stored bytes");

  const archive::EntryTime& time = listing.entries[0].time;
  EXPECT_EQ(std::vector<int>({time.year, time.month, time.day, time.hour, time.minute}),
            std::vector<int>({2026, 5, 10, 9, 30}));
  // Only the second file was given a Unix time; without one the field stays empty and just the
  // calendar fields are filled.
  EXPECT_FALSE(time.unixTime);
  EXPECT_EQ(listing.entries[1].time.unixTime, 1778371200);
}

TEST(ZipArchiveTest, RefusesByNameWhatLeadsOutsideOrCannotBeRead) {
  ZipFile link{"kid/passwords.txt", "/etc/shadow"};
  link.link = true;
  ZipFile encrypted{"kid/secret.txt", "x"};
  encrypted.encrypted = true;
  // 82 A0 is a character in Shift-JIS but broken UTF-8. With the flag set the name must be
  // refused, not read as Shift-JIS after all.
  ZipFile badUtf8{"kid/\x82\xA0.txt", "x"};
  badUtf8.utf8Flag = true;
  const std::vector<std::pair<ZipFile, std::string>> cases = {
      {{"../escape.txt", "x"}, "（.. があります）"},
      {{"kid/../../escape.txt", "x"}, "（.. があります）"},
      {{"/etc/escape.txt", "x"}, "（/ ではじまります）"},
      {{"C:/Windows/x.txt", "x"}, "（ドライブ名があります）"},
      {{"C:x.txt", "x"}, "（ドライブ名があります）"},
      {{"kid\\..\\x.txt", "x"}, "（\\ があります）"},
      {{"kid/a\nb.txt", "x"}, "名前に制御文字があるので読みません"},
      {link, "リンクなので読みません"},
      {encrypted, "暗号がかかっているので読めません"},
      {badUtf8, "名前が UTF-8 として読めません"},
  };
  // A good file goes in front to show that refused names do not take the rest of the ZIP with
  // them.
  std::vector<ZipFile> files = {{"kid/kept.txt", "kept"}};
  for (const auto& [file, reason] : cases) files.push_back(file);
  const ZipListing listing = Listed(MakeZip(files));
  ASSERT_EQ(listing.entries.size(), 1u);
  EXPECT_EQ(listing.entries[0].name, "kid/kept.txt");
  // The loop pairs refusals with cases by index: they come in the order of the ZIP, and the count
  // has to match first.
  ASSERT_EQ(listing.refused.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].first.name);
    EXPECT_NE(listing.refused[i].reason.find(cases[i].second), std::string::npos)
        << listing.refused[i].reason;
  }
}

TEST(ZipArchiveTest, BombsAreRefusedBeforeAnythingIsUnpacked) {
  const std::string zeros(4 << 20, '\0');  // packs a thousandfold
  // The ratio is judged for each entry: the 4 MiB of zeros are refused, and the small file beside
  // them stays readable.
  const ZipListing ratio = Listed(MakeZip({{"bomb.txt", zeros}, {"fine.txt", "fine"}}));
  ASSERT_EQ(ratio.refused.size(), 1u);
  EXPECT_EQ(ratio.refused[0].name, "bomb.txt");
  EXPECT_NE(ratio.refused[0].reason.find("ZIP爆弾のおそれ"), std::string::npos);
  ASSERT_EQ(ratio.entries.size(), 1u);

  archive::ZipLimits small;
  small.entries = 3;
  small.totalSize = 1000;
  const std::string text(600, 'x');
  // The unsigned product wraps, and its top byte gives the same scattered bytes on each run. They
  // hardly repeat, unlike the zeros above, so the total size is what decides.
  const std::string random = [] {
    std::string bytes;
    for (unsigned i = 0; i < 600; ++i) bytes += static_cast<char>((i * 2654435761u) >> 24);
    return bytes;
  }();
  // Each ZIP breaks one limit: four entries where 3 are allowed, then two files of 600 bytes, 1200
  // together, where 1000 are allowed. Going over either refuses the whole ZIP, not a single entry.
  const std::pair<std::string, std::string> whole[] = {
      {MakeZip({{"1", "a"}, {"2", "b"}, {"3", "c"}, {"4", "d"}}),
       "ファイルが多すぎます（4こ。3こまで"},
      {MakeZip({{"1", random, false}, {"2", random, false}}), "展開すると大きすぎます"},
  };
  for (const auto& [zip, reason] : whole) {
    const auto listed = archive::ListZip(zip, small);
    ASSERT_TRUE(std::holds_alternative<archive::ZipRefusal>(listed)) << reason;
    EXPECT_NE(std::get<archive::ZipRefusal>(listed).reason.find(reason), std::string::npos)
        << std::get<archive::ZipRefusal>(listed).reason;
  }
}

// A size or CRC that lies is caught on reading: nothing past the size the ZIP promised is made.
TEST(ZipArchiveTest, AnEntryThatLiesAboutItselfIsBroken) {
  const std::string text = "きのう、ぼくは友だちと公園へ行きました。";
  // The text is 60 bytes long in UTF-8, so it unpacks to more than the 10 claimed here, and to 5
  // fewer than the next file claims.
  ZipFile longer{"longer.txt", text};
  longer.claimedSize = 10;
  ZipFile shorter{"shorter.txt", text};
  shorter.claimedSize = static_cast<std::uint32_t>(text.size() + 5);
  // The size is true here, so only the checksum can give this entry away, and the reason names the
  // CRC.
  ZipFile wrongCrc{"crc.txt", text};
  wrongCrc.claimedCrc = 1234;
  // Stored without deflating, so the false size has to be noticed without the inflater's help.
  ZipFile storedLonger{"stored.txt", text, false};
  storedLonger.claimedSize = 3;
  const std::string zip = MakeZip({longer, shorter, wrongCrc, storedLonger});
  const ZipListing listing = Listed(zip);
  // All four are still listed, because listing does not unpack; the false claims show only when an
  // entry is read.
  ASSERT_EQ(listing.entries.size(), 4u);
  EXPECT_EQ(Read(zip, listing.entries[0]), "!ZIPの中のファイルがこわれています");
  EXPECT_EQ(Read(zip, listing.entries[1]), "!ZIPの中のファイルがこわれています");
  EXPECT_EQ(Read(zip, listing.entries[2]), "!ZIPの中のファイルがこわれています（CRC）");
  EXPECT_EQ(Read(zip, listing.entries[3]), "!ZIPの中のファイルがこわれています");
}

TEST(ZipArchiveTest, WhatIsNoZipOrIsCutShortIsRefusedWhole) {
  const std::string zip = MakeZip({{"a.txt", "some text here"}});
  // Without a comment, a ZIP's end record is its last 22 bytes. The second input cuts 5 of them
  // off. The third keeps the first 16 and fills the rest with FF, so the directory's offset points
  // far beyond the end of the data.
  for (const std::string& bytes : {std::string("plain text, no zip"), zip.substr(0, zip.size() - 5),
                                   zip.substr(0, zip.size() - 22) +
                                       zip.substr(zip.size() - 22, 16) + std::string(6, '\xFF')}) {
    const auto listed = archive::ListZip(bytes, {});
    EXPECT_TRUE(std::holds_alternative<archive::ZipRefusal>(listed));
  }
  EXPECT_FALSE(archive::LooksLikeZip("plain text"));
}

}  // namespace
