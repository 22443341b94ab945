/*
 * Implements calendar arithmetic on a single tick count: dates become day numbers and back, and
 * the time of day is the remainder within a day. Construction from ticks or from fields refuses
 * anything outside years 1 to 9999, and sums of ticks are checked for overflow first. Conversions
 * between local and universal time ask the system for the zone's offset and clamp at the ends of
 * the range instead of throwing. The clocks build on these conversions and derive local time from
 * a universal instant.
 */
#include "engine/platform/date_time.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

// Days between 0001-01-01 and 1970-01-01.
constexpr int64_t kEpochDays = DateTime::UnixEpochTicks / TimeSpan::TicksPerDay;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's civil algorithms).
constexpr int64_t DaysFromCivil(int64_t y, int m, int d) {
  // January and February count as the last months of the year before, so a leap day falls at the
  // very end of a year.
  y -= m <= 2;
  // Rounds down for negative years too; an era is 400 years, or 146097 days.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Day of the year counted from 1 March: 1 April has month index 1, giving (153 + 2) / 5 = 31.
  const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // The constant moves day 0 from 0000-03-01 to 1970-01-01. That date has era 4 and day 135080 in
  // it: 584388 + 135080 - 719468 = 0.
  return era * 146097 + doe - 719468;
}

struct Civil {
  int year;
  int month;
  int day;
};

// The inverse of DaysFromCivil, with the same eras and years that start in March.
constexpr Civil CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // The corrections take out leap days before dividing, so the last day of a cycle stays in its
  // year. Day 146096 gives (146096 - 100 + 4 - 1) / 365 = 399, not 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February were counted with the previous year, so they get one year back.
  return {static_cast<int>(yoe + era * 400 + (month <= 2)), month, day};
}

static_assert(DaysFromCivil(1, 1, 1) == -kEpochDays);

// Expects ticks from a valid DateTime: they are not negative, so the division rounds down to the
// day.
Civil CivilOf(int64_t ticks) { return CivilFromDays(ticks / TimeSpan::TicksPerDay - kEpochDays); }

void CheckRange(int64_t ticks) {
  if (ticks < DateTime::MinTicks || ticks > DateTime::MaxTicks) {
    throw std::out_of_range(fmt::format("date-time ticks {} lie outside years 1 to 9999", ticks));
  }
}

// Used by the zone conversions, where an offset can push a value near either end out of range.
int64_t Clamp(int64_t ticks) { return std::min(std::max(ticks, DateTime::MinTicks), DateTime::MaxTicks); }

TimeSpan SpanFrom(double value, int64_t ticksPerUnit) {
  const double ticks = std::nearbyint(value * static_cast<double>(ticksPerUnit));  // halves to even
  // 2^63 is exactly representable; anything at or beyond it does not fit.
  if (!std::isfinite(ticks) || ticks >= 9223372036854775808.0 || ticks < -9223372036854775808.0) {
    throw std::out_of_range(fmt::format("time span of {} units is too long", value));
  }
  return TimeSpan(static_cast<int64_t>(ticks));
}

int64_t AddChecked(int64_t a, int64_t b) {
  int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) throw std::out_of_range("time arithmetic overflows");
  return sum;
}

// Seconds east of UTC that the system time zone applies at a universal instant.
int64_t UtcOffsetSecondsAt(int64_t utcTicks) {
  const int64_t seconds = utcTicks / TimeSpan::TicksPerSecond - kEpochDays * 86400;
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm local{};
  // When the system cannot convert the instant, local time is treated as universal.
  if (localtime_r(&t, &local) == nullptr) return 0;
  return local.tm_gmtoff;
}

}  // namespace

// Parts are summed without range checks, so they may exceed their unit or be negative: 1 hour and
// -30 minutes make 30 minutes.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : m_Ticks(int64_t{days} * TicksPerDay + int64_t{hours} * TicksPerHour +
              int64_t{minutes} * TicksPerMinute + int64_t{seconds} * TicksPerSecond +
              int64_t{milliseconds} * TicksPerMillisecond) {}

