#include "files/recovery_file.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <vector>

#include "files/composition_format.h"
#include "files/file_names.h"

namespace files {

namespace {

constexpr int kMostRecoveryFiles = 999;

// The directory part of a file name ("a:\SUB\" of "a:\SUB\SAKU.TXT", "a:" of "a:SAKU.TXT"); ""
// for a name without a drive or a directory.
std::string DirectoryOf(const std::string& name) {
  const std::size_t cut = LastBackslashBefore(name, name.size());
  if (cut != std::string::npos) return name.substr(0, cut + 1);
  return name.size() >= 2 && name[1] == ':' ? name.substr(0, 2) : "";
}

}  // namespace

std::optional<std::string> WriteRecoveryFile(program::Program& program) {
  const std::span<const std::string> lines = document::DocumentLines(program.document);
  if (std::all_of(lines.begin(), lines.end(),
                  [](const std::string& line) { return line.empty(); })) {
    return std::nullopt;  // nothing to keep
  }
  std::vector<std::string> places;
  if (const std::string beside = DirectoryOf(program.FileName); !beside.empty()) {
    places.push_back(beside);
  }
  places.emplace_back("a:\\");
  for (const std::string& place : places) {
    for (int serial = 1; serial <= kMostRecoveryFiles; ++serial) {
      char leaf[16];
      std::snprintf(leaf, sizeof leaf, "RECOV%03d.TXT", serial);
      const std::string name = place + leaf;
      const int code =
          WriteCompositionFile(program.disk, name, lines, platform::WriteMode::kCreateNew);
      if (code == platform::kDiskOk) return name;
      if (code != platform::kFileExists) break;  // this place cannot take it: try the next
    }
  }
  return std::nullopt;
}

}  // namespace files
