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
    struct stat status {};
    if (fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        !S_ISDIR(status.st_mode)) {
      names.emplace_back(entry->d_name);
    }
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
      Fail("cannot write into", "");
      return false;
    }
    staging_ = openat(folder_, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (staging_ < 0) {
      Fail("cannot write into", "");
      unlinkat(folder_, name.c_str(), AT_REMOVEDIR);
      return false;
    }
    stagingName_ = name;
    return true;
  }
  Fail("cannot write into", "");
  return false;
}

OutputFile& HostOutputFolder::Create(const std::string& name) {
  auto& file = made_.emplace_back(std::make_unique<HostFile>());
  file->folder = this;
  file->name = name;
  if (!IsPlainName(name)) {
    errno = EINVAL;
    Fail("cannot write", name);
  } else if (OpenStaging()) {
    file->descriptor =
        openat(staging_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (file->descriptor < 0) Fail("cannot write", name);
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
  if (failure_) return told();
  // On the disk before any name changes, so that a power cut cannot put an empty file in place.
  if (staging_ >= 0 && syncfs(staging_) != 0) Fail("cannot write", "");
  for (const auto& file : made_) file->Finish();
  if (failure_) return told();

  const std::vector<HostFile*> order = CommitOrder(made_, last);
  std::set<std::string> own;
  for (const auto& file : made_) own.insert(file->name);
  const std::vector<std::string> present = FilesIn(folder_);
  std::vector<std::string> gone;
  for (auto file = order.rbegin(); file != order.rend(); ++file) {
    if (std::find(present.begin(), present.end(), (*file)->name) != present.end()) {
      gone.push_back((*file)->name);
    }
  }
  for (const std::string& name : present) {
    if (!own.count(name) && earlier && earlier(name)) gone.push_back(name);
  }
  for (const std::string& name : gone) {
    if (unlinkat(folder_, name.c_str(), 0) != 0 && errno != ENOENT) Fail("cannot remove", name);
  }
  for (const HostFile* file : order) {
    if (!failure_ && renameat(staging_, file->name.c_str(), folder_, file->name.c_str()) != 0) {
      Fail("cannot write", file->name);
    }
  }
  if (fsync(folder_) != 0) Fail("cannot write", "");
  RemoveLeftBehind(folder_, stagingName_);
  return told();
}

void HostOutputFolder::RemoveStaging() {
  if (staging_ < 0) return;
  for (const auto& file : made_) {
    if (file->descriptor >= 0) close(file->descriptor);
    file->descriptor = -1;
    unlinkat(staging_, file->name.c_str(), 0);
  }
  close(staging_);
  staging_ = -1;
  unlinkat(folder_, stagingName_.c_str(), AT_REMOVEDIR);
}

}  // namespace platform
