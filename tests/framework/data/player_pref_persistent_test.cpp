/*
 * Checks small accessor objects that read and write one stored player preference each, addressed
 * by key. The accessors keep no value of their own: each read goes to the store and falls back to
 * the default while the entry is absent, so two accessors with one key see each other's writes.
 * Key and default may be fixed values or functions.
 */
#include "framework/data/player_pref_persistent.h"

#include <gtest/gtest.h>

#include "engine/platform/player_prefs.h"
#include "support/world.h"

namespace {

using TarnwickGames::PlayerPrefPersistent;

class PlayerPrefPersistentTest : public testing_support::WorldTest {};

TEST_F(PlayerPrefPersistentTest, ReadsTheDefaultUntilWrittenAndSharesTheEntry) {
  PlayerPrefPersistent::Int level("PLAYER_ACHIEVED_LEVEL", -1);
  EXPECT_EQ(level.Value(), -1);
  // Reading the default must not write it, or a later change of the default would have no effect.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("PLAYER_ACHIEVED_LEVEL"));
  level.SetValue(3);
  EXPECT_EQ(level.Value(), 3);
  EXPECT_EQ(PlayerPrefPersistent::Int("PLAYER_ACHIEVED_LEVEL", -1).Value(), 3);

  PlayerPrefPersistent::Float volume("MUSIC_VOLUME", 0.75);
  // 0.75 and 0.25 are exact in binary, so the float comparisons need no tolerance.
  EXPECT_EQ(volume.Value(), 0.75f);
  volume.SetValue(0.25f);
  EXPECT_EQ(engine::PlayerPrefs::GetFloat("MUSIC_VOLUME"), 0.25f);

  PlayerPrefPersistent::String name("PLAYER_NAME", "Guest");
  EXPECT_EQ(name.Value(), "Guest");
  name.SetValue("Zoë");
  EXPECT_EQ(PlayerPrefPersistent::String("PLAYER_NAME", "Guest").Value(), "Zoë");
}

TEST_F(PlayerPrefPersistentTest, BooleanIsAnIntegerAndAnyNonZeroReadsTrue) {
  PlayerPrefPersistent::Boolean on("SOUND_ON", true);
  // Both objects use the same key with opposite defaults. While the entry is absent they disagree,
  // and once it is written they must agree.
  PlayerPrefPersistent::Boolean off("SOUND_ON", false);
  EXPECT_TRUE(on.Value());  // absent: each object's own default
  EXPECT_FALSE(off.Value());

  engine::PlayerPrefs::SetInt("SOUND_ON", 2);
  EXPECT_TRUE(off.Value());
  off.SetValue(false);
  // The fallback 7 would come back if nothing were stored, so 0 proves that false is written as an
  // entry and not by removing it.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SOUND_ON", 7), 0);
  EXPECT_FALSE(on.Value());
  on.SetValue(true);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SOUND_ON"), 1);

  engine::PlayerPrefs::SetString("SOUND_ON", "yes");  // another entry type reads as absent
  EXPECT_TRUE(on.Value());
}

TEST_F(PlayerPrefPersistentTest, KeyAndDefaultFunctionsAreAskedOnEveryAccess) {
  std::string prefix = "A_";
  int fallback = 10;
  int keyCalls = 0;
  int defaultCalls = 0;
  PlayerPrefPersistent::Int value(
      [&] {
        ++keyCalls;
        return prefix + "COUNT";
      },
      [&] {
        ++defaultCalls;
        return fallback;
      });
  EXPECT_EQ(value.Value(), 10);
  fallback = 11;
  EXPECT_EQ(value.Value(), 11);
  value.SetValue(4);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("A_COUNT"), 4);
  EXPECT_EQ(defaultCalls, 2);  // a write never asks for the default

  prefix = "B_";
  // The new prefix points the same object at B_COUNT, which is absent, so the default answers
  // again. The 4 under A_COUNT is untouched.
  EXPECT_EQ(value.Value(), 11);
  value.SetValue(5);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("A_COUNT"), 4);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("B_COUNT"), 5);
  // Three reads and two writes ask for the key once each.
  EXPECT_EQ(keyCalls, 5);

  // The mixed forms, with a lambda for a Boolean's default (which could also convert to bool).
  PlayerPrefPersistent::Boolean mixed("FLAG", [] { return true; });
  EXPECT_TRUE(mixed.Value());
  PlayerPrefPersistent::String keyed([] { return std::string("NAME"); }, "Guest");
  EXPECT_EQ(keyed.Value(), "Guest");
}

}  // namespace
