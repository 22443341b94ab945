// Timed rewards: when a cooldown has passed, how the remaining time reads, rewards that accrue while
// away, the daily reward's end of day, and the taker that pays once per availability, across a
// restart and a clock set back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/timed_rewards/time_based_reward_so.h"
#include "economy/timed_rewards/timed_reward_components.h"
#include "engine/canvas/text.h"
#include "engine/content/data_asset.h"
#include "engine/content/yaml.h"
#include "engine/core/archive.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/platform/clock_access.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/preferences.h"
#include "support/name_resolver.h"
#include "support/temp_folder.h"
#include "support/world.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

// A local time in 2026, by default on 31 January, so that the following day also crosses into a
// new month.
DateTime At(int hour, int minute, int second, int millisecond = 0, int day = 31) {
  return DateTime(2026, 1, day, hour, minute, second, millisecond, DateTimeKind::Local);
}

// Gives the rewards a clock that moves only when a test sets or advances it, so cooldowns can be
// checked to the millisecond.
class TimedRewardTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::SystemTime::Use(clock);
  }

  // Reads an asset from YAML fields through the shared resolver, which lets one asset refer to
  // another by name.
  template <typename T>
  std::shared_ptr<T> Make(const std::string& name, const std::string& fields) {
    return testing_support::ReadAsset<T>(m_Resolver, name, fields);
  }
  // The stored time starts as the text '0', long before the test's date, so the reward is
  // available until it is first taken.
  std::shared_ptr<TimeBasedRewardSO> Hourly() {
    return Make<TimeBasedRewardSO>("Hourly", "m_Key: FreeBox\nm_InitialValue: '0'\ncoolDownInterval: 3600\n");
  }
  // DaySeconds has to be made first, because the daily reward's fields refer to it by name. The
  // fixture holds it so that it lives as long as the test.
  std::shared_ptr<DayBasedRewardSO> Daily() {
    daySeconds = Make<PPrefIntVariable>("DaySeconds", "m_Key: DailyCooldown\nm_InitialValue: 0\n");
    return Make<DayBasedRewardSO>("Daily",
                                  "m_Key: Daily\nm_InitialValue: '0'\ncoolDownIntervalPPref: DaySeconds\n");
  }

  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(At(10, 0, 0));
  std::shared_ptr<PPrefIntVariable> daySeconds;
  testing_support::NameResolver m_Resolver;
};

TEST_F(TimedRewardTest, ACooldownHasPassedOnlyWhenStrictlyMoreTimeHasGone) {
  auto reward = Hourly();
  reward->GetReward();
  // The time is stored as the decimal text of its ticks.
  EXPECT_EQ(reward->lastRewardTime(), std::to_string(At(10, 0, 0).Ticks()));
  struct Case {
    DateTime now;
    bool available;
    const char* remaining;
    const char* inMinutes;
  };
  // Taken at 10:00:00 with a cooldown of 3600 s, the reward has 309 s left at 10:54:51, shown as
  // 05:09. At 11:00:00 nothing is left but it is still refused; one millisecond later it is
  // available. Past the end the time turns negative, with the sign on the minutes.
  for (const Case& c :
       {Case{At(10, 54, 51), false, "00h05m09s", "05:09"}, Case{At(10, 59, 59), false, "00h00m01s", "00:01"},
        Case{At(11, 0, 0), false, "00h00m00s", "00:00"}, Case{At(11, 0, 0, 1), true, "00h00m00s", "00:00"},
        Case{At(11, 5, 0), true, "00h-05m00s", "-05:00"}}) {
    clock->Set(c.now);
    EXPECT_EQ(reward->canGetReward(), c.available) << c.now.ToString();
    EXPECT_EQ(reward->remainingTime(), c.remaining) << c.now.ToString();
    EXPECT_EQ(reward->remainingTimeInMinute(), c.inMinutes) << c.now.ToString();
  }
  // The cooldown is one day, 2 h, 3 min and 4 s, plus the hour that will have gone by at 11:00.
  // What remains is therefore 1 day 02:03:04, and the day is dropped from the text.
  reward->SetCoolDownInterval((24 + 2) * 3600 + 3 * 60 + 4 + 3600);
  clock->Set(At(11, 0, 0));
  EXPECT_EQ(reward->remainingTime(), "02h03m04s") << "whole days are not shown";
  // The clock stands still here, so it is the reset alone that makes the reward available.
  reward->ResetTime();
  EXPECT_TRUE(reward->canGetReward());
}

