// Haptics: presets reach the library by number, the stored switch drives the library's global switch,
// an unsupported device is skipped, and a response rate-limits single plays or repeats them until stop.
#include "ui/feedback/haptic_manager.h"

#include <gtest/gtest.h>

#include "engine/content/yaml.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/platform/haptics.h"
#include "support/name_resolver.h"
#include "support/world.h"
#include "ui/feedback/haptic_response.h"

namespace {

using engine::HapticRequest;
using engine::Haptics;
using Kind = engine::HapticRequest::Kind;

/// A notifier as a future component would be: two parameterless events.
class Notifier : public engine::Component, public IHapticNotifier {
 public:
  // Hands out the same event object that is public below, so a test raises onBegin directly and
  // the response hears it through the interface.
  engine::Event<>& onBeginHaptic() override { return onBegin; }
  engine::Event<>& onStopHaptic() override { return onStop; }
  engine::Event<> onBegin, onStop;
};

// Gives each test a stored switch and helpers that build a manager and a response from YAML
// fields. Tests make the manager first, then the response, let one frame pass and clear the
// recorded requests. From then on Haptics::requests() holds just what the test itself caused.
class HapticManagerTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The notifier exists only in this test, so it is registered under a name of its own before a
    // test adds it to an object.
    engine::TypeRegistry::Component<Notifier>("Tests.Fixtures.HapticNotifier");
    // Starts switched on. A test that wants the manager to begin silenced sets the value to false
    // before calling MakeManager.
    hapticSwitch = MakeAsset<PPrefBoolVariable>("HapticSwitch", "m_Key: Haptics\nm_InitialValue: true");
  }

  template <typename T>
  std::shared_ptr<T> MakeAsset(const std::string& name, const std::string& fields) {
    return testing_support::ReadAsset<T>(m_Resolver, name, fields);
  }

  HapticManager& MakeManager() {
    // The scope stays open until the function returns, so the switch is read into the manager
    // while its creation is still under way. The stored value has reached the library by the time
    // the caller gets the manager.
    engine::InstantiationScope scope;
    auto& manager = engine::SceneObject::Create("HapticManager").AddComponent<HapticManager>();
    engine::ReadFields(manager, engine::ParseYaml("m_IsEnableHaptic: HapticSwitch", "m.yaml"), &m_Resolver);
    return manager;
  }

  /// A response listening to a new notifier; it takes the manager before its first frame.
  HapticResponse& MakeResponse(const std::string& fields) {
    engine::InstantiationScope scope;
    engine::SceneObject& object = engine::SceneObject::Create("Button");
    notifier = &object.AddComponent<Notifier>();
    notifier->setName("Notifier");
    // The notifier must be known to the resolver by name before the fields are read, because
    // m_HapticNotifierMono refers to it as "Notifier".
    m_Resolver.Add(*notifier);
    auto& response = object.AddComponent<HapticResponse>();
    // The notifier line is appended to the caller's text, so that text must consist of top-level
    // YAML fields.
    engine::ReadFields(response, engine::ParseYaml(fields + "\nm_HapticNotifierMono: Notifier", "r.yaml"),
                       &m_Resolver);
    return response;
  }

  // Returns copies in the order of recording, so a result stays usable after the recorder is
  // cleared or gets more requests.
  static std::vector<HapticRequest> Requests(Kind kind) {
    std::vector<HapticRequest> found;
    for (const HapticRequest& request : Haptics::requests())
      if (request.kind == kind) found.push_back(request);
    return found;
  }

  std::shared_ptr<PPrefBoolVariable> hapticSwitch;
  // Points to the notifier of the latest MakeResponse call.
  Notifier* notifier = nullptr;
  testing_support::NameResolver m_Resolver;
};

