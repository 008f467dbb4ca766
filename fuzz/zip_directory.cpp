// Any bytes as a ZIP brought to the teacher's page: the directory read from them lists only
// files whose data lies inside the bytes, under names that stay inside the folder they are
// unpacked in (no "..", no root, no drive, no backslash, no empty part) and that no two files
// share, and never more than the bounds allow.
#include "report/zip_directory.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

bool StaysInside(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
  if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]))) {
    return false;
  }
  for (std::size_t start = 0; start <= name.size();) {
    const std::size_t end = std::min(name.find('/', start), name.size());
    const std::string_view part = std::string_view(name).substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view archive(reinterpret_cast<const char*>(bytes), size);
  report::ZipLimits limits;
  limits.entries = 64;
  limits.totalSize = 1 << 16;
  const auto read = report::ReadZipDirectory(archive, limits);
  const auto* directory = std::get_if<report::ZipDirectory>(&read);
  if (directory == nullptr) {
    Check(!std::get<report::ZipRefusal>(read).reason.empty());
    return 0;
  }
  Check(directory->files.size() + directory->refused.size() <= limits.entries);
  std::set<std::string> names;
  std::uint64_t total = 0;
  for (const report::ZipEntry& entry : directory->files) {
    Check(StaysInside(entry.name));
    Check(names.insert(entry.name).second);
    Check(entry.dataOffset <= size && entry.storedSize <= size - entry.dataOffset);
    total += entry.size;
  }
  Check(total <= limits.totalSize);
  for (const report::RefusedZipEntry& entry : directory->refused) Check(!entry.reason.empty());
  return 0;
}
