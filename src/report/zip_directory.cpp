/*
 * Reads the table of contents of a ZIP archive held in memory, without unpacking anything. It
 * finds the end record, walks the central directory it points to, and checks each entry's name,
 * sizes, method and local header. A broken structure or an exceeded limit refuses the whole
 * archive; a bad name, a repeated name, a password or an unknown method puts just that file among
 * the refused, and the walk goes on. Accepted files carry the offset of their data in the
 * archive's bytes.
 */
#include "report/zip_directory.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>

#include "report/text_format.h"

namespace report {
namespace {

constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint32_t kCentralSignature = 0x02014b50;
constexpr std::uint32_t kLocalSignature = 0x04034b50;
// The sizes of the three records without the names, extra fields and comments that follow them.
constexpr std::size_t kEndSize = 22;
constexpr std::size_t kCentralSize = 46;
constexpr std::size_t kLocalSize = 30;
// The comment's length is a 16-bit field, so the end record starts at most this far before its
// last possible place.
constexpr std::size_t kLongestComment = 0xFFFF;
constexpr std::uint16_t kEncrypted = 1;
constexpr std::uint16_t kUtf8Names = 1 << 11;
constexpr std::uint32_t kZip64Mark = 0xFFFFFFFF;

// Little-endian, up to 4 bytes, highest byte first into the value: the bytes 50 4B read as 0x4B50.
// It does not check the range, so callers compare with the size first.
std::uint32_t Read(std::string_view bytes, std::size_t at, int width) {
  std::uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i) {
    value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

std::optional<std::size_t> FindEnd(std::string_view archive) {
  if (archive.size() < kEndSize) return std::nullopt;
  const std::size_t last = archive.size() - kEndSize;
  const std::size_t first = last > kLongestComment ? last - kLongestComment : 0;
  // Backwards from the last place where the record fits, down to and including `first`, so the
  // signature nearest the end of the archive wins.
  for (std::size_t at = last + 1; at-- > first;) {
    if (Read(archive, at, 4) == kEndSignature) return at;
  }
  return std::nullopt;
}

// Names are UTF-8 where the archive says so; otherwise as a name on a disk is read, UTF-8 where
// it is, else Shift-JIS, which a Japanese Windows writes without saying it.
std::optional<std::string> NameText(std::string_view raw, bool utf8) {
  // Utf8Name leaves valid UTF-8 as it is, so a changed name means that the bytes are not the UTF-8
  // the flag promises.
  if (utf8 && Utf8Name(raw) != raw) return std::nullopt;
  return Utf8Name(raw);
}

// The name with '/' between its parts, or why it is refused: one that starts at a root or a
// drive, or climbs out of the folder the archive is opened in.
struct CheckedName {
  std::string name;
  std::string refusal;  // empty when the name is taken
};

CheckedName CheckName(std::string name) {
  // This comes first so that the checks below see one kind of separator. The name is UTF-8 by now;
  // in Shift-JIS a backslash byte could be the second half of a character.
  std::replace(name.begin(), name.end(), '\\', '/');
  if (name.find('\0') != std::string::npos) return {{}, "名前に使えない文字があります"};
  if (!name.empty() && name.front() == '/') {
    return {{}, "名前がフォルダの外（/ から始まる場所）を指しています"};
  }
  if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]))) {
    return {{}, "名前がドライブ（" + name.substr(0, 2) + "）を指しています"};
  }
  std::string joined;
  // Empty parts and "." drop out, so "a//./b" becomes "a/b". A ".." is refused even where it would
  // stay inside, as in "a/../b".
  for (std::size_t start = 0; start <= name.size();) {
    const std::size_t end = std::min(name.find('/', start), name.size());
    const std::string_view part = std::string_view(name).substr(start, end - start);
    if (part == "..") return {{}, "名前がフォルダの外（..）を指しています"};
    if (!part.empty() && part != ".") {
      if (!joined.empty()) joined += '/';
      joined += part;
    }
    start = end + 1;
  }
  return {joined, {}};
}

// A DOS date packs the years since 1980, the month and the day into 7, 4 and 5 bits; the time
// counts seconds in twos. 0x5A21 is year 45, month 1, day 1: 1 January 2025, with tm_year 125 and
// tm_mon 0.
std::time_t DosTime(std::uint16_t date, std::uint16_t time) {
  std::tm local{};
  local.tm_year = 80 + (date >> 9);
  local.tm_mon = ((date >> 5) & 15) - 1;
  local.tm_mday = date & 31;
  local.tm_hour = time >> 11;
  local.tm_min = (time >> 5) & 63;
  local.tm_sec = (time & 31) * 2;
  // Leaves it to mktime whether summer time held on that local date.
  local.tm_isdst = -1;
  // mktime would shift a month of 0 or a day of 0 into a neighbouring month, so such a date gives
  // 0 instead.
  if (local.tm_mon < 0 || local.tm_mon > 11 || local.tm_mday == 0) return 0;
  return std::mktime(&local);
}

std::string Amount(std::uint64_t bytes) { return std::to_string(bytes >> 20) + " MB"; }

}  // namespace