TEST_F(TimedRewardTest, RewardsAccrueByWholeCooldownsAndTheRestKeepsCounting) {
  auto reward = Make<TimeBasedRewardSO>("Idle", "m_Key: Idle\nm_InitialValue: '0'\ncoolDownInterval: 60\n");
  reward->GetReward();
  // 150 s hold two whole cooldowns of 60 s. The last time moves on by 120 s to 10:02:00, not to
  // the present, and the other 30 s still count.
  clock->Advance(TimeSpan::FromSeconds(150));
  EXPECT_EQ(reward->GetRewardByAmount(), 2);
  EXPECT_EQ(reward->LastRewardTime(), At(10, 2, 0));
  clock->Advance(TimeSpan::FromSeconds(20));
  EXPECT_EQ(reward->GetRewardByAmount(), 0);
  EXPECT_EQ(reward->LastRewardTime(), At(10, 2, 0)) << "less than one cooldown keeps its rest";

  // Had the call at 09:00 moved the last time back, the return to 10:02:50 would pay 62 rewards
  // for 3770 s. It pays none, since only 50 s have passed since 10:02:00.
  clock->Set(At(9, 0, 0));  // the clock set back
  EXPECT_EQ(reward->GetRewardByAmount(), 0);
  clock->Set(At(10, 2, 50));
  EXPECT_EQ(reward->GetRewardByAmount(), 0) << "setting it back paid nothing and moved nothing";
  reward->SetCoolDownInterval(0);
  clock->Advance(TimeSpan::FromSeconds(600));
  EXPECT_EQ(reward->GetRewardByAmount(), 0) << "a cooldown of 0 divides nothing";
}

TEST_F(TimedRewardTest, AnUnreadableStoredTimeMakesTheRewardAvailable) {
  auto reward = Hourly();
  // Written under the variable's m_Key, not the asset's name. Text that is no number reads as the
  // earliest date, so the cooldown has long passed and the player is not locked out.
  engine::PlayerPrefs::SetString("FreeBox", "yesterday");
  EXPECT_EQ(reward->LastRewardTime(), DateTime::MinValue());
  EXPECT_TRUE(reward->canGetReward());
}

TEST_F(TimedRewardTest, ADailyRewardRunsToTheEndOfItsDayAndPaysOncePerDate) {
  auto daily = Daily();
  EXPECT_TRUE(daily->canGetReward());
  daily->GetReward();
  // From 10:00:00 to 23:59:59 there are 13 h 59 min 59 s, or 50399 s.
  EXPECT_EQ(daily->CoolDownInterval(), 50399);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("DailyCooldown"), 50399) << "the cooldown is kept too";
  // 50399.5 s have passed, more than the cooldown, and still the reward is refused: the date must
  // have changed as well.
  clock->Set(At(23, 59, 59, 500));
  EXPECT_FALSE(daily->canGetReward());
  clock->Set(DateTime(2026, 2, 1, 0, 0, 0, 0, DateTimeKind::Local));
  EXPECT_TRUE(daily->canGetReward());

  // Taken in the day's last second the cooldown is 0, and still nothing more is paid that day.
  clock->Set(DateTime(2026, 2, 1, 23, 59, 59, 200, DateTimeKind::Local));
  daily->GetReward();
  EXPECT_EQ(daily->CoolDownInterval(), 0);
  // Half a second is more than a cooldown of 0, so here the date is the only thing that holds the
  // reward back.
  clock->Set(DateTime(2026, 2, 1, 23, 59, 59, 700, DateTimeKind::Local));
  EXPECT_FALSE(daily->canGetReward());
  clock->Set(DateTime(2026, 2, 2, 0, 0, 0, 100, DateTimeKind::Local));
  EXPECT_TRUE(daily->canGetReward());
}

