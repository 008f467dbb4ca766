/*
 * Reads host files into memory, in two ways. ReadRegularFile and ReadRegularFileBeneath differ
 * only in how they open the file; both hand the descriptor to ReadOpened, which checks the type
 * and size, reads within the limit and closes it. Their failures come back as an Unread value,
 * which UnreadReason puts into words. ReadWholeFile goes through a stream instead, with no limit
 * and no check of the file's type.
 */
#include "frontends/host/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "frontends/host/open_beneath.h"

namespace platform {
namespace {

Unread OpenFailure(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return Unread::kMissing;
    // Opening beneath a root reports a path that leaves it as EXDEV, and a link it may not follow
    // as ELOOP.
    case EXDEV:
    case ELOOP:
      return Unread::kLeadsOutside;
    default:
      return Unread::kUnreadable;
  }
}

// Reads the open file `descriptor` and closes it. A file that grows past the limit while it is
// read is refused as one that was long from the start.
FileBytes ReadOpened(int descriptor, std::size_t limit) {
  // errno still holds the error of the open made in the caller's argument, so it must be read
  // before another call can change it.
  if (descriptor < 0) return OpenFailure(errno);
  struct stat status {};
  FileBytes result = Unread::kUnreadable;
  if (fstat(descriptor, &status) != 0) {
    result = Unread::kUnreadable;
  } else if (!S_ISREG(status.st_mode)) {
    result = Unread::kNotRegular;
  } else if (static_cast<unsigned long long>(status.st_size) > limit) {
    result = Unread::kTooLarge;
  } else {
    // The spare byte lets a file of unchanged size end without growing the buffer: 10 bytes are
    // read into 11, and the next read has room to return 0.
    std::string bytes(static_cast<std::size_t>(status.st_size) + 1, '\0');
    std::size_t have = 0;
    for (;;) {
      if (have == bytes.size()) {
        if (have > limit) break;
        // One byte past the limit is enough to prove a file too long. With a limit of 100 and a
        // size of 40, the buffer goes from 41 to 101 bytes, and filling that ends the loop.
        bytes.resize(std::min(limit + 1, have * 2 + 4096));
      }
      const ssize_t got = read(descriptor, bytes.data() + have, bytes.size() - have);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        // npos marks a failed read. It is also greater than a normal limit, so it must be tested
        // before the size is.
        have = std::string::npos;
        break;
      }
      if (got == 0) break;
      have += static_cast<std::size_t>(got);
    }
    if (have == std::string::npos) {
      result = Unread::kUnreadable;
    } else if (have > limit) {
      result = Unread::kTooLarge;
    } else {
      bytes.resize(have);
      result = std::move(bytes);
    }
  }
  close(descriptor);
  return result;
}

}  // namespace

std::string UnreadReason(Unread why, std::string_view tooLarge) {
  switch (why) {
    case Unread::kMissing:
      return "見つかりません";
    case Unread::kNotRegular:
      return "ふつうのファイルではありません";
    case Unread::kTooLarge:
      return std::string(tooLarge);
    case Unread::kLeadsOutside:
      return "フォルダの外へのリンクなので読みません";
    case Unread::kUnreadable:
      break;
  }
  return "読めません";
}

FileBytes ReadRegularFile(const std::filesystem::path& path, std::size_t limit) {
  // O_NONBLOCK lets the open of a FIFO return at once, so that the type check can refuse it.
  return ReadOpened(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC), limit);
}

FileBytes ReadRegularFileBeneath(int root, const std::string& relative, std::size_t limit) {
  return ReadOpened(OpenBeneath(root, relative, O_RDONLY | O_NONBLOCK, AvailableResolution()),
                    limit);
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  // Copying an empty file sets the fail bit on `content`, not on `file`, so an empty file gives an
  // empty string rather than nothing.
  if (file.bad()) return std::nullopt;
  return content.str();
}

}  // namespace platform
