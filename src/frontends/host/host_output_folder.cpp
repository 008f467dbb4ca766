#include "frontends/host/host_output_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <random>
#include <set>

namespace platform {
namespace {

constexpr std::string_view kStagingPrefix = ".dondon-new-";
// A hidden folder of another run untouched this long is what a killed run left behind: a run
// that lives makes a file in its own at least every few seconds.
constexpr time_t kLeftBehind = 60 * 60;

bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos && !name.starts_with(kStagingPrefix);
}

// The names in the folder open as `folder` that are no directories, links included.
std::vector<std::string> FilesIn(int folder) {
  std::vector<std::string> names;
  const int listing = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return names;
  DIR* directory = fdopendir(listing);
  if (directory == nullptr) {
    close(listing);
    return names;
  }
  while (const dirent* entry = readdir(directory)) {
    // The listing tells the kind on most file systems; where it does not, the file does.
    struct stat status {};
    const bool file = entry->d_type != DT_UNKNOWN
                          ? entry->d_type != DT_DIR
                          : fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                                !S_ISDIR(status.st_mode);
    if (file) names.emplace_back(entry->d_name);
  }
  closedir(directory);
  return names;
}

// Removes the hidden folders killed runs left in the folder open as `folder`, with the files in
// them; `own` is this run's.
void RemoveLeftBehind(int folder, const std::string& own) {
  const int listing = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* directory = listing < 0 ? nullptr : fdopendir(listing);
  if (directory == nullptr) {
    if (listing >= 0) close(listing);
    return;
  }
  std::vector<std::string> left;
  while (const dirent* entry = readdir(directory)) {
    const std::string name = entry->d_name;
    struct stat status {};
    if (name.starts_with(kStagingPrefix) && name != own &&
        fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISDIR(status.st_mode) && status.st_mtime + kLeftBehind < time(nullptr)) {
      left.push_back(name);
    }
  }
  closedir(directory);
  for (const std::string& name : left) {
    const int staging =
        openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (staging < 0) continue;
    for (const std::string& file : FilesIn(staging)) unlinkat(staging, file.c_str(), 0);
    close(staging);
    unlinkat(folder, name.c_str(), AT_REMOVEDIR);
  }
}

}  // namespace

HostOutputFolder::HostOutputFolder(std::filesystem::path path) : path_(std::move(path)) {
  std::error_code failed;
  std::filesystem::create_directories(path_, failed);
  folder_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_ < 0) failure_ = "cannot make the folder " + path_.string();
}

HostOutputFolder::~HostOutputFolder() {
  RemoveStaging();
  if (folder_ >= 0) close(folder_);
}

void HostOutputFolder::Fail(const std::string& what, const std::string& name) {
  const int error = errno;
  const std::lock_guard<std::mutex> lock(guard_);
  errno = error;
  FailHolding(what, name);
}

void HostOutputFolder::FailHolding(const std::string& what, const std::string& name) {
  if (!failure_) failure_ = what + " " + (path_ / name).string() + ": " + std::strerror(errno);
}

bool HostOutputFolder::OpenStaging() {
  if (staging_ >= 0) return true;
  if (folder_ < 0) return false;
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name = std::string(kStagingPrefix) + std::to_string(random());
    if (mkdirat(folder_, name.c_str(), 0700) != 0) {
      if (errno == EEXIST) continue;
      FailHolding("cannot write into", "");
      return false;
    }
    staging_ = openat(folder_, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (staging_ < 0) {
      FailHolding("cannot write into", "");
      unlinkat(folder_, name.c_str(), AT_REMOVEDIR);
      return false;
    }
    stagingName_ = name;
    return true;
  }
  FailHolding("cannot write into", "");
  return false;
}

