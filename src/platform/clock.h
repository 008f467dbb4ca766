// The clock port.
#pragma once

namespace platform {

struct Date {
  int year = 0;
  int month = 0;
  int day = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual Date Today() = 0;
};

}  // namespace platform
