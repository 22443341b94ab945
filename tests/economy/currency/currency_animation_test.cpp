#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "economy/currency/currency_fixture.h"
#include "engine/core/object.h"

namespace {

class CurrencyAnimationTest : public testing_support::CurrencyTest {
 protected:
  /// What a counter would show, each time the hidden value changes.
  void Follow(CurrencySO& currency) {
    currency.OnHiddenValueChange.Subscribe(this,
                                           [this, &currency] { shown.push_back(currency.ShowingValue()); });
  }
  std::vector<float> shown;
};

TEST_F(CurrencyAnimationTest, AnAnimatedAcquireCreditsAtOnceWhileTheCounterRisesIconByIcon) {
  CurrencySO& coins = Currency(CurrencyType::Standard);
  coins.AcquireWithoutLogEvent(1000);
  Follow(coins);
  std::vector<float> shownAtCallback;
  manager->AcquireWithAnimation(CurrencyType::Standard, 500, ResourceLocation::PvP, "", source,
                                [&] { shownAtCallback = shown; });
  EXPECT_EQ(coins.value(), 1500);
  EXPECT_EQ(coins.ShowingValue(), 1000);
  EXPECT_EQ(Active("Icon").size(), 10u);  // all shown at once at the source

  Frames(60);  // the last of ten icons arrives within 1.6 s
  EXPECT_LT(coins.ShowingValue(), 1500);
  Frames(40);
  std::vector<float> expected{1000};
  for (int i = 1; i <= 10; ++i) expected.push_back(1000 + 50.0f * i);
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(shownAtCallback, expected);  // after the last counter step
  EXPECT_EQ(coins.ShowingValue(), 1500);
  EXPECT_TRUE(Active("Icon").empty());
  EXPECT_EQ(Children("Marker"), 1);  // only the authored one: both of the flight's markers went
}

TEST_F(CurrencyAnimationTest, IconCountsRoundHalfToEvenAndAPositiveAmountFliesAtLeastOneIcon) {
  struct Case {
    float amount;
    int icons;
  };
  // The curves give one icon per 50.
  for (Case c : {Case{125, 2}, Case{175, 4}, Case{10, 1}, Case{0, 0}, Case{-25, 0}}) {
    SCOPED_TRACE(c.amount);
    EXPECT_EQ(manager->CreateEmission(CurrencyType::Premium, c.amount, source, source)->amount(), c.icons);
  }
}

TEST_F(CurrencyAnimationTest, TwoOverlappingFlightsHoldBackTheirSumAndEndAtTheBalance) {
  CurrencySO& gems = Currency(CurrencyType::Premium);
  int callbacks = 0;
  manager->AcquireWithAnimation(CurrencyType::Premium, 100, ResourceLocation::GemPack, "", source,
                                [&] { ++callbacks; });
  Frames(20);
  manager->AcquireWithAnimation(CurrencyType::Premium, 60, ResourceLocation::GemPack, "", source,
                                [&] { ++callbacks; });
  EXPECT_EQ(gems.value(), 160);
  EXPECT_EQ(gems.ShowingValue(), 0);  // no icon arrives within its first second
  Frames(120);
  EXPECT_EQ(callbacks, 2);
  EXPECT_NEAR(gems.HiddenValue(), 0, 1e-4);
  EXPECT_NEAR(gems.ShowingValue(), 160, 1e-4);
}

TEST_F(CurrencyAnimationTest, AFlightCutShortByItsScenesEndGivesTheCountersTheTrueBalance) {
  CurrencySO& coins = Currency(CurrencyType::Standard);
  coins.AcquireWithoutLogEvent(200);
  manager->AcquireWithAnimation(CurrencyType::Standard, 500, ResourceLocation::PvP, "", source);
  Frames(70);  // some of the ten icons have arrived, the rest are on their way
  ASSERT_GT(coins.ShowingValue(), 200);
  ASSERT_LT(coins.ShowingValue(), 700);

  // The screen goes, its bar and its flying icons with it, as when the player leaves the scene.
  engine::Destroy(&emitter->sceneObject());
  Frames(2);
  EXPECT_EQ(coins.value(), 700) << "credited once, neither lost nor doubled";
  EXPECT_NEAR(coins.HiddenValue(), 0, 1e-3);
  EXPECT_NEAR(coins.ShowingValue(), 700, 1e-3);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(CurrencyAnimationTest, NothingFliesWithoutACurrencyBarOrForABadAmountAndTheCallbackRunsAtOnce) {
  CurrencySO& medals = Currency(CurrencyType::Medal);
  int callbacks = 0;
  for (float amount :
       {0.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    manager->PlayAcquireAnimation(CurrencyType::Medal, amount, source, [&] { ++callbacks; });
  }
  EXPECT_EQ(callbacks, 3);
  EXPECT_EQ(medals.HiddenValue(), 0);

  engine::Destroy(&bar->sceneObject(), true);
  manager->AcquireWithAnimation(CurrencyType::Medal, 30, ResourceLocation::PvP, "", source,
                                [&] { ++callbacks; });
  EXPECT_EQ(callbacks, 4);
  EXPECT_EQ(medals.ShowingValue(), 30);
  EXPECT_TRUE(Active("Icon").empty());
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
