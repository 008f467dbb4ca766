/*
 * Reads a ZIP held in memory in two steps. ListZip finds the end record at the back, walks the
 * central directory it points to, and sorts the files into those offered and those refused by
 * name, while damage to the directory or a broken overall limit refuses the whole ZIP.
 * ReadZipEntry then takes one offered entry with the same bytes, follows its local header to the
 * packed data, unpacks it and compares the CRC. Offsets and lengths come from the ZIP itself, so
 * they are checked against the bytes before use.
 */
#include "archive/zip_archive.h"

#include <zlib.h>

#include <algorithm>

#include "sjis/sjis.h"

namespace archive {
namespace {

constexpr std::uint32_t kLocalHeader = 0x04034b50;
constexpr std::uint32_t kCentralHeader = 0x02014b50;
constexpr std::uint32_t kEndOfDirectory = 0x06054b50;
constexpr std::size_t kEndOfDirectorySize = 22;
constexpr std::size_t kCentralHeaderSize = 46;
constexpr std::size_t kLocalHeaderSize = 30;
constexpr std::size_t kLongestComment = 0xFFFF;
constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDeflated = 8;
constexpr std::uint16_t kEncrypted = 1;
constexpr std::uint16_t kUtf8Name = 1 << 11;
constexpr std::uint16_t kExtendedTimestamp = 0x5455;
constexpr int kMadeOnUnix = 3;
constexpr std::uint32_t kFileTypeMask = 0170000;
constexpr std::uint32_t kSymbolicLink = 0120000;

// Little-endian fields at a place already known to lie inside the bytes.
std::uint32_t Field(std::string_view bytes, std::size_t at, int width) {
  std::uint32_t value = 0;
  // Goes from the highest byte down, so the bytes 50 4B read with width 2 give 0x4B50.
  for (int i = width - 1; i >= 0; --i) {
    value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

// The record is 22 bytes plus a comment of up to 65535, so the search runs backwards from the last
// place it could start. A signature counts only if its comment length reaches exactly to the end
// of the bytes; this passes over the same four bytes occurring by chance inside a comment.
std::optional<std::size_t> FindEndOfDirectory(std::string_view bytes) {
  if (bytes.size() < kEndOfDirectorySize) return std::nullopt;
  const std::size_t last = bytes.size() - kEndOfDirectorySize;
  const std::size_t first = last > kLongestComment ? last - kLongestComment : 0;
  // The test comes before the decrement, so the body sees `last` down to `first` inclusive, and
  // the unsigned index never wraps inside it when `first` is 0.
  for (std::size_t at = last + 1; at-- > first;) {
    if (Field(bytes, at, 4) == kEndOfDirectory &&
        at + kEndOfDirectorySize + Field(bytes, at + 20, 2) == bytes.size()) {
      return at;
    }
  }
  return std::nullopt;
}

bool IsUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    if (!sjis::DecodeUtf8(text, at)) return false;
  }
  return true;
}

// A name kept without the UTF-8 flag is UTF-8 where it reads as UTF-8 (as macOS writes them),
// else Shift-JIS, as Japanese Windows writes them; only then can a backslash be told from the
// second byte of a character such as 表.
std::optional<std::string> NameText(std::string_view raw, bool flaggedUtf8) {
  if (IsUtf8(raw)) return std::string(raw);
  if (flaggedUtf8) return std::nullopt;
  return sjis::ToUtf8(raw);
}

// Why a name would lead outside the folder the ZIP is read into, or nothing.
std::optional<std::string> LeadsOutside(std::string_view name) {
  const std::string refused = "ZIPの外をさす名前なので読みません";
  if (name.find('\\') != std::string_view::npos) return refused + "（\\ があります）";
  if (name.starts_with('/')) return refused + "（/ ではじまります）";
  // Setting bit 0x20 turns an upper-case letter into lower case, so "C:" and "c:" are caught
  // alike.
  const char letter = static_cast<char>(name.empty() ? 0 : name[0] | 0x20);
  if (name.size() >= 2 && name[1] == ':' && letter >= 'a' && letter <= 'z') {
    return refused + "（ドライブ名があります）";
  }
  // Whole path parts are compared: "a/../b" is refused while "a..b" passes. The last part ends at
  // the name's size, which moves `start` past it and ends the loop.
  for (std::size_t start = 0; start <= name.size();) {
    const std::size_t slash = std::min(name.find('/', start), name.size());
    if (name.substr(start, slash - start) == "..") return refused + "（.. があります）";
    start = slash + 1;
  }
  if (std::any_of(name.begin(), name.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x20; })) {
    return std::string("名前に制御文字があるので読みません");
  }
  return std::nullopt;
}

// The extra field is a row of blocks, each a 2-byte id, a 2-byte size and the data. The timestamp
// block needs five bytes: flags, whose lowest bit says a modification time is present, then the
// time. It is read as signed, so times before 1970 stay negative.
std::optional<std::int64_t> UnixTime(std::string_view extra) {
  for (std::size_t at = 0; at + 4 <= extra.size();) {
    const std::uint32_t id = Field(extra, at, 2);
    const std::size_t size = Field(extra, at + 2, 2);
    if (at + 4 + size > extra.size()) break;
    if (id == kExtendedTimestamp && size >= 5 && (extra[at + 4] & 1) != 0) {
      return static_cast<std::int32_t>(Field(extra, at + 5, 4));
    }
    at += 4 + size;
  }
  return std::nullopt;
}

// The DOS date packs years since 1980, month and day into 7, 4 and 5 bits: 0x5821 gives 44, 1 and
// 1, so 1 January 2024. Seconds are kept in steps of two. A zero month or day leaves the year 0,
// but the Unix time is still filled in.
EntryTime TimeOf(std::uint32_t dosTime, std::uint32_t dosDate, std::string_view extra) {
  EntryTime time;
  const int month = static_cast<int>(dosDate >> 5 & 0x0F);
  const int day = static_cast<int>(dosDate & 0x1F);
  if (month >= 1 && month <= 12 && day >= 1) {
    time.year = 1980 + static_cast<int>(dosDate >> 9);
    time.month = month;
    time.day = day;
    time.hour = static_cast<int>(dosTime >> 11);
    time.minute = static_cast<int>(dosTime >> 5 & 0x3F);
    time.second = static_cast<int>(dosTime & 0x1F) * 2;
  }
  time.unixTime = UnixTime(extra);
  return time;
}

std::string Megabytes(std::uint64_t bytes) { return std::to_string(bytes >> 20) + " MB"; }

}  // namespace

