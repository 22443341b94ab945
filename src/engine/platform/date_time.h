#pragma once
// Calendar time as the game stores it: a count of 100 ns ticks since 0001-01-01 00:00:00 on the
// proleptic Gregorian calendar, plus whether that count is local, universal or unspecified.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A signed length of time in ticks of 100 ns.
class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : m_Ticks(ticks) {}
  TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

  /// Rounded to the nearest tick, halves to even; a value beyond the tick range throws std::out_of_range.
  static TimeSpan FromDays(double days);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromSeconds(double seconds);

  constexpr int64_t Ticks() const { return m_Ticks; }
  /// The whole parts, each truncated toward zero and carrying the span's sign.
  int Days() const { return static_cast<int>(m_Ticks / TicksPerDay); }
  int Hours() const { return static_cast<int>(m_Ticks / TicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(m_Ticks / TicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(m_Ticks / TicksPerSecond % 60); }
  double TotalHours() const { return static_cast<double>(m_Ticks) / TicksPerHour; }
  double TotalSeconds() const { return static_cast<double>(m_Ticks) / TicksPerSecond; }

  TimeSpan operator-() const;
  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  int64_t m_Ticks = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A point on the calendar. Comparison and equality look at the ticks only, never at the kind:
/// a local and a universal value with the same count are equal.
class DateTime {
 public:
  static constexpr int64_t MinTicks = 0;
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

  /// MinValue, unspecified.
  constexpr DateTime() = default;
  /// Throws std::out_of_range outside MinTicks..MaxTicks.
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  /// Throws std::out_of_range for a field outside its calendar range (year 1 to 9999).
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue() { return DateTime(MaxTicks); }
  static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }
  /// The universal time that many seconds after 1970-01-01 00:00:00 (fractions allowed, rounded to ticks).
  static DateTime FromUnixSeconds(double seconds);
  static DateTime FromUnixSeconds(int64_t seconds);
  static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.m_Ticks, kind); }

  /// Reads "2026-01-31T10:00:00" (a space may stand for the T; fractions of a second and a trailing Z
  /// for universal time are accepted). The result is unspecified unless it ends in Z.
  static std::optional<DateTime> TryParse(std::string_view text);
  /// As TryParse, throwing std::invalid_argument that quotes the text.
  static DateTime Parse(std::string_view text);

  static bool IsLeapYear(int year);
  /// Throws std::out_of_range for a month outside 1..12.
  static int DaysInMonth(int year, int month);

  int64_t Ticks() const { return m_Ticks; }
  DateTimeKind Kind() const { return m_Kind; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(m_Ticks / TimeSpan::TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(m_Ticks / TimeSpan::TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(m_Ticks / TimeSpan::TicksPerSecond % 60); }
  engine::DayOfWeek DayOfWeek() const;
  /// Midnight of the same day, same kind.
  DateTime Date() const;
  /// Whole seconds since 1970-01-01 00:00:00 on this value's own clock, rounded toward minus infinity.
  int64_t ToUnixSeconds() const;

  /// Conversions through the system time zone. A local value is already local and a universal one
  /// already universal; an unspecified one counts as the other kind. A result beyond the range is clamped.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  /// These keep the kind and throw std::out_of_range when the result leaves the range.
  DateTime AddTicks(int64_t ticks) const;
  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
  DateTime operator-(TimeSpan span) const;
  TimeSpan operator-(DateTime other) const { return TimeSpan(m_Ticks - other.m_Ticks); }

  bool operator==(const DateTime& other) const { return m_Ticks == other.m_Ticks; }
  std::strong_ordering operator<=>(const DateTime& other) const { return m_Ticks <=> other.m_Ticks; }

  /// "2026-01-31T10:00:00", with ".fffffff" when there is a fraction of a second and "Z" when universal.
  std::string ToString() const;

 private:
  int64_t m_Ticks = 0;
  DateTimeKind m_Kind = DateTimeKind::Unspecified;
};

/// Where the game asks the time. Injected so that tests and headless runs control it.
class Clock {
 public:
  virtual ~Clock() = default;
  /// Local time.
  virtual DateTime Now() const = 0;
  virtual DateTime UtcNow() const = 0;
};

class SystemClock : public Clock {
 public:
  DateTime Now() const override;
  DateTime UtcNow() const override;
};

/// A clock that moves only when told. It keeps a universal instant, so that advancing across a change of
/// daylight saving time behaves as a real clock does.
class ManualClock : public Clock {
 public:
  /// A local or unspecified value is taken as local time; a universal one as it is.
  explicit ManualClock(DateTime now = DateTime(2026, 1, 1, 12, 0, 0, 0, DateTimeKind::Local));
  void Set(DateTime now);
  void Advance(TimeSpan span);

  DateTime Now() const override;
  DateTime UtcNow() const override { return m_Utc; }

 private:
  DateTime m_Utc;
};

}  // namespace engine
