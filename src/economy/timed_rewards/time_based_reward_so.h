#pragma once
// Timed rewards: a free reward that can be taken again once a cooldown has passed since it was last
// taken. The time of the last reward is kept in the preferences as the decimal tick count of the local
// date-time, under the asset's key. A daily reward's cooldown runs to the end of the day it was taken
// and is kept in the preferences too; it pays at most once per local date.

#include <string>

#include "engine/core/archive.h"
#include "engine/core/ref.h"
#include "engine/platform/date_time.h"
#include "framework/data/pref_variables.h"

class TimeBasedRewardSO : public PPrefStringVariable {
 public:
  virtual int32_t CoolDownInterval() const { return coolDownInterval; }
  virtual void SetCoolDownInterval(int32_t seconds) { coolDownInterval = seconds; }
  /// The stored text itself.
  virtual std::string lastRewardTime() const { return value(); }
  virtual void setLastRewardTime(const std::string& ticks) { setValue(ticks); }

  /// The cooldown less the time since the last reward, as "00h05m09s"; whole days are not shown and a
  /// passed cooldown reads negative ("00h-05m00s").
  virtual std::string remainingTime() const;
  /// The same span as "05:09", minutes and seconds.
  virtual std::string remainingTimeInMinute() const;
  /// More than the cooldown has passed since the last reward; never while the clock stands before it.
  virtual bool canGetReward() const;
  /// The stored time; a text that is not a tick count of a date counts as tick 0, so that the reward
  /// is available.
  virtual engine::DateTime LastRewardTime() const;
  virtual void SetLastRewardTime(const engine::DateTime& time);
  /// The device's local time, from the engine's clock.
  virtual engine::DateTime Now() const;
  /// For a reward that accrues while the player is away: how many whole cooldowns have passed. The last
  /// reward time moves on by them, so the unfinished one keeps counting. 0, and nothing moves, for a
  /// cooldown that is not positive or a clock that stands before the last reward.
  virtual int32_t GetRewardByAmount();
  /// Takes the reward now.
  virtual void GetReward();
  /// Makes the reward available at once.
  virtual void ResetTime();
  /// Writes remainingTime to the log.
  virtual void RemainingTime() const;

  void Serialize(engine::Archive& archive) override;

 protected:
  /// Seconds, with fractions, from the last reward to now.
  double ElapsedSeconds() const;

  int32_t coolDownInterval = 0;  // seconds
};

class DayBasedRewardSO : public TimeBasedRewardSO {
 public:
  /// Kept in the integer variable; the inherited field stands in while none is set.
  int32_t CoolDownInterval() const override;
  void SetCoolDownInterval(int32_t seconds) override;
  /// Also only on a later local date than that of the last reward.
  bool canGetReward() const override;
  /// Takes the reward and sets the cooldown to the whole seconds left until 23:59:59 today.
  void GetReward() override;

  void Serialize(engine::Archive& archive) override;

  engine::Ref<PPrefIntVariable> coolDownIntervalPPref;
};
