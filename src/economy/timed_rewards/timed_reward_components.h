#pragma once
// The two scene components of a timed reward: a label that counts its remaining time down once a
// second of game time, and a taker that takes the reward as soon as it is available and raises an
// event through which the scene grants it. Both run only while enabled and start afresh when enabled.

#include <string>

#include "economy/timed_rewards/time_based_reward_so.h"
#include "engine/canvas/text.h"
#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/inspector_event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

class TimeBasedTextUpdater : public engine::Component {
 public:
  static constexpr float kInterval = 1;  // seconds of game time between updates

  void Serialize(engine::Archive& archive) override {
    archive.Field("preContent", preContent);
    archive.Field("timerText", timerText);
    archive.Field("timeBasedRewardSO", timeBasedRewardSO);
    archive.Field("getTimeInMinute", getTimeInMinute);
  }

  std::string preContent;  // put before the time
  engine::Ref<engine::RichText> timerText;
  engine::Ref<TimeBasedRewardSO> timeBasedRewardSO;
  bool getTimeInMinute = false;  // minutes and seconds only

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine UpdateText();

  engine::RoutineHandle m_UpdateRoutine;
};

class UpdateTimeBasedRewardSO : public engine::Component {
 public:
  /// Raised once for each reward taken.
  engine::InspectorEvent<> OnGetReward;

  void Serialize(engine::Archive& archive) override {
    archive.Field("OnGetReward", OnGetReward);
    archive.Field("timeBasedRewardSO", timeBasedRewardSO);
  }

  engine::Ref<TimeBasedRewardSO> timeBasedRewardSO;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine TakeRewards();

  engine::RoutineHandle m_Routine;
};