TimeSpan TimeSpan::FromDays(double days) { return SpanFrom(days, TicksPerDay); }
TimeSpan TimeSpan::FromHours(double hours) { return SpanFrom(hours, TicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return SpanFrom(minutes, TicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return SpanFrom(seconds, TicksPerSecond); }

TimeSpan TimeSpan::operator-() const {
  // The smallest value has no positive counterpart in 64 bits.
  if (m_Ticks == std::numeric_limits<int64_t>::min()) throw std::out_of_range("time span negation overflows");
  return TimeSpan(-m_Ticks);
}
TimeSpan TimeSpan::operator+(TimeSpan other) const { return TimeSpan(AddChecked(m_Ticks, other.m_Ticks)); }
TimeSpan TimeSpan::operator-(TimeSpan other) const { return *this + -other; }

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : m_Ticks(ticks), m_Kind(kind) { CheckRange(ticks); }

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : m_Kind(kind) {
  // The month is tested before DaysInMonth is called, because that throws its own error for a bad
  // month. A second of 60 is refused.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
      hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999) {
    throw std::out_of_range(fmt::format("no such date-time: {:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}", year,
                                        month, day, hour, minute, second, millisecond));
  }
  const int64_t days = DaysFromCivil(year, month, day) + kEpochDays;
  m_Ticks = days * TimeSpan::TicksPerDay + TimeSpan(0, hour, minute, second, millisecond).Ticks();
}

DateTime DateTime::FromUnixSeconds(double seconds) {
  return DateTime(UnixEpochTicks, DateTimeKind::Utc) + TimeSpan::FromSeconds(seconds);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  int64_t ticks = 0;
  // Catches only products too big for 64 bits; smaller ones outside the calendar are refused by
  // AddTicks.
  if (__builtin_mul_overflow(seconds, TimeSpan::TicksPerSecond, &ticks)) {
    throw std::out_of_range(fmt::format("{} seconds after 1970 lie outside years 1 to 9999", seconds));
  }
  return DateTime(UnixEpochTicks, DateTimeKind::Utc).AddTicks(ticks);
}

// Reads left to right with one shared position, which the helpers move only when they succeed.
std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  size_t pos = 0;
  auto number = [&](size_t digits, int& out) {
    if (pos + digits > text.size()) return false;
    out = 0;
    for (size_t i = 0; i < digits; ++i) {
      const char c = text[pos + i];
      if (c < '0' || c > '9') return false;
      out = out * 10 + (c - '0');
    }
    pos += digits;
    return true;
  };
  // Accepts one character out of the given set, so "T " means a T or a space, not both.
  auto expect = [&](std::string_view any) {
    if (pos >= text.size() || any.find(text[pos]) == std::string_view::npos) return false;
    ++pos;
    return true;
  };
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!number(4, year) || !expect("-") || !number(2, month) || !expect("-") || !number(2, day) ||
      !expect("T ") || !number(2, hour) || !expect(":") || !number(2, minute) || !expect(":") ||
      !number(2, second)) {
    return std::nullopt;
  }
  int64_t fraction = 0;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    int64_t scale = TimeSpan::TicksPerSecond;
    const size_t start = pos;
    // Each digit is worth a tenth of the one before: ".25" adds 2 * 1,000,000 + 5 * 100,000 =
    // 2,500,000 ticks. After seven digits the scale is one tick; an eighth digit stays unread and
    // fails the end-of-text check below.
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - start < 7) {
      scale /= 10;
      fraction += (text[pos] - '0') * scale;
      ++pos;
    }
    if (pos == start) return std::nullopt;
  }
  DateTimeKind kind = DateTimeKind::Unspecified;
  if (pos < text.size() && text[pos] == 'Z') {
    kind = DateTimeKind::Utc;
    ++pos;
  }
  // Anything left over is refused, including a numeric zone offset such as "+02:00".
  if (pos != text.size()) return std::nullopt;
  try {
    // The digits may have the right shape and still name no date, such as 2026-02-30; the
    // constructor's exception then becomes an empty result.
    return DateTime(year, month, day, hour, minute, second, 0, kind).AddTicks(fraction);
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

DateTime DateTime::Parse(std::string_view text) {
  if (auto parsed = TryParse(text)) return *parsed;
  throw std::invalid_argument(
      fmt::format("\"{}\" is not a date-time of the form 2026-01-31T10:00:00", std::string(text)));
}

// 2000 is a leap year, 1900 is not.
bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) throw std::out_of_range(fmt::format("no month {}", month));
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int DateTime::Year() const { return CivilOf(m_Ticks).year; }
int DateTime::Month() const { return CivilOf(m_Ticks).month; }
int DateTime::Day() const { return CivilOf(m_Ticks).day; }

