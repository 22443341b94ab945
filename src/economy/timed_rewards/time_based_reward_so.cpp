/*
 * Derives everything about a timed reward from one stored tick count, the cooldown and the clock.
 * LastRewardTime, Now and CoolDownInterval are virtual and all the arithmetic goes through them,
 * so the daily reward can change the cooldown's source without repeating it. Taking a reward just
 * stamps the time: GetReward does not ask canGetReward, so the caller must. GetRewardByAmount is a
 * second way to take, paying for several cooldowns at once.
 */
#include "economy/timed_rewards/time_based_reward_so.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdlib>
#include <limits>
#include <optional>

#include "engine/core/log.h"
#include "engine/platform/clock_access.h"

namespace {

/// "05" and "-05", as a two-digit pattern writes a signed number.
std::string TwoDigits(int value) {
  // The sign is taken off first because the width of 2 would count it: -5 would come out as "-5",
  // not "-05".
  return value < 0 ? fmt::format("-{:02}", -value) : fmt::format("{:02}", value);
}

std::optional<int64_t> Ticks(const std::string& text) {
  int64_t ticks = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
  // The whole text must be a number, so "12x" is refused, as is an empty text.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (ticks < engine::DateTime::MinTicks || ticks > engine::DateTime::MaxTicks) return std::nullopt;
  return ticks;
}

engine::TimeSpan Remaining(const TimeBasedRewardSO& reward, double elapsed) {
  return engine::TimeSpan::FromSeconds(reward.CoolDownInterval() - elapsed);
}

}  // namespace

void TimeBasedRewardSO::Serialize(engine::Archive& archive) {
  PPrefStringVariable::Serialize(archive);
  archive.Field("coolDownInterval", coolDownInterval);
}

engine::DateTime TimeBasedRewardSO::LastRewardTime() const {
  // The stored ticks carry no kind, so Local is given here to match the local time of Now.
  return engine::DateTime(Ticks(lastRewardTime()).value_or(engine::DateTime::MinTicks),
                          engine::DateTimeKind::Local);
}

void TimeBasedRewardSO::SetLastRewardTime(const engine::DateTime& time) {
  setLastRewardTime(std::to_string(time.Ticks()));
}

engine::DateTime TimeBasedRewardSO::Now() const { return engine::SystemTime::Now(); }

double TimeBasedRewardSO::ElapsedSeconds() const { return (Now() - LastRewardTime()).TotalSeconds(); }

// Strictly more: with a cooldown of 60, exactly 60 seconds is still too early.
bool TimeBasedRewardSO::canGetReward() const { return ElapsedSeconds() > CoolDownInterval(); }

std::string TimeBasedRewardSO::remainingTime() const {
  const engine::TimeSpan span = Remaining(*this, ElapsedSeconds());
  // Hours() is the part left after whole days, so 90000 seconds reads "01h00m00s".
  return TwoDigits(span.Hours()) + "h" + TwoDigits(span.Minutes()) + "m" + TwoDigits(span.Seconds()) + "s";
}

std::string TimeBasedRewardSO::remainingTimeInMinute() const {
  const engine::TimeSpan span = Remaining(*this, ElapsedSeconds());
  // Hours are dropped too: 3900 seconds left reads "05:00".
  return TwoDigits(span.Minutes()) + ":" + TwoDigits(span.Seconds());
}

void TimeBasedRewardSO::GetReward() { SetLastRewardTime(Now()); }

int32_t TimeBasedRewardSO::GetRewardByAmount() {
  // Widened to 64 bits before multiplying, as a long cooldown in ticks does not fit in 32.
  const int64_t cooldown = int64_t(CoolDownInterval()) * engine::TimeSpan::TicksPerSecond;
  // Read once, so that the count and the new reward time refer to the same moment.
  const engine::DateTime now = Now();
  const int64_t elapsed = (now - LastRewardTime()).Ticks();
  if (cooldown <= 0 || elapsed < 0) return 0;
  const int64_t count = elapsed / cooldown;
  // With a cooldown of 60 seconds and 150 elapsed, the count is 2 and the last reward time becomes
  // 30 seconds ago.
  SetLastRewardTime(now - engine::TimeSpan(elapsed % cooldown));
  // After ResetTime the elapsed time runs from tick 0, so a short cooldown can give more than an
  // int32 holds. The count is then capped, and the surplus is lost because the time has already
  // moved on.
  return count > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                     : static_cast<int32_t>(count);
}

// The time since this date is longer than any int32 number of seconds, so no cooldown can hold the
// reward back.
void TimeBasedRewardSO::ResetTime() { SetLastRewardTime(engine::DateTime::MinValue()); }

void TimeBasedRewardSO::RemainingTime() const { engine::Log::Info(remainingTime(), this); }

// --- daily ---

void DayBasedRewardSO::Serialize(engine::Archive& archive) {
  TimeBasedRewardSO::Serialize(archive);
  archive.Field("coolDownIntervalPPref", coolDownIntervalPPref);
}

int32_t DayBasedRewardSO::CoolDownInterval() const {
  if (PPrefIntVariable* stored = coolDownIntervalPPref.get()) return stored->value();
  return TimeBasedRewardSO::CoolDownInterval();
}

void DayBasedRewardSO::SetCoolDownInterval(int32_t seconds) {
  if (PPrefIntVariable* stored = coolDownIntervalPPref.get()) {
    stored->setValue(seconds);
  } else {
    TimeBasedRewardSO::SetCoolDownInterval(seconds);
  }
}

bool DayBasedRewardSO::canGetReward() const {
  // The cooldown alone would pay every frame in the day's last second, where it is 0.
  return TimeBasedRewardSO::canGetReward() && Now().Date() > LastRewardTime().Date();
}

void DayBasedRewardSO::GetReward() {
  TimeBasedRewardSO::GetReward();
  const engine::DateTime now = Now();
  const engine::DateTime endOfDay = now.Date() + engine::TimeSpan(0, 23, 59, 59);
  // Taken at 20:00:00, the cooldown is 14399 seconds. The cast drops the fraction, so at
  // 23:59:59.5 the -0.5 becomes 0 and the date test in canGetReward does the holding back.
  SetCoolDownInterval(static_cast<int32_t>((endOfDay - now).TotalSeconds()));
}