bool LooksLikeZip(std::string_view bytes) {
  // The end record is accepted too, because a ZIP without entries has no local header to begin
  // with.
  return bytes.size() >= 4 &&
         (Field(bytes, 0, 4) == kLocalHeader || Field(bytes, 0, 4) == kEndOfDirectory);
}

std::variant<ZipListing, ZipRefusal> ListZip(std::string_view bytes, const ZipLimits& limits) {
  const std::optional<std::size_t> end = FindEndOfDirectory(bytes);
  if (!end) return ZipRefusal{"ZIPファイルとして読めません（目次が見つかりません）"};
  const std::size_t count = Field(bytes, *end + 10, 2);
  const std::size_t directorySize = Field(bytes, *end + 12, 4);
  const std::size_t directory = Field(bytes, *end + 16, 4);
  if (Field(bytes, *end + 4, 2) != 0 || Field(bytes, *end + 6, 2) != 0) {
    return ZipRefusal{"いくつかに分けたZIPファイルは読めません"};
  }
  // Fields filled with ones are how ZIP64 says that the real value stands in another record, so
  // they must not be used as counts or offsets.
  if (count == 0xFFFF || directory == 0xFFFFFFFF || directorySize == 0xFFFFFFFF) {
    return ZipRefusal{"ZIP64の形式のZIPファイルは読めません"};
  }
  if (count > limits.entries) {
    return ZipRefusal{"ファイルが多すぎます（" + std::to_string(count) + "こ。" +
                      std::to_string(limits.entries) + "こまで。ZIP爆弾のおそれ）"};
  }
  // The first test keeps the subtraction in the second from wrapping below zero.
  if (directory > *end || directorySize > *end - directory) {
    return ZipRefusal{"ZIPファイルがこわれています（目次の場所）"};
  }
  ZipListing listing;
  std::uint64_t total = 0;
  std::size_t at = directory;
  for (std::size_t index = 0; index < count; ++index) {
    if (at + kCentralHeaderSize > *end || Field(bytes, at, 4) != kCentralHeader) {
      return ZipRefusal{"ZIPファイルがこわれています（目次）"};
    }
    const std::size_t nameSize = Field(bytes, at + 28, 2);
    const std::size_t extraSize = Field(bytes, at + 30, 2);
    const std::size_t commentSize = Field(bytes, at + 32, 2);
    const std::size_t next = at + kCentralHeaderSize + nameSize + extraSize + commentSize;
    // Checked before the name and extra field are cut out, since both lie before `next`.
    if (next > *end) return ZipRefusal{"ZIPファイルがこわれています（目次）"};
    const std::uint32_t flags = Field(bytes, at + 8, 2);
    const std::string_view raw = bytes.substr(at + kCentralHeaderSize, nameSize);
    const std::string_view extra = bytes.substr(at + kCentralHeaderSize + nameSize, extraSize);
    ZipEntry entry;
    entry.method = static_cast<std::uint16_t>(Field(bytes, at + 10, 2));
    entry.time = TimeOf(Field(bytes, at + 12, 2), Field(bytes, at + 14, 2), extra);
    entry.crc = Field(bytes, at + 16, 4);
    entry.packedSize = Field(bytes, at + 20, 4);
    entry.size = Field(bytes, at + 24, 4);
    entry.localHeader = Field(bytes, at + 42, 4);
    // The upper 16 bits of the external attributes hold a file mode only when the entry was made
    // on Unix, so the maker is tested as well.
    const bool link = (Field(bytes, at + 5, 1) == kMadeOnUnix) &&
                      ((Field(bytes, at + 38, 4) >> 16) & kFileTypeMask) == kSymbolicLink;
    // Moved on before any check, so that each `continue` below goes to the next header.
    at = next;

    const std::optional<std::string> name = NameText(raw, (flags & kUtf8Name) != 0);
    if (!name) {
      listing.refused.push_back({sjis::ToUtf8(raw), "名前が UTF-8 として読めません"});
      continue;
    }
    entry.name = *name;
    const auto refuse = [&](std::string reason) {
      listing.refused.push_back({entry.name, std::move(reason)});
    };
    // Tested before folders are skipped, so a folder named "../" is reported as refused rather
    // than silently left out.
    if (const auto outside = LeadsOutside(entry.name)) {
      refuse(*outside);
    } else if (entry.name.empty() || entry.name.ends_with('/')) {
      continue;  // a folder
    } else if (link) {
      refuse("リンクなので読みません");
    } else if ((flags & kEncrypted) != 0) {
      refuse("暗号がかかっているので読めません");
    } else if (entry.method != kStored && entry.method != kDeflated) {
      refuse("この圧縮の形式（" + std::to_string(entry.method) + "）は読めません");
    } else if (entry.size == 0xFFFFFFFF || entry.packedSize == 0xFFFFFFFF ||
               entry.localHeader == 0xFFFFFFFF) {
      refuse("ZIP64の形式なので読めません");
    } else if (entry.size > limits.ratioFrom &&
               entry.size > limits.ratio * std::max<std::uint64_t>(entry.packedSize, 1)) {
      refuse("圧縮の比率が高すぎます（" +
             std::to_string(entry.size / std::max<std::uint64_t>(entry.packedSize, 1)) +
             "倍。ZIP爆弾のおそれ）");
    } else {
      // Only offered entries count towards the total. Fewer than 65535 sizes below 4 GiB cannot
      // overflow the 64-bit sum.
      total += entry.size;
      listing.entries.push_back(std::move(entry));
    }
  }
  if (total > limits.totalSize) {
    return ZipRefusal{"展開すると大きすぎます（" + Megabytes(total) + "。" +
                      Megabytes(limits.totalSize) + "まで。ZIP爆弾のおそれ）"};
  }
  return listing;
}

