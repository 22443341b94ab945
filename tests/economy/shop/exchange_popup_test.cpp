// The currency exchange popup, opened through the bus and tapped through the pointer: its price in gems
// rounds up, an exchange pays once, shows without a payload are ignored, and a shop whose money is short
// opens it for the missing money.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/screens/shop_glue.h"
#include "economy/shop/currency_exchange_popup_ui.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/text.h"
#include "framework/events/game_event_handler.h"
#include "shop_fixture.h"
#include "ui/visibility/canvas_group_visibility.h"

namespace {

using Kestrune::Events::GameEventHandler;
using Kestrune::Events::ObjectArray;
using Answer = std::function<void(bool)>;

// Drives a currency exchange popup from the event that opens it to the wallet balances after a
// tap. SetUp authors a money pack, derives the exchange ratio from it and hands that to a popup
// built element by element. Open sends the event with an amount and, if wanted, a callback whose
// results collect in answers. Tests then read the labels, tap the exchange button and compare
// balances. The last test lets a shop's buy button raise the event instead of Open.
class ExchangePopupTest : public testing_support::ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    // The pack sells 1000 Standard for 10 Premium, which makes one unit cost 10 / 1000 = 0.01
    // gems. It must exist before the ratio below, whose field refers to it by name.
    Product("MoneyPack", 10,
            "currencyItems: {m_Keys: [Standard], m_Values: [{value: 1000, originalValue: 1000}]}\n",
            "Premium");
    ratio = Make<ShopProductExchangeRatioVariable>("Ratio", "m_StandardPackProduct: MoneyPack\n");
    MakePopup(ratio.get());
  }

  /// A popup over the whole screen that fades through its canvas group, with its two labels and button.
  void MakePopup(VariableReference<float>* exchangeRatio) {
    engine::SceneObject& object = Element("Exchange", {0, 0}, {540, 960});
    // Kept inactive until the references and label templates are set, so the popup is not created
    // half wired; the last line of this method activates it.
    object.SetActive(false);
    group = &object.AddComponent<engine::CanvasGroup>();
    auto& fade = object.AddComponent<TarnwickGames::CanvasGroupVisibility>();
    fade.CanvasGroup = group;
    popup = &object.AddComponent<CurrencyExchangePopupUI>();
    popup->visibilityControllers = {&object};
    popup->m_ExchangeRatio = exchangeRatio;
    popup->m_ResourceLocationProvider = ResourceLocationProvider(ResourceLocation::MoneyPack, "exchange");
    auto& money = Element("Money", {100, 600}, {300, 60}, &object).AddComponent<engine::Text>();
    // The "{value}" placeholder is what the popup fills in. It has to be in the text before
    // activation, and it stays visible until a valid show arrives.
    money.setText("{value}");
    auto& gems = Element("Gems", {100, 500}, {300, 60}, &object).AddComponent<engine::Text>();
    gems.setText("for {value} gems");
    popup->m_AmountOfStandardCurrencyText =
        Kestrune::GUI::TextAdapter(Kestrune::GUI::TextAdapter::TextType::BuildIn, &money);
    popup->m_AmountOfPremiumCurrencyText =
        Kestrune::GUI::TextAdapter(Kestrune::GUI::TextAdapter::TextType::BuildIn, &gems);
    engine::SceneObject& buttonObject = Element("Exchange Button", {170, 300}, {200, 80}, &object);
    auto& image = buttonObject.AddComponent<engine::Image>();
    exchange = &buttonObject.AddComponent<engine::Button>();
    exchange->setTargetGraphic(&image);
    popup->m_ExchangeButton = exchange;
    moneyText = &money;
    gemsText = &gems;
    object.SetActive(true);
  }

  void Open(float wanted, bool withAnswer = true) {
    // std::any gives back only the exact type it holds. The float parameter turns a call such as
    // Open(2345) into a float, and the lambda below is wrapped in Answer for the same reason.
    ObjectArray payload{std::any(wanted)};
    if (withAnswer) payload.emplace_back(Answer([this](bool ok) { answers.push_back(ok); }));
    GameEventHandler::Invoke(CurrencyExchangePopupEventCode::OnShowExchangeCurrencyPopupUI, payload);
  }
  // Interactability stands for being open: it is already off one frame after the exchange tap,
  // while the fade itself takes longer.
  bool Shown() const { return group->interactable(); }

  std::shared_ptr<ShopProductExchangeRatioVariable> ratio;
  CurrencyExchangePopupUI* popup = nullptr;
  engine::CanvasGroup* group = nullptr;
  engine::Button* exchange = nullptr;
  engine::Text* moneyText = nullptr;
  engine::Text* gemsText = nullptr;
  // One entry per callback call, so the length shows how often the popup answered as well as what
  // it said.
  std::vector<bool> answers;
};

