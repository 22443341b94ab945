/*
 * Checks DateTime as a count of 100 ns ticks starting at 1 January of year 1, together with the
 * TimeSpan, parsing and clock code around it. Known dates are converted to ticks and back, then
 * come range limits, comparison, parsing and time zones. Equality looks at ticks alone, so the
 * tests that care about a value's Kind check it separately. The zone test changes the TZ variable
 * of the whole process through a scope object that puts it back.
 */
#include "engine/platform/date_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

TEST(DateTime, TicksOfKnownDatesMatchTheStoredFormat) {
  struct Case {
    int year, month, day, hour, minute, second;
    int64_t ticks;
  };
  const Case cases[] = {
      {1, 1, 1, 0, 0, 0, 0},
      {1970, 1, 1, 0, 0, 0, 621355968000000000},
      {2000, 2, 29, 0, 0, 0, 630873792000000000},
      {2026, 1, 31, 10, 0, 0, 639054504000000000},
      {9999, 12, 31, 23, 59, 59, 3155378975990000000},
  };
  for (const Case& c : cases) {
    // Each row is checked both ways: the calendar fields must give the ticks, and a second value
    // built from those ticks must give the fields back. Year 1 gives 0 ticks, and the last row is
    // the final whole second of year 9999.
    const DateTime value(c.year, c.month, c.day, c.hour, c.minute, c.second);
    EXPECT_EQ(value.Ticks(), c.ticks) << c.year;
    const DateTime back(c.ticks);
    EXPECT_EQ(back.Year(), c.year);
    EXPECT_EQ(back.Month(), c.month);
    EXPECT_EQ(back.Day(), c.day);
    EXPECT_EQ(back.Hour(), c.hour);
    EXPECT_EQ(back.Second(), c.second);
  }
  EXPECT_EQ(DateTime(1970, 1, 1).DayOfWeek(), DayOfWeek::Thursday);
  EXPECT_EQ(DateTime::FromUnixSeconds(int64_t{0}).Ticks(), DateTime::UnixEpochTicks);
  // A second is 10,000,000 ticks, so -1.5 s lands 15,000,000 ticks before the epoch; the fraction
  // must be kept for times before 1970 too.
  EXPECT_EQ(DateTime::FromUnixSeconds(-1.5).Ticks(), DateTime::UnixEpochTicks - 15'000'000);
  // The ticks of this date less those of 1970 are 17,698,536,000,000,000, and dividing by
  // 10,000,000 gives 1769853600.
  EXPECT_EQ(DateTime(2026, 1, 31, 10).ToUnixSeconds(), 1769853600);
}