std::variant<std::string, ZipRefusal> ReadZipEntry(std::string_view bytes, const ZipEntry& entry,
                                                   const Inflate& inflate) {
  const ZipRefusal broken{"ZIPの中のファイルがこわれています"};
  const std::uint64_t header = entry.localHeader;
  if (header + kLocalHeaderSize > bytes.size() || Field(bytes, header, 4) != kLocalHeader) {
    return broken;
  }
  // The name and extra lengths are read again from the local header, because its extra field may
  // differ in length from the one in the directory.
  const std::uint64_t data =
      header + kLocalHeaderSize + Field(bytes, header + 26, 2) + Field(bytes, header + 28, 2);
  if (data > bytes.size() || entry.packedSize > bytes.size() - data) return broken;
  const std::string_view packed = bytes.substr(data, entry.packedSize);
  std::optional<std::string> unpacked;
  if (entry.method == kStored) {
    // Stored data is its own result, so both sizes must agree; `inflate` is held to the same
    // promised size.
    if (packed.size() == entry.size) unpacked = std::string(packed);
  } else {
    unpacked = inflate(packed, entry.size);
  }
  if (!unpacked) return broken;
  // Taken over the unpacked bytes, so one check serves both stored and deflated entries.
  const uLong crc = crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(unpacked->data()),
                          static_cast<uInt>(unpacked->size()));
  if (crc != entry.crc) return ZipRefusal{"ZIPの中のファイルがこわれています（CRC）"};
  return std::move(*unpacked);
}

}  // namespace archive
