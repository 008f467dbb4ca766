// Names made of the pieces that trick a path (drive letters, "..", "\", wildcards, bytes whose
// second half reads as "\", NULs, aliases, links) read, written and listed on the real host
// disk: nothing outside the drive's directory is ever read, listed, changed or made, no
// temporary file stays behind, and every name a listing shows opens its own entry again and is
// the name its file is found under by its identity.
#include "frontends/host/host_disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "files/file_names.h"
#include "fuzz_input.h"

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& what, const std::string& name) {
  std::fprintf(stderr, "host disk: %s, with the name:", what.c_str());
  for (const char byte : name) std::fprintf(stderr, " %02x", static_cast<unsigned char>(byte));
  std::fprintf(stderr, "\n");
  std::abort();
}

std::string ReadHostFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

const std::string kSecret = "secret\r\n\x1a";
const std::string kPlain = "plain\r\n\x1a";

// The scratch directory: drive A is "drive" in it; "outside" lies next to it, reached only by
// links that must not be followed.
struct Scratch {
  fs::path root;
  fs::path drive;
  fs::path outside;

  Scratch() {
    char pattern[] = "/tmp/dondon-fuzz-disk-XXXXXX";
    if (mkdtemp(pattern) == nullptr) std::abort();
    root = pattern;
    drive = root / "drive";
    outside = root / "outside";
    fs::create_directories(outside);
    std::ofstream(outside / "secret.txt", std::ios::binary) << kSecret;
    Rebuild();
  }
  ~Scratch() { fs::remove_all(root); }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  // The drive as every run starts it.
  void Rebuild() const {
    fs::remove_all(drive);
    fs::create_directories(drive / "sub" / "deeper");
    fs::create_directories(drive / "\xe4\xbd\x9c\xe6\x96\x87");  // "作文"
    for (const char* name : {"SAKU.TXT", "saku.txt", "a long composition name.txt", "tx.txt.",
                             ".hidden", "sub/IN.TXT", "sub/deeper/X.TXT"}) {
      std::ofstream(drive / name, std::ios::binary) << kPlain;
    }
    fs::create_symlink("/", drive / "ROOT");
    fs::create_symlink("../outside", drive / "OUT");
    fs::create_symlink("../outside/secret.txt", drive / "SECRET.TXT");
    fs::create_symlink("../../outside/secret.txt", drive / "sub" / "UP.TXT");
    fs::create_symlink("sub/IN.TXT", drive / "INSIDE.TXT");
    fs::create_symlink("sub", drive / "LINKDIR");
  }

  void CheckOutside(const std::string& name) const {
    if (ReadHostFile(outside / "secret.txt") != kSecret) Fail("a file outside changed", name);
    if (std::distance(fs::directory_iterator(outside), fs::directory_iterator()) != 1) {
      Fail("a file was made outside", name);
    }
    for (const auto& entry : fs::directory_iterator(root)) {
      const std::string leaf = entry.path().filename().string();
      if (leaf != "drive" && leaf != "outside") Fail("a file was made beside the drive", name);
    }
  }
};

const std::vector<std::string> kPieces = {
    "a:",         "A:",       "b:",         "\\",
    "\\",         "..",       ".",          "/",
    "SUB",        "sub",      "DEEPER",     "X.TXT",
    "IN.TXT",     "SAKU.TXT", "ROOT",       "OUT",
    "SECRET.TXT", "UP.TXT",   "INSIDE.TXT", "LINKDIR",
    "etc",        "passwd",   "*",          "?",
    "*.*",        "\x83\x5c", "\x82",       std::string(1, '\0'),
    "~1",         "AL",       ".TXT",       "\x8d\xec\x95\xb6",
    ".hidden",    " ",        "NEU.TXT",    "secret.txt",
    "outside",    "tmp"};

std::string Name(FuzzedDataProvider& data) {
  std::string name;
  for (int count = data.ConsumeIntegralInRange(1, 7); count > 0; --count) {
    name += kPieces[data.ConsumeIntegralInRange<std::size_t>(0, kPieces.size() - 1)];
  }
  return name;
}

