/*
 * Flies icons of each currency to a point and records, at each change of the currency's hidden
 * value, how many effects and buzzes have gone out so far. Effects are counted from the log,
 * because the manager has no clips and logs each one it can't find; buzzes are counted from the
 * engine's request list. Both lists grow as the test runs, so they are emptied before each
 * currency.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/currency/currency_wallet.h"
#include "engine/content/yaml.h"
#include "engine/platform/haptics.h"
#include "ui/audio/sound_fixture.h"
#include "ui/feedback/haptic_manager.h"

namespace {

class CurrencyFeedbackTest : public testing_support::SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    MakeManager();  // with no clips: each effect played is logged as not found
    Asset<PPrefBoolVariable>("HapticSwitch", "m_Key: Haptics\nm_InitialValue: true");
    {
      engine::InstantiationScope scope;
      auto& haptics = engine::SceneObject::Create("HapticManager").AddComponent<HapticManager>();
      engine::ReadFields(haptics, engine::ParseYaml("m_IsEnableHaptic: HapticSwitch", "haptics.yaml"),
                         &m_Resolver);
    }
    money = std::make_unique<testing_support::CurrencyWallet>();
  }

  // The whole message must match, so a change to the manager's wording turns this count into 0.
  int Played(const std::string& sound) const {
    int count = 0;
    for (const auto& entry : log) count += entry.message == "GeneralSFX." + sound + " not found";
    return count;
  }
  static int HeavyImpacts() {
    int count = 0;
    for (const engine::HapticRequest& request : engine::Haptics::requests())
      count += request.kind == engine::HapticRequest::Kind::Preset && request.preset == 6;
    return count;
  }

  std::unique_ptr<testing_support::CurrencyWallet> money;
};

TEST_F(CurrencyFeedbackTest,
       MoneyAndGemsSoundAndBuzzAtEachArrivalBeforeTheCounterStepsAndMedalsArriveSilently) {
  struct Case {
    CurrencyType type;
    std::string sound;
    int perIcon;
  };
  for (const Case& c :
       {Case{CurrencyType::Standard, "UIFillUpStandardCurrency", 1},
        Case{CurrencyType::Premium, "UIFillUpPremiumCurrency", 1}, Case{CurrencyType::Medal, "", 0}}) {
    SCOPED_TRACE(c.sound);
    log.clear();
    engine::Haptics::ClearRequests();
    CurrencySO& currency = money->Currency(c.type);
    std::vector<int> feedbackAtStep;  // sounds and buzzes so far, at each change of the counter
    currency.OnHiddenValueChange.Subscribe(this, [&] {
      feedbackAtStep.push_back(Played("UIFillUpStandardCurrency") + Played("UIFillUpPremiumCurrency"));
      feedbackAtStep.push_back(HeavyImpacts());
    });
    money->manager->PlayAcquireAnimation(c.type, 150, {0, 0, 0}, {300, 900, 0});  // three icons
    Frames(120);
    std::vector<int> expected;
    // The hidden value changes once before the first icon lands and then at each of the three
    // arrivals, and each change records a pair. With perIcon 1 that is 0,0,1,1,2,2,3,3, with
    // perIcon 0 it is eight zeros. An effect played after its step would leave that pair one
    // short.
    for (int step = 0; step <= 3; ++step) expected.insert(expected.end(), 2, step * c.perIcon);
    EXPECT_EQ(feedbackAtStep, expected);
    if (!c.sound.empty()) {
      EXPECT_EQ(Played(c.sound), 3);
    }
  }
}

}  // namespace