TEST(DateTime, RefusesValuesOutsideItsRange) {
  EXPECT_THROW(DateTime(-1), std::out_of_range);
  EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
  EXPECT_THROW(DateTime(2025, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
  // TimeSpan(1) is a single tick, the smallest step that can leave the range, so arithmetic is
  // checked at its exact edge.
  EXPECT_THROW(DateTime::MaxValue() + TimeSpan(1), std::out_of_range);
  EXPECT_THROW(DateTime::MinValue() - TimeSpan(1), std::out_of_range);
  // 1e300 does not fit in an int64_t, and converting such a double is undefined in C++, so the
  // range has to be tested while the value is still a double.
  EXPECT_THROW(DateTime::FromUnixSeconds(1e300), std::out_of_range);
}

TEST(DateTime, ComparesByTicksOnlyAndSubtractsToSpans) {
  const DateTime local(2026, 1, 31, 10, 0, 0, 0, DateTimeKind::Local);
  const DateTime utc(2026, 1, 31, 10, 0, 0, 0, DateTimeKind::Utc);
  // The two values differ in Kind and still compare equal. An equality check therefore says
  // nothing about Kind, and comparing a local with a universal time does no conversion first.
  EXPECT_EQ(local, utc);
  EXPECT_LT(local, utc.AddSeconds(1));

  // From 31 January 10:00 to 2 February 09:00 is 47 hours. Days() and Hours() split that into 1
  // and 23, while TotalHours() gives the whole length as one number.
  const TimeSpan span = DateTime(2026, 2, 2, 9) - DateTime(2026, 1, 31, 10);
  EXPECT_EQ(span.Days(), 1);  // 1 day 23 hours
  EXPECT_EQ(span.Hours(), 23);
  EXPECT_DOUBLE_EQ(span.TotalHours(), 47.0);
  EXPECT_EQ((-span).Days(), -1);  // truncated toward zero
  EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
}

TEST(DateTime, ParsesTheProgramsTimeOption) {
  const auto parsed = DateTime::TryParse("2026-01-31T10:00:00");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(*parsed, DateTime(2026, 1, 31, 10));
  EXPECT_EQ(parsed->Kind(), DateTimeKind::Unspecified);
  // A space may stand in for the T, and the fraction is read as decimal digits, so .25 means 250
  // ms and not 25.
  EXPECT_EQ(DateTime::Parse("2026-01-31 10:00:00.25Z").Ticks(), DateTime(2026, 1, 31, 10, 0, 0, 250).Ticks());
  EXPECT_EQ(DateTime::Parse("2026-01-31T10:00:00Z").Kind(), DateTimeKind::Utc);
  EXPECT_EQ(parsed->ToString(), "2026-01-31T10:00:00");
  // In order: no text, a date without a time, a one-digit month, a day that February lacks, hour
  // 24, a trailing space, and a point with no digits after it. TryParse answers these with an
  // empty result, where Parse throws.
  for (const char* bad : {"", "2026-01-31", "2026-1-31T10:00:00", "2026-02-30T10:00:00",
                          "2026-01-31T24:00:00", "2026-01-31T10:00:00 ", "2026-01-31T10:00:00."}) {
    EXPECT_FALSE(DateTime::TryParse(bad)) << bad;
  }
  EXPECT_THROW(DateTime::Parse("tomorrow"), std::invalid_argument);
}

// Sets the process's time zone for one test; POSIX rules need no zone database.
class TimeZoneScope {
 public:
  explicit TimeZoneScope(const char* zone) {
    // The old value is copied before setenv runs, because the pointer from getenv may stop being
    // valid once the environment changes.
    if (const char* old = std::getenv("TZ")) m_Old = old;
    setenv("TZ", zone, 1);
    // The C library caches the zone, so tzset is needed after a change to TZ, here and again in
    // the destructor.
    tzset();
  }
  ~TimeZoneScope() {
    if (m_Old.empty()) {
      unsetenv("TZ");
    } else {
      setenv("TZ", m_Old.c_str(), 1);
    }
    tzset();
  }

 private:
  std::string m_Old;
};

TEST(DateTime, ConvertsThroughTheSystemTimeZone) {
  // Standard time is one hour ahead of UTC (POSIX writes the offset with the opposite sign).
  // Summer time runs from the last Sunday of March at 2:00 to the last Sunday of October at 3:00.
  // The scope must exist before the first conversion.
  const TimeZoneScope zone("CET-1CEST,M3.5.0,M10.5.0/3");
  const DateTime winter(2026, 1, 31, 10, 0, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(winter.ToLocalTime(), DateTime(2026, 1, 31, 11));
  EXPECT_EQ(winter.ToLocalTime().Kind(), DateTimeKind::Local);
  const DateTime summer(2026, 7, 1, 10, 0, 0, 0, DateTimeKind::Local);
  // July falls in summer time, two hours ahead, so 10:00 local is 08:00 universal; the January
  // case above differs by one hour.
  EXPECT_EQ(summer.ToUniversalTime(), DateTime(2026, 7, 1, 8));
  EXPECT_EQ(summer.ToLocalTime(), summer);  // already local

  // The manual clock keeps a universal instant: an hour across the spring change reads two on the wall.
  ManualClock clock(DateTime(2026, 3, 29, 1, 30, 0, 0, DateTimeKind::Local));
  // 1:30 is still standard time, hence 0:30 universal. One hour later it is 1:30 universal, and
  // since the wall clock has jumped from 2:00 to 3:00 that reads 3:30.
  EXPECT_EQ(clock.UtcNow(), DateTime(2026, 3, 29, 0, 30));
  clock.Advance(TimeSpan::FromHours(1));
  EXPECT_EQ(clock.Now(), DateTime(2026, 3, 29, 3, 30));
  EXPECT_EQ(clock.Now().Kind(), DateTimeKind::Local);
}

}  // namespace
}  // namespace engine