// The directory part of a pattern, as the browser keeps it to open a listed entry: up to its
// last backslash that is a character of its own (not the trail byte of 文 or ソ).
std::string DirectoryPart(const std::string& pattern) {
  const std::size_t slash = files::LastBackslashBefore(pattern, pattern.size());
  if (slash != std::string::npos) return pattern.substr(0, slash + 1);
  return pattern.size() >= 2 && pattern[1] == ':' ? pattern.substr(0, 2) : "";
}

// True when the listed `name` lies outside the drive: where it lies on the host, its links
// resolved, is not beneath the drive's folder. A name the run made itself (sub\etc) is inside.
bool LiesOutside(platform::HostDisk& disk, const std::string& name, const fs::path& drive) {
  const auto path = disk.HostPathOf(name);
  if (!path) return false;
  std::error_code failed;
  const fs::path real = fs::weakly_canonical(*path, failed);
  const fs::path inside = fs::weakly_canonical(drive, failed);
  const auto [end, rest] = std::mismatch(inside.begin(), inside.end(), real.begin(), real.end());
  return end != inside.end();
}

void CheckNoTemporaryLeft(const fs::path& drive, const std::string& name) {
  for (const auto& entry : fs::recursive_directory_iterator(drive)) {
    if (entry.path().filename().string().starts_with(".dondon-")) {
      Fail("a temporary file was left", name);
    }
  }
}

// Every entry the listing of `pattern` shows opens again and is none of the outside's; its
// directories are listed in turn, `depth` levels down.
void CheckListing(platform::HostDisk& disk, const std::string& pattern, const fs::path& drive,
                  int depth) {
  platform::SearchRecord record;
  std::vector<platform::DirectoryEntry> entries;
  for (int code = disk.FindFirst(pattern, record); code == platform::kDiskOk;
       code = disk.FindNext(record)) {
    entries.push_back(record.found);
  }
  for (const platform::DirectoryEntry& entry : entries) {
    const std::string again = DirectoryPart(pattern) + entry.name;
    if (LiesOutside(disk, again, drive)) {
      std::string read;
      if ((entry.attribute & platform::kDirectory) != 0 ||
          (disk.ReadFile(again, read) == platform::kDiskOk && read == kSecret)) {
        Fail("an entry outside the drive was listed", again);
      }
    }
    if ((entry.attribute & platform::kDirectory) == 0) {
      std::string read;
      if (disk.ReadFile(again, read) != platform::kDiskOk) {
        Fail("a listed name does not open", again);
      }
      platform::FileStamp stamp;
      std::string found;
      if (disk.StampOf(again, stamp) != platform::kDiskOk ||
          disk.FindByIdentity(again, stamp.identity, found) != platform::kDiskOk ||
          found != again) {
        Fail("a listed file is not found under its name by its identity", again);
      }
    } else if (depth > 0 && entry.name != "." && entry.name != "..") {
      CheckListing(disk, again + "\\*.*", drive, depth - 1);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static const Scratch scratch;
  FuzzedDataProvider data(bytes, size);
  platform::DriveMap drives;
  drives.directories['A'] = scratch.drive;
  drives.directories['B'] = scratch.drive / "sub";
  const auto resolution =
      data.ConsumeBool() ? platform::AvailableResolution() : platform::Resolution::kComponentWalk;
  platform::HostDisk disk(drives, resolution);
  bool wrote = false;
  for (int step = 0; step < 8 && data.remaining_bytes() > 0; ++step) {
    const std::string name = Name(data);
    std::string read;
    switch (data.ConsumeIntegralInRange(0, 3)) {
      case 0:
        if (disk.ReadFile(name, read) == platform::kDiskOk && read == kSecret) {
          Fail("a file outside was read", name);
        }
        break;
      case 1:
      case 2: {
        const auto mode =
            data.ConsumeBool() ? platform::WriteMode::kReplace : platform::WriteMode::kCreateNew;
        wrote |= disk.WriteFile(name, "new\r\n\x1a", mode) == platform::kDiskOk;
        CheckNoTemporaryLeft(scratch.drive, name);
        break;
      }
      case 3:
        CheckListing(disk, name, scratch.drive, 1);
        break;
    }
    scratch.CheckOutside(name);
  }
  if (wrote) scratch.Rebuild();
  return 0;
}
