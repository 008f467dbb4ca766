// A clock that always gives the same date (dondon-replay's --date).
#pragma once

#include <optional>
#include <string_view>

#include "platform/clock.h"

namespace platform {

class FixedClock : public Clock {
 public:
  explicit FixedClock(Date date) : date_(date) {}
  Date Today() override { return date_; }

 private:
  Date date_;
};

// "YYYY-MM-DD" as a date of the calendar; nullopt for any other text or a day that does not exist.
std::optional<Date> ParseDate(std::string_view text);

}  // namespace platform
