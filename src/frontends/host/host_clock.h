// Today's date from the host's clock, in the local time zone.
#pragma once

#include "platform/clock.h"

namespace platform {

class HostClock : public Clock {
 public:
  Date Today() override;
};

}  // namespace platform
