/*
 * Finds a place on the host for a composition and words the outcome for the user. RecoveryShelters
 * lists the folders in order of preference, KeepInShelter tries them in that order until one takes
 * the bytes, and KeptOrSheltered turns to them only when no drive has kept the text. Its result is
 * what RecoveryNotice expects.
 */
#include "frontends/host/recovery_shelter.h"

#include <sys/stat.h>

#include <system_error>

#include "frontends/host/host_disk.h"
#include "frontends/host/user_folders.h"
#include "platform/numbered_file.h"
#include "sjis/sjis.h"

namespace platform {

std::vector<std::filesystem::path> RecoveryShelters(
    const std::function<const char*(const char*)>& variable) {
  std::vector<std::filesystem::path> shelters;
  if (const auto state = StateFolder(variable)) shelters.push_back(*state);
  const char* temporary = variable("TMPDIR");
  // A relative or empty TMPDIR counts as unset, so this entry is an absolute path and the list is
  // never empty.
  shelters.emplace_back(temporary != nullptr && *temporary == '/' ? temporary : "/tmp");
  return shelters;
}

std::optional<std::filesystem::path> KeepInShelter(
    const std::vector<std::filesystem::path>& shelters, std::string_view bytes) {
  for (const auto& shelter : shelters) {
    // The result is not needed: where the folder could not be made, the write below fails and the
    // next shelter is tried.
    MakeOwnFolder(shelter);
    DriveMap drives;
    drives.directories['A'] = shelter;
    HostDisk disk(drives);
    // The temporary folder is every user's: a child's text there is for its own user alone.
    disk.MakeNewFilesAs(0600);
    if (const auto name = WriteNumberedFile(disk, "a:\\", "RECOV", ".TXT", bytes)) {
      // The name comes back with its drive, so "a:\RECOV001.TXT" loses its first three characters
      // to become a host file name.
      return shelter / name->substr(3);
    }
  }
  return std::nullopt;
}

std::optional<std::string> KeptOrSheltered(const std::optional<std::string>& kept,
                                           const std::optional<std::string>& bytes,
                                           const std::vector<std::filesystem::path>& shelters) {
  // Drive names are Shift_JIS and host paths are not, so only this one is converted.
  if (kept) return sjis::ToUtf8(*kept);
  if (!bytes) return std::nullopt;
  const auto sheltered = KeepInShelter(shelters, *bytes);
  if (!sheltered) return std::nullopt;
  return sheltered->string();
}

std::string RecoveryNotice(const std::optional<std::string>& place) {
  if (!place) return "P(+_+)P 作文をのこすことができませんでした。";
  return "D(^_^)D 作文は " + *place + " にのこしました。";
}

}  // namespace platform
