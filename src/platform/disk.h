// The disk port: drives by letter, files and the directory search, errors as the system's codes.
#pragma once

namespace platform {

class Disk {
 public:
  virtual ~Disk() = default;
};

}  // namespace platform
