// The printer port: one job's bytes in order, then done.
#pragma once

namespace platform {

class Printer {
 public:
  virtual ~Printer() = default;
};

}  // namespace platform
