/*
 * Checks variable assets whose value lives in the player preferences under an authored key. A read
 * goes to the store and falls back to the initial value; a write stores first and then notifies
 * listeners with the old and the new value if they differ. The fixture builds each variable from
 * YAML and replaces the system clock with a manual one, so dates can be compared exactly. The last
 * test covers the component that uses such a date to count days since the first run.
 */
#include "framework/data/pref_variables.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/content/yaml.h"
#include "engine/core/scene_object.h"
#include "engine/platform/clock_access.h"
#include "engine/platform/player_prefs.h"
#include "framework/data/date_time_utils.h"
#include "support/name_resolver.h"
#include "support/world.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::PlayerPrefs;
using engine::TimeSpan;

class PrefVariablesTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Time now moves only when a test calls Advance. Two reads of the current time without an
    // Advance between them are therefore equal.
    engine::SystemTime::Use(m_Clock);
  }

  template <typename T>
  std::shared_ptr<T> Make(const std::string& name, const std::string& fields) {
    auto variable = engine::Assets::Make<T>();
    // The name has to be set before the variable goes to the resolver, which files it under the
    // name it has at that moment.
    variable->setName(name);
    engine::ReadFields(*variable, engine::ParseYaml(fields, name + ".yaml"));
    m_Resolver.Add(*variable);
    return variable;
  }

  /// Records every notification of a variable as (old, new).
  template <typename V>
  auto Record(V& variable) {
    using T = typename V::ValueType;
    // The list is shared between the listener and the caller, so the listener can still write to
    // it after the caller's pointer is gone.
    auto seen = std::make_shared<std::vector<std::pair<T, T>>>();
    // Subscribing with the fixture as target lets a test drop its listeners in one call with
    // UnsubscribeTarget(this).
    variable.onValueChanged.Subscribe(this, [seen](Kestrune::Events::ValueDataChanged<T> change) {
      seen->emplace_back(change.oldValue, change.newValue);
    });
    return seen;
  }

  std::shared_ptr<engine::ManualClock> m_Clock =
      std::make_shared<engine::ManualClock>(DateTime(2026, 1, 31, 10, 0, 0, 0, DateTimeKind::Local));
  testing_support::NameResolver m_Resolver;
};

TEST_F(PrefVariablesTest, AWriteStoresFirstAndNotifiesOnlyWhenTheStoredValueChanges) {
  auto level = Make<PPrefIntVariable>("level", "m_Key: LEVEL\nm_InitialValue: 5");
  auto seen = Record(*level);
  int readInListener = 0;
  // Reading the variable inside the notification has to give the new value. It would give 5
  // instead of 6 if listeners were told before the store was written.
  level->onValueChanged.Subscribe(
      this, [&](Kestrune::Events::ValueDataChanged<int32_t>) { readInListener = level->value(); });
  EXPECT_EQ(level->value(), 5);
  EXPECT_FALSE(level->hasKey());
  EXPECT_EQ(level->key(), "LEVEL");

  // Writing the value that is already read as the default still creates the entry, but nobody is
  // notified, since 5 stays 5.
  level->setValue(5);
  EXPECT_TRUE(level->hasKey());
  EXPECT_EQ(PlayerPrefs::GetInt("LEVEL"), 5);
  EXPECT_TRUE(seen->empty());
  level->setValue(6);
  EXPECT_EQ(*seen, (std::vector<std::pair<int32_t, int32_t>>{{5, 6}}));
  EXPECT_EQ(readInListener, 6);

  PlayerPrefs::SetInt("LEVEL", 9);  // another writer of the same entry: read, never cached
  EXPECT_EQ(level->value(), 9);
  EXPECT_EQ(static_cast<int32_t>(*level), 9);
  // The old value in the notification is read from the store at the time of the write. It is 9
  // from the direct SetInt, not the 6 this variable wrote last.
  level->setValue(10);
  EXPECT_EQ(seen->back(), std::make_pair(9, 10));
}

