/*
 * Keeps a running program's text in a folder on the host and brings texts left there back at a
 * later start. StateFolderCopy writes and removes one file named after its process, and that name
 * lets ClaimLeftTexts tell a live program's copy from an abandoned one. Abandoned copies and
 * recovery files are moved to drive A:, then the files listed through NoteLeftText are added where
 * they lie. LeftTextsNotice makes one line of the result.
 */
#include "frontends/host/state_folder_copy.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "frontends/host/user_folders.h"
#include "frontends/host/whole_file.h"
#include "platform/numbered_file.h"
#include "sjis/sjis.h"

namespace platform {

namespace {

DriveMap FolderAsDriveA(const std::filesystem::path& folder) {
  DriveMap drives;
  drives.directories['A'] = folder;
  return drives;
}

// Process 12345 gives K0012345.TXT: padding to seven digits makes a name of 8 and 3 characters,
// the 12 that IsLeftText checks for. OfARunningProgram reads the number back, so the two formats
// must change together.
std::string CopyName(pid_t process) {
  char name[16];
  std::snprintf(name, sizeof name, "K%07d.TXT", static_cast<int>(process));
  return name;
}

// True for a running program's own copy: its process is still there.
bool OfARunningProgram(const std::string& name) {
  int process = 0;
  char end = 0;
  // Two conversions succeed only when the text between them matched as well, so the number is used
  // only from a name of this shape.
  if (std::sscanf(name.c_str(), "K%7d.TX%c", &process, &end) != 2 || end != 'T') return false;
  // Signal 0 delivers nothing and only checks that the process exists. EPERM means that it does,
  // under another user.
  return process > 0 && (kill(process, 0) == 0 || errno == EPERM);
}

// A file of `folder` that holds a text an earlier run left: a copy (K…) or a recovery file.
bool IsLeftText(const std::string& name) {
  const bool copy = name.size() == 12 && name.starts_with('K') && name.ends_with(".TXT");
  const bool recovery = name.size() == 12 && name.starts_with("RECOV") && name.ends_with(".TXT");
  return (copy && !OfARunningProgram(name)) || recovery;
}

constexpr char kNotedTexts[] = "LEFT.LST";

// The recovery files NoteLeftText noted that are still there, the note gone; a file in the
// root of drive A: by its name there.
std::vector<LeftText> NotedTexts(const std::filesystem::path& folder, HostDisk& disk) {
  const std::filesystem::path notes = folder / kNotedTexts;
  const auto noted = ReadWholeFile(notes);
  std::vector<LeftText> texts;
  if (!noted) return texts;
  std::error_code failed;
  // The note goes once it has been read, so its texts are told of at one start and not again at
  // the next.
  std::filesystem::remove(notes, failed);
  std::size_t start = 0;
  // A last line without its newline is not taken, as a write cut short may have left half a path.
  for (std::size_t end = noted->find('\n'); end != std::string::npos;
       start = end + 1, end = noted->find('\n', start)) {
    const std::filesystem::path kept = noted->substr(start, end - start);
    if (!std::filesystem::is_regular_file(kept, failed)) continue;
    const auto name = sjis::FromUtf8(kept.filename().string());
    std::optional<std::string> onDrive;
    // The drive name is used only when it leads back to this very file; a file of the same name in
    // another folder is told by its host path.
    if (name && disk.HostPathOf("a:\\" + *name) == kept) onDrive = "a:\\" + *name;
    texts.push_back({onDrive, kept});
  }
  return texts;
}

}  // namespace

void NoteLeftText(const std::filesystem::path& folder, const std::filesystem::path& kept) {
  // What the folder holds is claimed at the next start anyway.
  if (kept.parent_path() == folder || !MakeOwnFolder(folder)) return;
  // O_APPEND adds to notes already there, and O_NOFOLLOW refuses a link put in the note's place. A
  // failure is silent: the text itself is already kept, only the telling is lost.
  const int note = open((folder / kNotedTexts).c_str(),
                        O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (note < 0) return;
  const std::string line = kept.string() + '\n';
  [[maybe_unused]] const ssize_t written = write(note, line.data(), line.size());
  fsync(note);
  close(note);
}

// `folder` has been moved from by the time disk_ is made, so disk_ takes folder_, which must stay
// declared before it.
StateFolderCopy::StateFolderCopy(std::filesystem::path folder)
    : folder_(std::move(folder)), name_(CopyName(getpid())), disk_(FolderAsDriveA(folder_)) {
  disk_.MakeNewFilesAs(0600);
}

bool StateFolderCopy::Keep(std::string_view bytes) {
  return MakeOwnFolder(folder_) &&
         disk_.WriteFile("a:\\" + name_, bytes, WriteMode::kReplace) == kDiskOk;
}

void StateFolderCopy::Forget() {
  // With an error code, remove does not throw, and a copy that was never written is no error.
  std::error_code failed;
  std::filesystem::remove(Path(), failed);
}

std::vector<LeftText> ClaimLeftTexts(const std::filesystem::path& folder, HostDisk& disk) {
  // The paths are gathered before anything is moved, so the folder is not changed while it is
  // being listed. Sorting then gives a fixed order, which the listing does not promise.
  std::vector<std::filesystem::path> left;
  std::error_code failed;
  for (const auto& entry : std::filesystem::directory_iterator(folder, failed)) {
    if (entry.is_regular_file(failed) && IsLeftText(entry.path().filename().string())) {
      left.push_back(entry.path());
    }
  }
  std::sort(left.begin(), left.end());
  std::vector<LeftText> texts;
  for (const auto& path : left) {
    const auto bytes = ReadWholeFile(path);
    if (!bytes) continue;
    const auto name = WriteNumberedFile(disk, "a:\\", "RECOV", ".TXT", *bytes);
    const auto moved = name ? disk.HostPathOf(*name) : std::nullopt;
    // The original is removed only after its bytes have a new file on the drive. Otherwise it
    // stays, is reported by its host path, and can be claimed at a later start.
    if (moved) std::filesystem::remove(path, failed);
    texts.push_back({moved ? name : std::nullopt, moved.value_or(path)});
  }
  for (LeftText& noted : NotedTexts(folder, disk)) texts.push_back(std::move(noted));
  return texts;
}

std::string LeftTextsNotice(const std::vector<LeftText>& texts) {
  if (texts.empty()) return "";
  const LeftText& first = texts.front();
  const std::string place = first.onDrive ? sjis::ToUtf8(*first.onDrive) : first.hostPath.string();
  if (texts.size() == 1) return "D(^_^)D まえの作文が " + place + " にのこっているよ。";
  // The count includes the text named: three texts give the first one's place and 3.
  return "D(^_^)D まえの作文が " + place + " など " + std::to_string(texts.size()) +
         "つ のこっているよ。";
}

}  // namespace platform