// Sunday is 0 in the enum: day 0 gives 1, Monday, and 0001-01-07, day 6, wraps to 0.
engine::DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<engine::DayOfWeek>((m_Ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const { return DateTime(m_Ticks - m_Ticks % TimeSpan::TicksPerDay, m_Kind); }

int64_t DateTime::ToUnixSeconds() const {
  const int64_t ticks = m_Ticks - UnixEpochTicks;
  // Division truncates toward zero, so a negative remainder needs one more second off: half a
  // second before 1970 gives 0 - 1 = -1.
  return ticks / TimeSpan::TicksPerSecond - (ticks % TimeSpan::TicksPerSecond < 0 ? 1 : 0);
}

DateTime DateTime::ToLocalTime() const {
  if (m_Kind == DateTimeKind::Local) return *this;
  const int64_t offset = UtcOffsetSecondsAt(m_Ticks) * TimeSpan::TicksPerSecond;
  return DateTime(Clamp(m_Ticks + offset), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  if (m_Kind == DateTimeKind::Utc) return *this;
  // The offset depends on the instant we are looking for: guess with the offset at the local reading,
  // then correct once. Across a change of daylight saving time the second answer is the consistent one.
  const int64_t first = UtcOffsetSecondsAt(m_Ticks) * TimeSpan::TicksPerSecond;
  // Take a zone that goes from +1 to +2 hours at 01:00 universal time. Local 01:30 first finds +2,
  // which leads to 23:30 the day before, where +1 holds; the result is 00:30.
  const int64_t second = UtcOffsetSecondsAt(Clamp(m_Ticks - first)) * TimeSpan::TicksPerSecond;
  return DateTime(Clamp(m_Ticks - second), DateTimeKind::Utc);
}

// Checked twice: the sum for 64-bit overflow, then the result for the calendar's range by the
// constructor.
DateTime DateTime::AddTicks(int64_t ticks) const { return DateTime(AddChecked(m_Ticks, ticks), m_Kind); }

DateTime DateTime::operator-(TimeSpan span) const { return *this + -span; }

std::string DateTime::ToString() const {
  const Civil c = CivilOf(m_Ticks);
  std::string text =
      fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", c.year, c.month, c.day, Hour(), Minute(), Second());
  if (const int64_t fraction = m_Ticks % TimeSpan::TicksPerSecond; fraction != 0) {
    // Padded to seven digits so that TryParse reads the same ticks back: 2,500,000 becomes
    // ".2500000". A local kind leaves no mark in the text and reads back as unspecified.
    text += fmt::format(".{:07}", fraction);
  }
  if (m_Kind == DateTimeKind::Utc) text += 'Z';
  return text;
}

DateTime SystemClock::Now() const { return UtcNow().ToLocalTime(); }

DateTime SystemClock::UtcNow() const {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  // Whole 100 ns ticks since 1970; anything finer is cut off.
  const int64_t ticks =
      std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(since).count();
  return DateTime(DateTime::UnixEpochTicks + ticks, DateTimeKind::Utc);
}

ManualClock::ManualClock(DateTime now) { Set(now); }

void ManualClock::Set(DateTime now) { m_Utc = now.ToUniversalTime(); }

// A negative span moves the clock back. The universal kind is kept, and leaving the calendar's
// range throws.
void ManualClock::Advance(TimeSpan span) { m_Utc = m_Utc + span; }

DateTime ManualClock::Now() const { return m_Utc.ToLocalTime(); }

}  // namespace engine