TEST_F(ExchangePopupTest, GemsBuyExactlyTheMissingMoneyWhenThereAreEnough) {
  EXPECT_FLOAT_EQ(ratio->value(), 0.01f);
  struct Case {
    float gems;
    bool answer;
    float gemsAfter;
    float moneyAfter;
  };
  // 2345 units cost 23.45 gems, rounded up to 24. With 30 gems 6 remain, with exactly 24 none
  // remain, and with 23 the exchange is refused and both balances stay as they were. Balances and
  // answers are reset in each round because the popup and wallet are shared.
  for (const Case& c : {Case{30, true, 6, 2345}, Case{24, true, 0, 2345}, Case{23, false, 23, 0}}) {
    wallet->SetBalance(CurrencyType::Premium, c.gems);
    wallet->SetBalance(CurrencyType::Standard, 0);
    answers.clear();
    Open(2345);
    EXPECT_EQ(moneyText->text(), "2,345");
    EXPECT_EQ(gemsText->text(), "for 24 gems") << "rounded up";
    EXPECT_TRUE(Shown());
    TapElement(*exchange, 2);  // a second tap in the same frame pays nothing
    EXPECT_EQ(answers, std::vector<bool>{c.answer}) << c.gems << " gems";
    EXPECT_EQ(Balance(CurrencyType::Premium), c.gemsAfter) << c.gems << " gems";
    EXPECT_EQ(Balance(CurrencyType::Standard), c.moneyAfter) << c.gems << " gems";
    EXPECT_FALSE(Shown()) << "closed either way";
  }
  // 2300 * 0.01 is exactly 23 on paper, but 0.01 has no exact float form. Rounding up must not
  // turn a tiny excess into a 24th gem.
  EXPECT_EQ(popup->CalcRequiredAmountOfPremiumCurrency(2300), 23) << "an exact price stays";
}

TEST_F(ExchangePopupTest, AShowWithoutPayloadIsIgnoredAndAnAmountAloneAnswersNobody) {
  wallet->SetBalance(CurrencyType::Premium, 100);
  const ObjectArray none;
  GameEventHandler::Invoke(CurrencyExchangePopupEventCode::OnShowExchangeCurrencyPopupUI, none);
  EXPECT_FALSE(Shown());
  // The untouched template shows that the empty show was dropped before any label was written.
  EXPECT_EQ(moneyText->text(), "{value}");
  // No callback is sent, yet the exchange must still go through: 500 units for 5 gems, leaving 95.
  Open(500, false);
  TapElement(*exchange);
  EXPECT_EQ(Balance(CurrencyType::Standard), 500);
  EXPECT_EQ(Balance(CurrencyType::Premium), 95);
  // Reports each logged error as its own failure, with the message, so a missing payload or
  // callback has to be handled without logging one.
  for (const auto& error : Errors()) ADD_FAILURE() << error.message;
}

TEST_F(ExchangePopupTest, WithoutAMoneyPackOneGemBuysOneUnit) {
  // With no pack to derive a price from, the ratio falls back to 1.
  auto plain = Make<ShopProductExchangeRatioVariable>("Plain", "{}");
  EXPECT_EQ(plain->value(), 1);
  plain->setValue(7);
  EXPECT_EQ(plain->value(), 1) << "writing does nothing";
}

TEST_F(ExchangePopupTest, AShopShortOfMoneyOpensThePopupForWhatIsMissing) {
  // This component links the shop to the popup; the test itself never calls Open.
  engine::SceneObject::Create("Shop Glue").AddComponent<app::DVMoneyShortageExchange>();
  wallet->SetBalance(CurrencyType::Standard, 1000);
  wallet->SetBalance(CurrencyType::Premium, 100);
  auto skin = Product("Skin", 3000);
  CurrencyBuyButton& buy = BuyButton(skin.get());
  TapElement(buy);
  // The failed purchase is reported at once, before the player decides on the exchange.
  EXPECT_EQ(outcomes, std::vector<bool>{false});
  ASSERT_TRUE(Shown());
  // The popup asks for the shortfall and not the price: 3000 - 1000 = 2000 units, at 0.01 for 20
  // gems.
  EXPECT_EQ(moneyText->text(), "2,000");
  EXPECT_EQ(gemsText->text(), "for 20 gems");
  TapElement(*exchange);
  // The exchange only tops the wallet up to the price. The skin is not bought along with it, so a
  // second tap on the buy button is needed.
  EXPECT_EQ(Balance(CurrencyType::Standard), 3000);
  EXPECT_EQ(Balance(CurrencyType::Premium), 80);
  // The popup's element spans the whole canvas and so lies over the buy button, which is why the
  // fade is waited out before tapping there again.
  Frames(40);  // the popup fades out
  TapElement(buy);
  EXPECT_EQ(outcomes, (std::vector<bool>{false, true}));
  EXPECT_EQ(Balance(CurrencyType::Standard), 0);
}

}  // namespace