TEST_F(HapticManagerTest, APresetPlaysByItsNumberAndNonePlaysNothing) {
  HapticManager& manager = MakeManager();
  ASSERT_TRUE(manager.IsHapticsSupported());
  // Drops what creating the manager recorded, such as the initialisation request.
  Haptics::ClearRequests();
  manager.PlayFlashHaptic(HapticTypes::HeavyImpact);
  manager.PlayFlashHaptic(HapticTypes::Selection);
  manager.PlayFlashHaptic(HapticTypes::None);
  manager.PlayFlashHaptic();
  auto presets = Requests(Kind::Preset);
  // Four calls give four requests: None is still passed on, but with the number for no preset and
  // marked as silenced.
  ASSERT_EQ(presets.size(), 4u);
  EXPECT_EQ(presets[0].preset, 6);
  EXPECT_EQ(presets[1].preset, 0);
  EXPECT_EQ(presets[2].preset, engine::kNoHapticPreset);
  EXPECT_TRUE(presets[2].silenced);
  EXPECT_EQ(presets[3].preset, 5) << "medium impact by default";
  // A number that the mapping does not cover, here 12, also ends as no preset.
  EXPECT_EQ(HapticManager::HapticLibraryImpl::MapToLibraryPresetType(static_cast<HapticTypes>(12)),
            engine::kNoHapticPreset);

  // The transient call arrives as an Emphasis request and the continuous one as a Constant
  // request. Amplitude comes first, then frequency, and for the continuous call the duration is
  // third.
  manager.PlayTransientHaptic(0.3f, 0.7f);
  manager.PlayContinuousHaptic(0.4f, 0.6f, 2.0f);
  ASSERT_EQ(Requests(Kind::Emphasis).size(), 1u);
  EXPECT_FLOAT_EQ(Requests(Kind::Emphasis)[0].amplitude, 0.3f);
  EXPECT_FLOAT_EQ(Requests(Kind::Emphasis)[0].frequency, 0.7f);
  ASSERT_EQ(Requests(Kind::Constant).size(), 1u);
  EXPECT_FLOAT_EQ(Requests(Kind::Constant)[0].duration, 2.0f);
}

TEST_F(HapticManagerTest, TheStoredSwitchSilencesEverythingThroughTheLibrary) {
  // Set before the manager exists, so the next check covers the value read at creation and not a
  // later change.
  hapticSwitch->setValue(false);
  HapticManager& manager = MakeManager();
  EXPECT_FALSE(Haptics::isEnabled()) << "applied at creation";
  hapticSwitch->setValue(true);
  // No frame passes between the change and the check, so the manager has to react to the
  // variable's change itself and not in an update.
  EXPECT_TRUE(Haptics::isEnabled());
  hapticSwitch->setValue(false);
  EXPECT_FALSE(Haptics::isEnabled()) << "at once";
  Haptics::ClearRequests();
  manager.PlayFlashHaptic(HapticTypes::Success);
  ASSERT_EQ(Requests(Kind::Preset).size(), 1u) << "the call still reaches the library";
  EXPECT_TRUE(Requests(Kind::Preset)[0].silenced);
}

TEST_F(HapticManagerTest, AnUnsupportedDeviceSkipsEveryCallButInitialisation) {
  // Has to come before the manager is made, so that the manager finds the device unsupported from
  // the start.
  Haptics::SetRecorderSupported(false);
  HapticManager& manager = MakeManager();
  EXPECT_FALSE(manager.IsHapticsSupported());
  EXPECT_EQ(Requests(Kind::Initialize).size(), 1u);
  Haptics::ClearRequests();
  manager.PlayFlashHaptic(HapticTypes::Warning);
  manager.PlayTransientHaptic();
  manager.PlayContinuousHaptic();
  manager.UpdateContinuousHaptic();
  manager.StopAllHaptics();
  manager.SetActiveService(false);
  EXPECT_TRUE(Haptics::requests().empty());
}

