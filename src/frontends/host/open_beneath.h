// Opening a host path beneath a drive's directory, so that no step of it, a symbolic link
// included, leads outside.
#pragma once

#include <sys/types.h>

#include <string>

namespace platform {

enum class Resolution {
  kKernel,         // openat2 with RESOLVE_BENEATH: links that stay beneath are followed
  kComponentWalk,  // one openat per component with O_NOFOLLOW: no link is followed
};

// kKernel where the running kernel has openat2, else kComponentWalk.
Resolution AvailableResolution();

// Opens `relative` (host names joined by "/"; "" for the directory itself) beneath the
// directory open as `root`, with open(2)'s `flags` and `mode`. A path that leaves the
// directory fails as a missing one would, with errno set (EXDEV, ELOOP or ENOENT).
int OpenBeneath(int root, const std::string& relative, int flags, Resolution resolution,
                mode_t mode = 0);

}  // namespace platform
