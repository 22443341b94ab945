// Haptics without a rumble device: the recorder keeps what was asked, the switch silences it, presets
// play their pattern on the motors and end, and a constant pattern follows its level and frequency.
#include <gtest/gtest.h>

#include "engine/platform/haptics.h"
#include "support/world.h"

namespace {

using namespace engine;
using Kind = HapticRequest::Kind;

// Haptics is reached through static calls, so its state is shared. The fixture sets up the world
// first and then initialises the device before each test.
class HapticsTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Haptics::Initialize();
  }
  // Calling back() on an empty list is undefined, so this is for use after at least one request
  // has been made.
  const HapticRequest& Last() { return Haptics::requests().back(); }
};

TEST_F(HapticsTest, APresetVibratesForItsPatternAndNoneOrAnUnknownNumberPlaysNothing) {
  EXPECT_TRUE(Haptics::IsSupported());
  Haptics::PlayPreset(6);  // HeavyImpact
  EXPECT_EQ(Last().kind, Kind::Preset);
  EXPECT_EQ(Last().preset, 6);
  EXPECT_FALSE(Last().silenced);
  EXPECT_GT(Haptics::lowMotor(), 0.5f) << "a heavy impact drives the heavy motor";
  Frames(6);
  EXPECT_EQ(Haptics::lowMotor(), 0);
  EXPECT_EQ(Haptics::highMotor(), 0);

  // The three numbers are the explicit "none", the first number past the valid presets, and a
  // negative one. Each is still recorded, but marked as silenced and without moving a motor.
  for (int preset : {kNoHapticPreset, kHapticPresetCount, -7}) {
    Haptics::PlayPreset(preset);
    EXPECT_TRUE(Last().silenced) << preset;
    EXPECT_EQ(Haptics::lowMotor(), 0) << preset;
  }
}

TEST_F(HapticsTest, TheSwitchOffStopsWhatPlaysAndSilencesWhatIsAskedLater) {
  // The pattern is asked to last 2 s, so when the motor reads zero a few lines later the switch
  // has stopped it and not its duration.
  Haptics::PlayConstant(1, 0.5f, 2);
  EXPECT_GT(Haptics::highMotor(), 0);
  Haptics::SetEnabled(false);
  EXPECT_FALSE(Haptics::isEnabled());
  EXPECT_EQ(Haptics::highMotor(), 0);
  Haptics::PlayPreset(5);
  EXPECT_EQ(Last().preset, 5) << "the request still reaches the library";
  EXPECT_TRUE(Last().silenced);
  EXPECT_EQ(Haptics::lowMotor(), 0);
  Haptics::SetEnabled(true);
  Haptics::PlayEmphasis(0.8f, 1);
  EXPECT_FALSE(Last().silenced);
  // At frequency 1 the whole strength of 0.8 goes to the high motor.
  EXPECT_FLOAT_EQ(Haptics::highMotor(), 0.8f);
}

TEST_F(HapticsTest, AConstantPatternFollowsItsLevelAndFrequencyUntilItsDurationEnds) {
  Haptics::PlayConstant(0.8f, 0.25f, 0.5f);
  // The values fit a split in which each motor gets the level times twice its share of the
  // frequency, capped at one. At level 0.8 and frequency 0.25 the low motor has min(1, 1.5) and
  // gives 0.8, and the high motor has 0.5 and gives 0.4.
  EXPECT_FLOAT_EQ(Haptics::lowMotor(), 0.8f);
  EXPECT_FLOAT_EQ(Haptics::highMotor(), 0.4f);
  // The level is a factor on the starting one (0.8 x 0.5 = 0.4), while the frequency is an offset
  // (0.25 + 0.5 = 0.75). The low motor then gets 0.4 x 0.5 = 0.2 and the high motor the full 0.4.
  Haptics::UpdateConstant(0.5f, 0.5f);  // level 0.4, frequency 0.75
  EXPECT_FLOAT_EQ(Haptics::lowMotor(), 0.2f);
  EXPECT_FLOAT_EQ(Haptics::highMotor(), 0.4f);
  EXPECT_EQ(Last().kind, Kind::UpdateConstant);
  // Twenty frames must stay under half a second and thirty-two must pass it, so these counts
  // depend on a frame lasting roughly between 1/64 s and 1/40 s.
  Frames(20);
  EXPECT_GT(Haptics::highMotor(), 0);
  Frames(12);
  EXPECT_EQ(Haptics::highMotor(), 0) << "half a second is over";
  // Frequency 0 drives the low motor, so that is the one to read after Stop.
  Haptics::PlayConstant(1, 0, 5);
  Haptics::Stop();
  EXPECT_EQ(Haptics::lowMotor(), 0);
}

TEST_F(HapticsTest, AReleasedDevicePlaysNothingUntilInitialisedAgain) {
  Haptics::Release();
  Haptics::PlayPreset(4);
  EXPECT_TRUE(Last().silenced);
  EXPECT_EQ(Haptics::lowMotor(), 0);
  Haptics::Initialize();
  Haptics::PlayPreset(4);
  EXPECT_FALSE(Last().silenced);
  // The sum is tested because either motor may carry this preset.
  EXPECT_GT(Haptics::lowMotor() + Haptics::highMotor(), 0);

  Haptics::SetRecorderSupported(false);
  EXPECT_FALSE(Haptics::IsSupported());
  // Requests are recorded even with support switched off. Ten more than the cap are made, so the
  // list must drop entries to stay at kMaxRecorded.
  for (int i = 0; i < int(Haptics::kMaxRecorded) + 10; ++i) Haptics::Stop();
  EXPECT_EQ(Haptics::requests().size(), Haptics::kMaxRecorded) << "the recorder keeps only the latest";
}

}  // namespace
