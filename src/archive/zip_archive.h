// Reading a ZIP file held in memory, as school platforms hand over a class's submissions: the
// list of its files and each file's bytes. Nothing here touches a disk, so that the web page can
// use it over bytes it was given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace archive {

// Raw deflate data into exactly `size` bytes, or nothing when the data is broken or would give
// any other size.
using Inflate =
    std::function<std::optional<std::string>(std::string_view deflated, std::size_t size)>;

// What a ZIP may hold before it is refused as a bomb rather than read.
struct ZipLimits {
  std::size_t entries = 20000;
  std::uint64_t totalSize = std::uint64_t{1} << 30;  // of every entry unpacked
  std::uint64_t ratio = 100;                         // unpacked size per packed byte, per entry
  std::uint64_t ratioFrom = std::uint64_t{1} << 20;  // a smaller entry may be packed tighter
};

// The date and time a ZIP keeps beside an entry: the DOS date in local time, and the Unix time
// in UTC where an extended timestamp was kept too.
struct EntryTime {
  int year = 0;  // 1980 and on; 0 when no date was kept
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  std::optional<std::int64_t> unixTime;
};

struct ZipEntry {
  std::string name;  // UTF-8, '/' between folders
  EntryTime time;
  std::uint64_t size = 0;  // unpacked, as the ZIP says
  // Where and how its bytes are kept.
  std::uint16_t method = 0;
  std::uint32_t crc = 0;
  std::uint64_t packedSize = 0;
  std::uint64_t localHeader = 0;
};

// An entry that is not offered, and why, in Japanese for the teacher.
struct RefusedEntry {
  std::string name;
  std::string reason;
};

struct ZipListing {
  std::vector<ZipEntry> entries;  // the files in the order the ZIP lists them; folders left out
  std::vector<RefusedEntry> refused;
};

// Why a ZIP or one of its entries cannot be read, in Japanese.
struct ZipRefusal {
  std::string reason;
};

// The entries of the ZIP `bytes`, or why none can be read. An entry whose name leads outside
// (a "..", an absolute path, a drive letter, a backslash), that is encrypted, a link, packed in
// a way other than stored or deflated, or a large one packed beyond `limits.ratio`, is refused by
// name; too many entries or too large a total refuses the whole ZIP.
std::variant<ZipListing, ZipRefusal> ListZip(std::string_view bytes, const ZipLimits& limits);

// The bytes of `entry` of the ZIP `bytes`, unpacked with `inflate` and checked against the CRC
// the ZIP keeps.
std::variant<std::string, ZipRefusal> ReadZipEntry(std::string_view bytes, const ZipEntry& entry,
                                                   const Inflate& inflate);

// True when `bytes` begin as a ZIP does.
bool LooksLikeZip(std::string_view bytes);

}  // namespace archive
