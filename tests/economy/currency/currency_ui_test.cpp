/*
 * Builds a counter on a label as content would and compares the label's text with the currency's
 * balance less its hidden value. The counter follows both values through the currency's events, so
 * most checks read the label straight after a setter; only the flight and the button press need
 * frames. Balances set before Counter() runs are part of the test, as a new counter draws at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/currency/currency_fixture.h"
#include "economy/currency/currency_ui.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/content/yaml.h"
#include "support/name_resolver.h"

namespace {

class CurrencyUITest : public testing_support::CurrencyTest {
 protected:
  /// A counter of the currency, wired as content wires it, with a buy-more button when asked.
  CurrencyUI& Counter(CurrencyType type, bool withButton = false) {
    // The label and button members point at the counter made last, so Shown() reads that one.
    engine::InstantiationScope scope;
    engine::SceneObject& object = Element("Counter", {20, 880}, {200, 64});
    label = &Element("Amount", {64, 0}, {136, 64}, &object).AddComponent<engine::RichText>();
    label->setText("{value}");
    label->setName("Amount");
    // The fields below refer to the label, the currency and the button by name, so each must be in
    // the resolver before ReadFields looks it up.
    names.Add(*label);
    names.Add(Currency(type));
    std::string fields = "currencyManagerSO: " + Currency(type).name() +
                         "\ncurrencyText: {m_TextType: RichText, m_RichText: Amount}\n";
    if (withButton) {
      button = &Element("Buy", {0, 0}, {64, 64}, &object).AddComponent<engine::Button>();
      button->setName("Buy");
      names.Add(*button);
      fields += "m_BuyMoreBtn: Buy\n";
    }
    auto& counter = object.AddComponent<CurrencyUI>();
    engine::ReadFields(counter, engine::ParseYaml(fields, "counter.yaml"), &names);
    return counter;
  }

  std::string Shown() const { return label->text(); }

  testing_support::NameResolver names;
  engine::RichText* label = nullptr;
  engine::Button* button = nullptr;
};

TEST_F(CurrencyUITest, TheCounterShowsTheShortTextOfTheBalanceLessWhatStillFlies) {
  CurrencySO& coins = Currency(CurrencyType::Standard);
  coins.setValue(12345);
  CurrencyUI& counter = Counter(CurrencyType::Standard);
  // 12345 is cut to two decimals of a thousand; below, 12345 - 2345 = 10000 drops its decimals,
  // and 1234 is written in full with a separator.
  EXPECT_EQ(Shown(), "12.34K");
  coins.SetHiddenValue(2345);
  EXPECT_EQ(Shown(), "10K");
  coins.SetHiddenValue(20000);
  EXPECT_EQ(Shown(), "0");  // never a negative number
  EXPECT_EQ(counter.DisplayedAmount(), 0);
  coins.SetHiddenValue(0);
  coins.setValue(9999.5f);
  // 9999.5 rounds to 10000 before the format is chosen, or it would show as a full number.
  EXPECT_EQ(Shown(), "10K");  // rounded half to even first
  coins.setValue(1234);
  EXPECT_EQ(Shown(), "1,234");
}

TEST_F(CurrencyUITest, DuringAFlightTheCounterShowsTheOldBalanceAndRisesAtEachArrival) {
  CurrencySO& gems = Currency(CurrencyType::Premium);
  gems.setValue(1000);
  Counter(CurrencyType::Premium);
  std::vector<std::string> shown;
  // Ten icons carry 50 each. The first entry comes when all 500 are hidden, 1500 - 500 = 1000, and
  // each arrival then frees 50. Every entry is read after the counter has redrawn for that change.
  gems.OnHiddenValueChange.Subscribe(this, [&] { shown.push_back(Shown()); });
  manager->AcquireWithAnimation(CurrencyType::Premium, 500, ResourceLocation::GemPack, "", source);
  EXPECT_EQ(Shown(), "1,000");
  Frames(100);
  EXPECT_EQ(shown, (std::vector<std::string>{"1,000", "1,050", "1,100", "1,150", "1,200", "1,250", "1,300",
                                             "1,350", "1,400", "1,450", "1,500"}));
}

TEST_F(CurrencyUITest, WithTextUpdatesOffTheLabelIsFrozenAndSwitchingThemOnRedrawsIt) {
  CurrencySO& coins = Currency(CurrencyType::Standard);
  coins.setValue(50);
  CurrencyUI& counter = Counter(CurrencyType::Standard);
  counter.SetIsTextUpdateEnabled(false);
  coins.setValue(80);
  EXPECT_EQ(Shown(), "50");
  // Setting the amount directly still draws while updates are off, and it clamps -4 to 0 as
  // balances are clamped.
  counter.SetDisplayedAmount(-4);  // another animation drives the label
  EXPECT_EQ(Shown(), "0");
  counter.SetIsTextUpdateEnabled(true);
  EXPECT_EQ(Shown(), "80");

  counter.sceneObject().SetActive(false);  // a disabled counter no longer follows
  coins.setValue(90);
  EXPECT_EQ(Shown(), "80");
  // Enabling redraws at once, which picks up the 90 set while the counter was inactive.
  counter.sceneObject().SetActive(true);
  EXPECT_EQ(Shown(), "90");
}

TEST_F(CurrencyUITest, TheBuyMoreButtonRaisesTheEventWithItsCurrency) {
  CurrencyUI& plain = Counter(CurrencyType::Standard);
  std::vector<CurrencyType> asked;
  plain.OnBuyMoreCurrencyBtnClicked.Subscribe(this, [&](CurrencyType type) { asked.push_back(type); });
  EXPECT_EQ(Shown(), "0");  // a counter without a button works

  CurrencyUI& gems = Counter(CurrencyType::Premium, true);
  gems.OnBuyMoreCurrencyBtnClicked.Subscribe(this, [&](CurrencyType type) { asked.push_back(type); });
  Frames(1);
  button->Press();
  // Both counters write to the same list, so this also proves that the plain one stayed silent.
  EXPECT_EQ(asked, std::vector<CurrencyType>{CurrencyType::Premium});
}

}  // namespace