std::variant<ZipDirectory, ZipRefusal> ReadZipDirectory(std::string_view archive,
                                                        const ZipLimits& limits) {
  const ZipRefusal broken{"ZIP ファイルとして読めません（こわれているか、ZIP ではありません）"};
  const auto end = FindEnd(archive);
  if (!end) return broken;
  const std::uint32_t count = Read(archive, *end + 10, 2);
  const std::uint32_t directorySize = Read(archive, *end + 12, 4);
  const std::uint32_t directoryStart = Read(archive, *end + 16, 4);
  // These highest values say that the real ones stand in a ZIP64 record, which is not read here.
  if (count == 0xFFFF || directoryStart == kZip64Mark) {
    return ZipRefusal{"ZIP64 の形の ZIP は読めません"};
  }
  if (count > limits.entries) {
    return ZipRefusal{"ファイルが多すぎます（" + std::to_string(count) + "個。" +
                      std::to_string(limits.entries) + "個まで）"};
  }
  // Added in 64 bits, since two 32-bit values could wrap round. The directory has to end before
  // the end record starts.
  if (std::uint64_t{directoryStart} + directorySize > *end) return broken;

  ZipDirectory directory;
  std::set<std::string> names;
  std::uint64_t total = 0;
  std::size_t at = directoryStart;
  for (std::uint32_t n = 0; n < count; ++n) {
    if (at + kCentralSize > *end || Read(archive, at, 4) != kCentralSignature) return broken;
    const auto flags = static_cast<std::uint16_t>(Read(archive, at + 8, 2));
    const auto method = static_cast<std::uint16_t>(Read(archive, at + 10, 2));
    const auto time = static_cast<std::uint16_t>(Read(archive, at + 12, 2));
    const auto date = static_cast<std::uint16_t>(Read(archive, at + 14, 2));
    const std::uint32_t crc = Read(archive, at + 16, 4);
    const std::uint32_t storedSize = Read(archive, at + 20, 4);
    const std::uint32_t size = Read(archive, at + 24, 4);
    const std::size_t nameLength = Read(archive, at + 28, 2);
    const std::size_t extraLength = Read(archive, at + 30, 2);
    const std::size_t commentLength = Read(archive, at + 32, 2);
    const std::uint32_t localStart = Read(archive, at + 42, 4);
    const std::size_t next = at + kCentralSize + nameLength + extraLength + commentLength;
    if (next > *end) return broken;
    const std::string_view raw = archive.substr(at + kCentralSize, nameLength);
    // Moved on before any check can `continue`, so that a refused entry does not put the walk out
    // of step.
    at = next;

    if (storedSize == kZip64Mark || size == kZip64Mark || localStart == kZip64Mark) {
      return ZipRefusal{"ZIP64 の形の ZIP は読めません"};
    }
    const auto text = NameText(raw, (flags & kUtf8Names) != 0);
    const std::string shown = text ? *text : Utf8Name(raw);
    if (!text) {
      directory.refused.push_back({shown, "名前が読めません"});
      continue;
    }
    const CheckedName checked = CheckName(*text);
    if (!checked.refusal.empty()) {
      directory.refused.push_back({shown, checked.refusal});
      continue;
    }
    const std::string& name = checked.name;
    // The ending is looked up in the name as stored, because CheckName has dropped the last slash.
    if (name.empty() || text->back() == '/' || text->back() == '\\') continue;  // a folder
    // Compares the cleaned names, so "a/b" and "a\b" count as the same file and the first one
    // stays. A file refused further down has taken its name too.
    if (!names.insert(name).second) {
      directory.refused.push_back({name, "同じ名前のファイルが前にもあります"});
      continue;
    }

    // The sizes are the ones the directory states, and files refused below for a password or their
    // method count as well.
    total += size;
    if (total > limits.totalSize) {
      return ZipRefusal{"中身が大きすぎます（ひろげると " + Amount(limits.totalSize) +
                        " をこえます）"};
    }
    // Multiplying instead of dividing also handles a stored size of 0. With a ratio of 100, 1000
    // stored bytes may open out to 100000 and no further; files smaller than ratioFrom are let
    // through.
    if (size >= limits.ratioFrom && size > std::uint64_t{storedSize} * limits.ratio) {
      return ZipRefusal{"「" + name + "」が不自然に小さく圧縮されています（" +
                        std::to_string(limits.ratio) +
                        "分の1より小さく）。ひろげると大きくなりすぎるおそれがあるので読みません"};
    }
    if ((flags & kEncrypted) != 0) {
      directory.refused.push_back({name, "パスワードがかかっています"});
      continue;
    }
    if (method != static_cast<std::uint16_t>(ZipMethod::Stored) &&
        method != static_cast<std::uint16_t>(ZipMethod::Deflated)) {
      directory.refused.push_back({name, "この圧縮のしかたは読めません"});
      continue;
    }
    if (std::uint64_t{localStart} + kLocalSize > archive.size() ||
        Read(archive, localStart, 4) != kLocalSignature) {
      return broken;
    }
    // The data starts after the local header's own name and extra field, whose lengths may differ
    // from those in the central directory, so they are read again here.
    const std::uint64_t dataOffset = std::uint64_t{localStart} + kLocalSize +
                                     Read(archive, localStart + 26, 2) +
                                     Read(archive, localStart + 28, 2);
    if (dataOffset + storedSize > archive.size()) return broken;
    directory.files.push_back({name, static_cast<ZipMethod>(method), crc, dataOffset, storedSize,
                               size, DosTime(date, time)});
  }
  return directory;
}

}  // namespace report