// At 60 frames a second the raises fall at 0, 0, 0.1 and about 0.27 s. The first plays, the next
// two lie within 0.25 s of it and are dropped, and the last one plays.
TEST_F(HapticManagerTest, ASingleResponsePlaysAtMostOncePerInterval) {
  MakeManager();
  HapticResponse& response = MakeResponse("m_IsContinuousHaptic: false\nm_HapticUpdateMode: Discrete");
  (void)response;
  Frames(1);
  Haptics::ClearRequests();
  notifier->onBegin.Raise();  // the first always plays
  notifier->onBegin.Raise();
  Frames(6);  // 0.1 s
  notifier->onBegin.Raise();
  EXPECT_EQ(Requests(Kind::Preset).size(), 1u);
  Frames(10);  // past 0.25 s since the first
  notifier->onBegin.Raise();
  EXPECT_EQ(Requests(Kind::Preset).size(), 2u);
  EXPECT_EQ(Requests(Kind::Preset)[1].preset, 5);
}

TEST_F(HapticManagerTest, ADisabledResponseStopsListeningAndListensOnceAgainWhenEnabled) {
  MakeManager();
  HapticResponse& response = MakeResponse("m_IsContinuousHaptic: false\nm_HapticUpdateMode: Discrete");
  Frames(1);
  Haptics::ClearRequests();
  response.setEnabled(false);
  EXPECT_FALSE(notifier->onBeginHaptic().HasListeners());
  EXPECT_FALSE(notifier->onStopHaptic().HasListeners());
  notifier->onBegin.Raise();
  EXPECT_TRUE(Requests(Kind::Preset).empty());
  // Disabling a response that is already disabled and then toggling it must not leave a second
  // subscription. A leftover one would show as a listener count of 2.
  response.setEnabled(false);
  response.setEnabled(true);
  response.setEnabled(false);
  response.setEnabled(true);
  EXPECT_EQ(notifier->onBeginHaptic().ListenerCount(), 1u);
  EXPECT_EQ(notifier->onStopHaptic().ListenerCount(), 1u);
  notifier->onBegin.Raise();
  EXPECT_EQ(Requests(Kind::Preset).size(), 1u);
}

TEST_F(HapticManagerTest, AContinuousResponseRepeatsUntilStopAndRestartsOnBegin) {
  MakeManager();
  // The curve has the value 0.2 at both ends, so the expected amplitude is 0.2 at whatever time
  // the response samples it.
  MakeResponse(
      "m_HapticUpdateMode: Continuous\nm_IsUpdateIntensityAndSharpness: true\n"
      "m_IntensityCurve: {keys: [{time: 0, value: 0.2}, {time: 1, value: 0.2}]}");
  Frames(1);
  Haptics::ClearRequests();
  notifier->onBegin.Raise();
  EXPECT_EQ(Requests(Kind::Constant).size(), 1u) << "the first step plays at once";
  EXPECT_FLOAT_EQ(Requests(Kind::Constant)[0].duration, 0.25f);
  // The interval has to be exceeded. After the play at 0 the next comes at frame 15 or 16,
  // depending on float rounding, and a third fits in only if both intervals take 15 frames; hence
  // 2 or 3 plays.
  Frames(30);  // 0.5 s: a play each time more than 0.25 s has passed
  const size_t plays = Requests(Kind::Constant).size();
  EXPECT_GE(plays, 2u);
  EXPECT_LE(plays, 3u);
  ASSERT_FALSE(Requests(Kind::UpdateConstant).empty());
  EXPECT_FLOAT_EQ(Requests(Kind::UpdateConstant).back().amplitude, 0.2f);

  notifier->onBegin.Raise();  // restarts: stops the running haptic, plays again at once
  EXPECT_EQ(Requests(Kind::Stop).size(), 1u);
  // The count before the second begin is the baseline, so the check holds whether there were 2 or
  // 3 plays.
  EXPECT_EQ(Requests(Kind::Constant).size(), plays + 1);

  notifier->onStop.Raise();
  EXPECT_EQ(Requests(Kind::Stop).size(), 2u);
  // One second is about four intervals, long enough for a repeat that was not stopped to show.
  Frames(60);
  EXPECT_EQ(Requests(Kind::Constant).size(), plays + 1) << "no plays after stop";
  notifier->onStop.Raise();
  EXPECT_EQ(Requests(Kind::Stop).size(), 2u) << "a stop while idle does nothing";
}

}  // namespace
