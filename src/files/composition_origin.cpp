#include "files/composition_origin.h"

#include <cstdint>

#include "files/composition_file.h"

namespace files {

namespace {

// FNV-1a: a change of any byte shows; it guards against accidents, not against an attacker.
std::uint64_t HashOf(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char byte : bytes) {
    hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
  }
  return hash;
}

}  // namespace

program::FileOrigin OriginOf(std::string_view name, std::string_view bytes, bool bytesLeftOut) {
  return program::FileOrigin{std::string(name), bytes.size(), HashOf(bytes), bytesLeftOut};
}

ReplaceCheck CheckReplace(program::Program& program, std::string_view name) {
  std::string bytes;
  if (program.disk.ReadFile(name, bytes) != platform::kDiskOk) return ReplaceCheck::kNoFile;
  const auto& origin = program.Origin;
  if (!origin || origin->name != name) return ReplaceCheck::kNotReadFromIt;
  if (origin->size != bytes.size() || origin->hash != HashOf(bytes)) {
    return ReplaceCheck::kChangedMeanwhile;
  }
  return origin->bytesLeftOut ? ReplaceCheck::kWouldLoseBytes : ReplaceCheck::kSafe;
}

OwnSave SaveOverItsOwnFile(program::Program& program) {
  const ReplaceCheck check = CheckReplace(program, program.FileName);
  if (check != ReplaceCheck::kSafe && check != ReplaceCheck::kNoFile) {
    return {platform::kFileExists, check};
  }
  const int code = SaveComposition(program, program.FileName,
                                   check == ReplaceCheck::kSafe ? platform::WriteMode::kReplace
                                                                : platform::WriteMode::kCreateNew);
  // A file that appeared since the look is another's.
  return {code, code == platform::kFileExists ? ReplaceCheck::kNotReadFromIt : check};
}

std::string_view WhyANewName(ReplaceCheck check) {
  switch (check) {
    case ReplaceCheck::kNotReadFromIt:
      return "P(+_+)P おなじなまえのファイルがもうあるよ。";
    case ReplaceCheck::kChangedMeanwhile:
      return "P(+_+)P ほかでこのファイルがかきかえられたよ。";
    case ReplaceCheck::kWouldLoseBytes:
      return "P(+_+)P このファイルにはよめないところがあるよ。";
    default:
      return "";
  }
}

}  // namespace files