TEST_F(PrefVariablesTest, OnlyAStoredOneIsTrue) {
  auto sound = Make<PPrefBoolVariable>("sound", "m_Key: SOUND\nm_InitialValue: true");
  EXPECT_TRUE(sound->value());
  auto seen = Record(*sound);
  // A stored 2 reads as false here, while PlayerPrefPersistent::Boolean reads any non-zero number
  // as true. The two disagree on such an entry.
  PlayerPrefs::SetInt("SOUND", 2);
  EXPECT_FALSE(sound->value());
  sound->setValue(true);
  EXPECT_EQ(PlayerPrefs::GetInt("SOUND"), 1);
  sound->setValue(false);
  EXPECT_EQ(PlayerPrefs::GetInt("SOUND"), 0);
  // The first change starts from false, because the 2 in the store counted as false when true was
  // written.
  EXPECT_EQ(*seen, (std::vector<std::pair<bool, bool>>{{false, true}, {true, false}}));
}

TEST_F(PrefVariablesTest, ClearGoesBackToTheInitialValueSilently) {
  auto volume = Make<PPrefFloatVariable>("volume", "m_Key: VOLUME\nm_InitialValue: 0.75");
  auto name = Make<PPrefStringVariable>("name", "m_Key: NAME\nm_InitialValue: Guest");
  volume->setValue(0.25f);
  name->setValue("Zoë");
  EXPECT_EQ(PlayerPrefs::GetFloat("VOLUME"), 0.25f);
  EXPECT_EQ(PlayerPrefs::GetString("NAME"), "Zoë");

  // Recording starts after the writes, so the lists stay empty only if Clear itself notifies
  // nobody, even though both values change.
  auto volumeSeen = Record(*volume);
  auto nameSeen = Record(*name);
  volume->Clear();
  name->Clear();
  EXPECT_EQ(volume->value(), 0.75f);
  EXPECT_EQ(name->value(), "Guest");
  EXPECT_FALSE(volume->hasKey());
  EXPECT_FALSE(name->hasKey());
  EXPECT_TRUE(volumeSeen->empty());
  EXPECT_TRUE(nameSeen->empty());
}

TEST_F(PrefVariablesTest, ADateIsStoredAsItsTicksAndReadBackWithoutItsKind) {
  auto epoch = Make<PPrefDatetimeVariable>("epoch", "m_Key: EPOCH\nm_InitialValueInSeconds: '0'");
  EXPECT_EQ(epoch->value().Ticks(), DateTime::UnixEpochTicks);
  EXPECT_EQ(epoch->value().Kind(), DateTimeKind::Unspecified);
  // The initial value counts seconds from the Unix epoch. 86400 seconds are one day, which gives 2
  // January 1970.
  auto dayLater = Make<PPrefDatetimeVariable>("day", "m_Key: DAY\nm_InitialValueInSeconds: '86400'");
  EXPECT_EQ(dayLater->value(), DateTime(1970, 1, 2));

  // Empty or not a number: the current local time, asked afresh on every read.
  for (const char* seconds : {"''", "soon"}) {
    auto now =
        Make<PPrefDatetimeVariable>("now", std::string("m_Key: NOW\nm_InitialValueInSeconds: ") + seconds);
    const DateTime first = now->value();
    EXPECT_EQ(first, engine::SystemTime::Now());
    // A start time remembered from the first read would give a difference of zero here.
    m_Clock->Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(now->value() - first, TimeSpan::FromSeconds(1));
  }

  auto seen = Record(*epoch);
  const DateTime local = engine::SystemTime::Now();
  epoch->setValue(local);
  EXPECT_EQ(PlayerPrefs::GetString("EPOCH"), std::to_string(local.Ticks()));
  // Only the ticks are stored, so the time reads back unchanged but no longer says that it was
  // local.
  EXPECT_EQ(epoch->value().Ticks(), local.Ticks());
  EXPECT_EQ(epoch->value().Kind(), DateTimeKind::Unspecified);
  epoch->setValue(DateTime::SpecifyKind(local, DateTimeKind::Utc));  // same ticks, another kind
  // The second write carries the same ticks and only another kind, which does not count as a
  // change. One notification remains, the one from the epoch to the local time.
  ASSERT_EQ(seen->size(), 1u);
  EXPECT_EQ(seen->front().first.Ticks(), DateTime::UnixEpochTicks);
}

