/*
 * Turns the host's current time into a local calendar date, or 1 January 1970 when the conversion
 * fails.
 */
#include "frontends/host/host_clock.h"

#include <ctime>

namespace platform {

Date HostClock::Today() {
  const std::time_t now = std::time(nullptr);
  const std::tm* local = std::localtime(&now);
  if (local == nullptr) return Date{1970, 1, 1};
  return Date{local->tm_year + 1900, local->tm_mon + 1, local->tm_mday};
}

}  // namespace platform
