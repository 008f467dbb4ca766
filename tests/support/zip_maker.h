// ZIP files made byte for byte in tests, hostile ones included: any name as raw bytes, stored or
// deflated, a size that lies, a CRC that is wrong, a link, a date and a Unix time.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// Builds a ZIP archive in memory from a list of entries described field by field. MakeZip packs
// each entry, appends its local header and data to the archive, and collects a matching directory
// record on the side; the directory and the end record follow once every entry is written. Claimed
// values replace only what the headers say, never the data, so a reader meets the mismatch when it
// unpacks. The encrypted flag likewise sets a header bit and leaves the bytes as they are.
struct ZipFile {
  ZipFile(std::string name, std::string bytes, bool deflate = true)
      : name(std::move(name)), bytes(std::move(bytes)), deflate(deflate) {}

  std::string name;  // raw bytes as kept in the ZIP
  std::string bytes;
  bool deflate = true;
  bool utf8Flag = false;
  // The year counts from 1980, so 46 gives 2026.
  std::uint16_t dosDate = (46 << 9) | (5 << 5) | 10;  // 2026-05-10
  std::uint16_t dosTime = (9 << 11) | (30 << 5);      // 09:30
  std::optional<std::int32_t> unixTime;
  std::optional<std::uint32_t> claimedSize;  // the unpacked size the ZIP says, if not the true one
  std::optional<std::uint32_t> claimedCrc;
  bool link = false;
  bool encrypted = false;
};

inline std::string Deflated(const std::string& bytes) {
  z_stream stream{};
  // Negative window bits give raw deflate data without the zlib header and trailer, as ZIP entries
  // need.
  deflateInit2(&stream, 9, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
  // Room for the worst case lets the single Z_FINISH call below complete; the string is then cut
  // to the real length.
  std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

inline std::string MakeZip(const std::vector<ZipFile>& files) {
  const auto put = [](std::string& out, std::uint32_t value, int width) {
    // Lowest byte first: 0x04034b50 in four bytes becomes 50 4b 03 04.
    for (int i = 0; i < width; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
  };
  std::string zip;
  std::string directory;
  for (const ZipFile& file : files) {
    const std::string packed = file.deflate ? Deflated(file.bytes) : file.bytes;
    const auto crc = file.claimedCrc.value_or(
        static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(file.bytes.data()),
                                         static_cast<uInt>(file.bytes.size()))));
    const auto size = file.claimedSize.value_or(static_cast<std::uint32_t>(file.bytes.size()));
    const std::uint32_t flags = (file.utf8Flag ? 1u << 11 : 0) | (file.encrypted ? 1 : 0);
    std::string extra;
    if (file.unixTime) {
      put(extra, 0x5455, 2);
      // Five bytes follow: one flag byte, saying a modification time is present, and the four of
      // the time.
      put(extra, 5, 2);
      extra += '\1';
      put(extra, static_cast<std::uint32_t>(*file.unixTime), 4);
    }
    // Taken before the local header is appended, since the directory must point at that header's
    // first byte.
    const auto offset = static_cast<std::uint32_t>(zip.size());
    const auto common = [&](std::string& out) {
      put(out, 20, 2);  // version needed
      put(out, flags, 2);
      put(out, file.deflate ? 8 : 0, 2);
      put(out, file.dosTime, 2);
      put(out, file.dosDate, 2);
      put(out, crc, 4);
      put(out, static_cast<std::uint32_t>(packed.size()), 4);
      put(out, size, 4);
      put(out, static_cast<std::uint32_t>(file.name.size()), 2);
      put(out, static_cast<std::uint32_t>(extra.size()), 2);
    };
    put(zip, 0x04034b50, 4);
    common(zip);
    zip += file.name + extra + packed;
    put(directory, 0x02014b50, 4);
    put(directory, 3 << 8 | 20, 2);  // made on Unix
    common(directory);
    put(directory, 0, 2);  // comment
    put(directory, 0, 2);  // disk
    put(directory, 0, 2);  // internal attributes
    // The Unix mode sits in the upper 16 bits: 0120777 is a symbolic link, 0100644 a regular file.
    put(directory, (file.link ? 0120777u : 0100644u) << 16, 4);
    put(directory, offset, 4);
    directory += file.name + extra;
  }
  const auto start = static_cast<std::uint32_t>(zip.size());
  zip += directory;
  put(zip, 0x06054b50, 4);
  put(zip, 0, 2);
  put(zip, 0, 2);
  put(zip, static_cast<std::uint32_t>(files.size()), 2);
  put(zip, static_cast<std::uint32_t>(files.size()), 2);
  put(zip, static_cast<std::uint32_t>(directory.size()), 4);
  put(zip, start, 4);
  put(zip, 0, 2);
  return zip;
}

}  // namespace testing_support
