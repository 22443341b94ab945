/*
 * Each of the two components runs one endless routine while enabled. One rewrites a label with the
 * time left at a fixed interval; the other waits for its reward, takes it and announces it.
 */
#include "economy/timed_rewards/timed_reward_components.h"

void TimeBasedTextUpdater::OnEnable() {
  // Stops a routine left from before, so that two never run side by side.
  if (m_UpdateRoutine) StopRoutine(m_UpdateRoutine);
  m_UpdateRoutine = StartRoutine(UpdateText());
}

void TimeBasedTextUpdater::OnDisable() {
  if (m_UpdateRoutine) StopRoutine(m_UpdateRoutine);
}

engine::Routine TimeBasedTextUpdater::UpdateText() {
  for (;;) {
    TimeBasedRewardSO& reward = *timeBasedRewardSO;
    timerText->setText(preContent +
                       (getTimeInMinute ? reward.remainingTimeInMinute() : reward.remainingTime()));
    YIELD(engine::WaitForSeconds(kInterval));
  }
}

void UpdateTimeBasedRewardSO::OnEnable() {
  if (m_Routine) StopRoutine(m_Routine);
  m_Routine = StartRoutine(TakeRewards());
}

void UpdateTimeBasedRewardSO::OnDisable() {
  if (m_Routine) StopRoutine(m_Routine);
}

engine::Routine UpdateTimeBasedRewardSO::TakeRewards() {
  for (;;) {
    // The wait holds its own reference to the asset, so its test does not reach into this
    // component.
    const engine::Ref<TimeBasedRewardSO> reward = timeBasedRewardSO;
    YIELD(engine::WaitUntil([reward] { return reward->canGetReward(); }));
    // Stamping the time makes a reward with a positive cooldown unavailable again, so the next
    // turn waits. Listeners of OnGetReward run after the stamp.
    timeBasedRewardSO->GetReward();
    OnGetReward.Invoke();
  }
}