TEST_F(TimedRewardTest, TheLabelCountsDownOnceASecondOfGameTime) {
  auto reward = Hourly();
  reward->GetReward();
  engine::SceneObject& object = engine::SceneObject::Create("Timer");
  auto& label = object.AddComponent<engine::RichText>();
  // The object is inactive while the updater is added and given its fields, so that it first runs
  // with the label and the reward in place.
  object.SetActive(false);
  auto& updater = object.AddComponent<TimeBasedTextUpdater>();
  updater.preContent = "Free in ";
  updater.timerText = &label;
  updater.timeBasedRewardSO = reward.get();
  clock->Advance(TimeSpan::FromSeconds(10));
  object.SetActive(true);
  EXPECT_EQ(label.text(), "Free in 00h59m50s") << "written at once";
  clock->Advance(TimeSpan::FromSeconds(1));
  // Half a second of frames is too short for a refresh, although the clock has already moved. The
  // next 31 frames complete the second.
  Frames(30);
  EXPECT_EQ(label.text(), "Free in 00h59m50s");
  Frames(31);
  EXPECT_EQ(label.text(), "Free in 00h59m49s");
  // The refresh counts scaled game time, while the text comes from the clock. With a time scale of
  // 0 the clock moves on 5 s and the label stays.
  engine::Time::setTimeScale(0);
  clock->Advance(TimeSpan::FromSeconds(5));
  Frames(120);
  EXPECT_EQ(label.text(), "Free in 00h59m49s") << "paused with the game";
}

TEST_F(TimedRewardTest, TheTakerPaysOncePerAvailabilityAcrossARestartAndAClockSetBack) {
  engine::testing::TempFolder data;
  engine::PlayerPrefs::Use(std::make_unique<engine::SqlitePreferences>(data / "preferences.db"));
  auto reward = Hourly();
  int paid = 0;
  // Builds a taker on an inactive object and subscribes before activating it, so a reward paid in
  // its first frame is counted.
  const auto makeTaker = [&] {
    engine::SceneObject& object = engine::SceneObject::Create("Free Box");
    object.SetActive(false);
    auto& taker = object.AddComponent<UpdateTimeBasedRewardSO>();
    taker.timeBasedRewardSO = reward.get();
    taker.OnGetReward.Subscribe(&object, [&paid] { ++paid; });
    object.SetActive(true);
    return &object;
  };
  engine::SceneObject* taker = makeTaker();
  Frames(2);
  EXPECT_EQ(paid, 1) << "available at first";
  // One minute short of the cooldown, so the frames that follow must not pay again.
  clock->Advance(TimeSpan::FromMinutes(59));
  Frames(5);
  EXPECT_EQ(paid, 1);

  // A restart: the last reward time comes back from the data folder.
  engine::Destroy(taker, true);
  engine::PlayerPrefs::Use(std::make_unique<engine::SqlitePreferences>(data / "preferences.db"));
  taker = makeTaker();
  Frames(5);
  EXPECT_EQ(paid, 1);
  // Two hours before the last reward the elapsed time is negative, which must not pass for a
  // finished cooldown.
  clock->Set(At(8, 0, 0));
  Frames(5);
  EXPECT_EQ(paid, 1) << "a clock set back pays nothing";
  // Three and a half hours after 10:00 three cooldowns have passed, but the taker pays one reward
  // and starts again from now.
  clock->Set(At(13, 30, 0));
  Frames(5);
  EXPECT_EQ(paid, 2) << "one reward for a long absence, not one per missed cooldown";
  engine::PlayerPrefs::Use(nullptr);
}

}  // namespace