TEST_F(PrefVariablesTest, AnUnreadableDateFailsToReadButCanBeOverwritten) {
  auto reward = Make<PPrefDatetimeVariable>("reward", "m_Key: LAST_REWARD\nm_InitialValueInSeconds: '0'");
  // These entries fail for different reasons: text, a sign, a number of twenty digits that fits no
  // 64-bit integer, a tick count out of range. Each must fail on reading and still allow a write.
  for (const char* stored : {"yesterday", "-5", "99999999999999999999", "3155378976000000000", "+-1", ""}) {
    SCOPED_TRACE(stored);
    PlayerPrefs::SetString("LAST_REWARD", stored);
    EXPECT_ANY_THROW(reward->value());
    auto seen = Record(*reward);
    // A write has to read the old value for its notification. It must not pass on the failure of
    // that read, or a damaged entry could never be replaced.
    reward->setValue(DateTime(2026, 1, 31));
    EXPECT_EQ(reward->value(), DateTime(2026, 1, 31));
    ASSERT_EQ(seen->size(), 1u);
    EXPECT_EQ(seen->front().first, DateTime::UnixEpoch()) << "the old value is taken as the default";
    // Removes this round's listener, so that the next entry is watched by its own recorder alone.
    reward->onValueChanged.UnsubscribeTarget(this);
  }
  // Surrounding spaces and a single plus sign are accepted, unlike the "+-1" above.
  PlayerPrefs::SetString("LAST_REWARD", " +638739936000000000 ");
  EXPECT_EQ(reward->value(), DateTime(638739936000000000));
}

TEST_F(PrefVariablesTest, DaysSinceInstalledCountsWholeDaysFromTheFirstRun) {
  // With no component created yet there is no installation date, and the count runs from the
  // default DateTime().
  EXPECT_EQ(DateTimeUtils::DaysSinceInstalled(), (engine::SystemTime::Now() - DateTime()).Days());

  auto installed = Make<PPrefDatetimeVariable>("installed", "m_Key: APP_INSTALLED");
  const auto create = [&] {
    engine::SceneObject& object = engine::SceneObject::Create("Dates");
    // The scope is opened before the component is added and lasts until its fields are read. The
    // reference "installed" is looked up by name through m_Resolver, so the variable has to be
    // made before create is called.
    engine::InstantiationScope scope;
    engine::ReadFields(object.AddComponent<DateTimeUtils>(),
                       engine::ParseYaml("pprefAppInstalledTime: installed", "dates.yaml"), &m_Resolver);
  };
  create();
  // Creating the component on a first run writes the current time under the variable's key.
  EXPECT_EQ(PlayerPrefs::GetString("APP_INSTALLED"), std::to_string(engine::SystemTime::Now().Ticks()));
  EXPECT_EQ(DateTimeUtils::DaysSinceInstalled(), 0);
  // 36 hours are one and a half days, and only the whole day counts.
  m_Clock->Advance(TimeSpan::FromHours(36));
  EXPECT_EQ(DateTimeUtils::DaysSinceInstalled(), 1);

  // A later run finds the stored first run and keeps it.
  const std::string stored = PlayerPrefs::GetString("APP_INSTALLED");
  // Reset stands for the end of the run, while the stored entry stays. Creating the component
  // again must find that entry and not write the new time over it.
  DateTimeUtils::Reset();
  m_Clock->Advance(TimeSpan::FromDays(2));
  create();
  EXPECT_EQ(PlayerPrefs::GetString("APP_INSTALLED"), stored);
  // 36 hours and two days make 84 hours since the first run, which is 3.5 days and counts as 3.
  EXPECT_EQ(DateTimeUtils::DaysSinceInstalled(), 3);
}

}  // namespace
