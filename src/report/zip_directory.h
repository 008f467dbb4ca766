// What a ZIP archive holds, read from its central directory and checked before a byte of it is
// inflated: the files a class report may take in, each with where its data lies, and the entries
// refused with the reason. A school platform's download of a class's submissions is such an
// archive; so may be one made to fill a disk or to write outside its folder.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace report {

// Bounds against archives that would inflate far beyond what a class writes.
struct ZipLimits {
  std::size_t entries = 5000;
  std::uint64_t totalSize = 256ull << 20;  // every file inflated, together
  std::uint64_t ratio = 100;               // inflated size to stored size, for a file of ...
  std::uint64_t ratioFrom = 1ull << 20;    // ... at least this size
};

enum class ZipMethod : std::uint16_t { Stored = 0, Deflated = 8 };

struct ZipEntry {
  std::string name;  // UTF-8, folders joined by '/', never leading outside
  ZipMethod method = ZipMethod::Stored;
  std::uint32_t crc = 0;
  std::uint64_t dataOffset = 0;  // from the archive's first byte
  std::uint64_t storedSize = 0;
  std::uint64_t size = 0;  // inflated
  std::time_t date = 0;    // local time of the entry's DOS date; 0 when it keeps none
};

struct RefusedZipEntry {
  std::string name;    // as the archive spells it, in UTF-8 where it can be read
  std::string reason;  // Japanese, for the teacher
};

struct ZipDirectory {
  std::vector<ZipEntry> files;  // in the archive's order; folders are not listed
  std::vector<RefusedZipEntry> refused;
};

// Why the whole archive is not read, in Japanese for the teacher.
struct ZipRefusal {
  std::string reason;
};

std::variant<ZipDirectory, ZipRefusal> ReadZipDirectory(std::string_view archive,
                                                        const ZipLimits& limits = {});

}  // namespace report
