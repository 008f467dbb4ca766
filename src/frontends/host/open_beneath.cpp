/*
 * Opens a path relative to an open directory in one of two ways: a single openat2 call in which
 * the kernel refuses a step outside, or a walk that opens each component from the descriptor of
 * the one before. AvailableResolution probes once for what the kernel offers, and its answer suits
 * the resolution argument of OpenBeneath, which handles the empty path itself before choosing.
 */
#include "frontends/host/open_beneath.h"

#include <fcntl.h>
#if __has_include(<linux/openat2.h>)
#include <linux/openat2.h>
#include <sys/syscall.h>
#endif
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

int OpenWithKernel(int root, const std::string& relative, int flags, mode_t mode) {
#if !__has_include(<linux/openat2.h>)
  // Emscripten's file system has no openat2: the components are walked instead.
  (void)root, (void)relative, (void)flags, (void)mode;
  errno = ENOSYS;
  return -1;
#else
  open_how how = {};
  how.flags = static_cast<unsigned>(flags) | O_CLOEXEC;
  // openat2 fails with EINVAL when a mode comes without a file to create, where openat would
  // ignore it.
  how.mode = (flags & O_CREAT) != 0 ? mode : 0;
  how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
  const char* path = relative.empty() ? "." : relative.c_str();
  for (;;) {
    const long descriptor = syscall(SYS_openat2, root, path, &how, sizeof how);
    if (descriptor >= 0 || errno != EINTR) return static_cast<int>(descriptor);
  }
#endif
}

// Every directory on the way is opened by its own name without following a link; the last
// name too, so a link anywhere fails with ELOOP (ENOTDIR on the way).
int OpenByComponents(int root, const std::string& relative, int flags, mode_t mode) {
  int here = openat(root, ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
  std::size_t start = 0;
  while (here >= 0) {
    const std::size_t slash = relative.find('/', start);
    // For "a/b" this gives "a", then "b" from start 2; there slash is npos, and substr cuts the
    // huge length at the end. A doubled or trailing slash gives an empty name, refused below.
    const std::string name = relative.substr(start, slash - start);
    const bool last = slash == std::string::npos;
    if (name.empty() || name == "." || name == "..") {
      close(here);
      errno = ENOENT;
      return -1;
    }
    const int next =
        last ? openat(here, name.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, mode)
             : openat(here, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // close may overwrite errno, which the caller needs when this openat failed.
    const int error = errno;
    close(here);
    errno = error;
    if (last) return next;
    here = next;
    start = slash + 1;
  }
  return -1;
}

}  // namespace

Resolution AvailableResolution() {
  static const Resolution available = [] {
    const int probe = OpenWithKernel(AT_FDCWD, "", O_PATH | O_DIRECTORY, 0);
    if (probe >= 0) close(probe);
    // Only ENOSYS selects the walk; a probe that fails otherwise still shows that the call exists.
    return probe < 0 && errno == ENOSYS ? Resolution::kComponentWalk : Resolution::kKernel;
  }();
  return available;
}

int OpenBeneath(int root, const std::string& relative, int flags, Resolution resolution,
                mode_t mode) {
  if (relative.empty()) return openat(root, ".", flags | O_CLOEXEC, mode);
  return resolution == Resolution::kKernel ? OpenWithKernel(root, relative, flags, mode)
                                           : OpenByComponents(root, relative, flags, mode);
}

}  // namespace platform