OutputFile& HostOutputFolder::Create(const std::string& name) {
  const std::lock_guard<std::mutex> lock(guard_);
  auto& file = made_.emplace_back(std::make_unique<HostFile>());
  file->folder = this;
  file->name = name;
  if (!IsPlainName(name)) {
    errno = EINVAL;
    FailHolding("cannot write", name);
  } else if (OpenStaging()) {
    file->descriptor =
        openat(staging_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (file->descriptor < 0) FailHolding("cannot write", name);
  }
  return *file;
}

void HostOutputFolder::HostFile::Write(std::string_view bytes) {
  while (descriptor >= 0 && !bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      folder->Fail("cannot write", name);
      close(descriptor);
      descriptor = -1;
      return;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void HostOutputFolder::HostFile::Finish() {
  if (descriptor >= 0 && close(descriptor) != 0) folder->Fail("cannot write", name);
  descriptor = -1;
}

std::optional<std::string> HostOutputFolder::Commit(
    const std::function<bool(std::string_view name)>& earlier,
    const std::vector<std::string>& last) {
  const auto told = [this] {
    RemoveStaging();
    made_.clear();
    return failure_;
  };
  for (const auto& file : made_) file->Finish();
#ifndef __EMSCRIPTEN__  // the browser's file system is memory, with nothing to flush, no syncfs
  // On the disk before any name changes, so that a power cut cannot put an empty file in place.
  // One sync of the file system rather than an fsync of each file: on a disk without a journal
  // every fsync waits for the device on its own, several times slower for a class's pages.
  if (!failure_ && staging_ >= 0 && syncfs(staging_) != 0) Fail("cannot write", "");
#endif
  if (failure_) return told();

  const std::vector<HostFile*> order = CommitOrder(made_, last);
  std::set<std::string> own;
  for (const auto& file : made_) own.insert(file->name);
  const std::vector<std::string> listed = FilesIn(folder_);
  const std::set<std::string> present(listed.begin(), listed.end());
  const auto isLast = [&last](const std::string& name) {
    return std::find(last.begin(), last.end(), name) != last.end();
  };
  // The earlier files of the last names go first, the very last first: while the others change
  // places, none of them stands over files of two sets.
  for (auto name = last.rbegin(); name != last.rend(); ++name) {
    if (own.count(*name) && present.count(*name)) Remove(folder_, {*name});
  }
  // The earlier files of the set's kind that it does not make go before the last names come.
  bool othersGone = false;
  const auto removeOthers = [&] {
    std::vector<std::string> others;
    for (const std::string& name : listed) {
      if (!own.count(name) && earlier && earlier(name)) others.push_back(name);
    }
    Remove(folder_, others);
    othersGone = true;
  };
  for (HostFile* file : order) {
    if (!othersGone && isLast(file->name)) removeOthers();
    if (failure_) break;
    Place(*file, present.count(file->name) > 0);
  }
  if (!othersGone) removeOthers();
  if (fsync(folder_) != 0) Fail("cannot write", "");
  RemoveLeftBehind(folder_, stagingName_);
  return told();
}

void HostOutputFolder::Place(HostFile& file, bool replacing) {
  const char* name = file.name.c_str();
#if defined(RENAME_EXCHANGE) && !defined(__EMSCRIPTEN__)
  // The new file and its earlier namesake change places in one step, so that the name is never
  // missing; the earlier one, now in the hidden folder, goes with it. Where the file system
  // cannot exchange, the rename replaces it.
  if (replacing && renameat2(staging_, name, folder_, name, RENAME_EXCHANGE) == 0) return;
#else
  (void)replacing;
#endif
  if (renameat(staging_, name, folder_, name) != 0) {
    Fail("cannot write", file.name);
  } else {
    file.staged = false;
  }
}

void HostOutputFolder::Remove(int folder, const std::vector<std::string>& names, bool told) {
  if (told && failure_) return;
  // Removing a file is mostly freeing its blocks (on a disk mounted to discard them, a wait for
  // the device each), which goes on side by side: a class's earlier pages are removed on several
  // threads.
  if (names.size() > 1 && !workers_) workers_ = std::make_unique<Workers>();
  const auto remove = [&](std::size_t i) {
    if (unlinkat(folder, names[i].c_str(), 0) != 0 && errno != ENOENT && told) {
      Fail("cannot remove", names[i]);
    }
  };
  if (names.size() > 1) {
    workers_->InParallel(names.size(), remove);
  } else if (!names.empty()) {
    remove(0);
  }
}

void HostOutputFolder::RemoveStaging() {
  if (staging_ < 0) return;
  std::vector<std::string> staged;
  for (const auto& file : made_) {
    if (file->descriptor >= 0) close(file->descriptor);
    file->descriptor = -1;
    if (file->staged) staged.push_back(file->name);
  }
  Remove(staging_, staged, false);
  close(staging_);
  staging_ = -1;
  unlinkat(folder_, stagingName_.c_str(), AT_REMOVEDIR);
}

}  // namespace platform
