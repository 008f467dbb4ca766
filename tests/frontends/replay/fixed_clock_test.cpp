/*
 * Checks that date text is taken in the form YYYY-MM-DD and for days that exist, and that a fixed
 * clock repeats the date it was given.
 */
#include "frontends/replay/fixed_clock.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ParseDate, TakesDaysOfTheCalendar) {
  struct Case {
    std::string_view text;
    Date date;
  };
  // 2000 is a leap year because 400 divides it; 1900, refused below, is divisible by 100 but not
  // by 400.
  const Case cases[] = {
      {"2026-12-20", {2026, 12, 20}}, {"1989-01-08", {1989, 1, 8}},  {"2024-02-29", {2024, 2, 29}},
      {"2000-02-29", {2000, 2, 29}},  {"2026-01-31", {2026, 1, 31}},
  };
  for (const auto& c : cases) {
    const auto date = ParseDate(c.text);
    ASSERT_TRUE(date) << c.text;
    EXPECT_EQ(date->year, c.date.year) << c.text;
    EXPECT_EQ(date->month, c.date.month) << c.text;
    EXPECT_EQ(date->day, c.date.day) << c.text;
  }
}

TEST(ParseDate, RefusesWhatIsNoDay) {
  // Some texts break the form (a missing zero, slashes, a trailing letter, a minus sign), others
  // name a month or day outside the calendar.
  for (const std::string_view text :
       {"", "2026-1-5", "2026/01/05", "2026-00-10", "2026-13-01", "2026-04-31", "2026-02-29",
        "1900-02-29", "2026-01-00", "20x6-01-01", "2026-01-01x", "-026-01-01"}) {
    EXPECT_FALSE(ParseDate(text)) << text;
  }
}

TEST(FixedClock, AlwaysGivesItsDate) {
  FixedClock clock(Date{2026, 3, 4});
  for (int i = 0; i < 2; ++i) {
    const Date today = clock.Today();
    EXPECT_EQ(today.year, 2026);
    EXPECT_EQ(today.month, 3);
    EXPECT_EQ(today.day, 4);
  }
}

}  // namespace
}  // namespace platform
