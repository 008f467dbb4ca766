// Any bytes as a ZIP handed over by a school platform: whatever is listed has a name that stays
// inside (no "..", no absolute path, drive letter or backslash, UTF-8), the listing keeps to its
// limits, and an entry read is exactly as long as the ZIP says and never more than allowed.
#include "archive/zip_archive.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "archive/zlib_inflate.h"
#include "sjis/sjis.h"

namespace {

void Fail(const char* what) {
  std::fprintf(stderr, "zip archive: %s\n", what);
  std::abort();
}

bool StaysInside(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) {
    return false;
  }
  const char first = name[0] | 0x20;  // a drive letter in either case
  if (name.size() >= 2 && name[1] == ':' && first >= 'a' && first <= 'z') return false;
  for (std::size_t start = 0; start <= name.size();) {
    const std::size_t slash = std::min(name.find('/', start), name.size());
    if (name.substr(start, slash - start) == "..") return false;
    start = slash + 1;
  }
  for (std::size_t at = 0; at < name.size();) {
    if (!sjis::DecodeUtf8(name, at)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  archive::ZipLimits limits;
  limits.entries = 64;
  limits.totalSize = 1 << 20;
  limits.ratioFrom = 1 << 16;
  const auto listed = archive::ListZip(bytes, limits);
  const auto* listing = std::get_if<archive::ZipListing>(&listed);
  if (listing == nullptr) return 0;
  if (listing->entries.size() + listing->refused.size() > limits.entries) Fail("too many listed");
  std::uint64_t total = 0;
  for (const archive::ZipEntry& entry : listing->entries) {
    if (!StaysInside(entry.name) || entry.name.back() == '/') Fail("a name leading outside");
    total += entry.size;
    const auto read = archive::ReadZipEntry(bytes, entry, archive::ZlibInflate);
    if (const auto* content = std::get_if<std::string>(&read)) {
      if (content->size() != entry.size) Fail("an entry of another size than the ZIP says");
    }
  }
  if (total > limits.totalSize) Fail("more than the limit unpacked");
  return 0;
}
