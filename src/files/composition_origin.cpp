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

// The name the composition's file shows now. While the composition still has the name it came
// by, that name may have come to open another file (a real file of a short alias's name
// appeared) and its own file to show under another alias; otherwise, or when its file is gone,
// program.FileName.
std::string NameOfItsFileNow(program::Program& program) {
  const auto& origin = program.Origin;
  std::string found;
  if (origin && origin->name == program.FileName &&
      program.disk.FindByIdentity(program.FileName, origin->stamp.identity, found) ==
          platform::kDiskOk) {
    return found;
  }
  return program.FileName;
}

}  // namespace

program::FileOrigin OriginOf(platform::Disk& disk, std::string_view name, std::string_view bytes,
                             bool bytesLeftOut) {
  platform::FileStamp stamp;
  if (disk.StampOf(name, stamp) != platform::kDiskOk) stamp = {};
  return program::FileOrigin{std::string(name), stamp, bytes.size(), HashOf(bytes), bytesLeftOut};
}

ReplaceCheck CheckReplace(program::Program& program, std::string_view name) {
  std::string bytes;
  if (program.disk.ReadFile(name, bytes) != platform::kDiskOk) return ReplaceCheck::kNoFile;
  const auto& origin = program.Origin;
  if (!origin) return ReplaceCheck::kNotReadFromIt;
  platform::FileStamp stamp;
  if (program.disk.StampOf(name, stamp) != platform::kDiskOk ||
      stamp.identity != origin->stamp.identity) {
    // Another file: under the name the composition came by, one that replaced its file.
    return origin->name == name ? ReplaceCheck::kChangedMeanwhile : ReplaceCheck::kNotReadFromIt;
  }
  // A later time with the same bytes is a change too: asking keeps both texts.
  if (stamp.modified != origin->stamp.modified || origin->size != bytes.size() ||
      origin->hash != HashOf(bytes)) {
    return ReplaceCheck::kChangedMeanwhile;
  }
  return origin->bytesLeftOut ? ReplaceCheck::kWouldLoseBytes : ReplaceCheck::kSafe;
}

OwnSave SaveOverItsOwnFile(program::Program& program) {
  std::string name = NameOfItsFileNow(program);
  const ReplaceCheck check = CheckReplace(program, name);
  if (check != ReplaceCheck::kSafe && check != ReplaceCheck::kNoFile) {
    return {platform::kFileExists, check};
  }
  const int code = SaveComposition(program, name,
                                   check == ReplaceCheck::kSafe ? platform::WriteMode::kReplace
                                                                : platform::WriteMode::kCreateNew);
  if (code == platform::kDiskOk) program.FileName = std::move(name);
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
