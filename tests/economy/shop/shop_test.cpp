// Shop products and currency buy buttons, tapped through the pointer: a purchase spends the rounded
// price, is counted and kept, and is granted once; the look follows the balance while the button stays
// clickable; labels fill their templates; a lock silences the look; a product can be swapped or let go.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "app/screens/shop_glue.h"
#include "economy/gacha/gacha_pack.h"
#include "economy/items/item_so_helper.h"
#include "economy/pack_opening/unpack_event_code.h"
#include "economy/shop/currency_buy_button.h"
#include "engine/canvas/localized_text.h"
#include "engine/platform/localization.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/preferences.h"
#include "framework/events/game_event_handler.h"
#include "shop_fixture.h"
#include "support/temp_folder.h"

namespace {

using engine::PlayerPrefs;
using Kestrune::Events::GameEventHandler;
using Kestrune::Events::ObjectArray;
using TarnwickGames::Monetization::CurrencyProductPurchasingHandler;

// Records the economy's announcements next to what the shop fixture records. A test sets balances,
// makes a product, builds a button on it and taps; it then compares the outcomes, the looks, the
// balances and the names on the bus.
class CurrencyBuyButtonTest : public testing_support::ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    // The three events share one list, so their relative order can be checked too. The lambda
    // copies the code because the loop variable is gone by the time an event arrives.
    for (auto code : {EconomyEventCode::OnPurchaseItemCompleted, EconomyEventCode::OnPurchaseUnaffordableItem,
                      EconomyEventCode::ConsumeResource}) {
      GameEventHandler::AddActionEvent(
          code, canvas, [this, code](const ObjectArray&) { bus.push_back(engine::EnumValue(code).Name()); });
    }
    // No test calls these two components directly. What they do shows only in the balances, the
    // counts and the events that follow a tap.
    engine::SceneObject& shop = engine::SceneObject::Create("Shop");
    shop.AddComponent<CurrencyProductPurchasingHandler>();
    shop.AddComponent<app::DVShopPurchaseGranter>();
  }

  // Event names in order of arrival. GoogleTest builds a new fixture for each test, so the list
  // starts empty.
  std::vector<std::string> bus;
};

// Follows one non-consumable product from the tap to the stored preferences, then opens the same
// database again to see what was kept.
TEST_F(CurrencyBuyButtonTest, APurchaseIsPaidCountedGrantedOnceAndKept) {
  engine::testing::TempFolder data;
  // A real database file is needed here, because the second half of the test opens it again
  // through a new preferences object.
  PlayerPrefs::Use(std::make_unique<engine::SqlitePreferences>(data / "preferences.db"));
  wallet->SetBalance(CurrencyType::Standard, 1200);
  auto crown = Make<ItemSO>("Crown", "m_guid: crown\nm_ItemModules: [{type: UnlockableItemModule}]\n");
  Make<PPrefIntVariable>("Boosters", "m_Key: Boosters\nm_InitialValue: 0\n");
  // The value and originalValue of the gems and boosters differ on purpose: the balance of 50 and
  // the count of 3 below show that value is granted, not the 40 or 2 beside it.
  auto pack = Product("StarterPack", 500,
                      "productType: NonConsumable\n"
                      "currencyItems: {m_Keys: [Premium], m_Values: [{value: 50, originalValue: 40}]}\n"
                      "generalItems: {m_Keys: [Crown], m_Values: [{value: 1, originalValue: 1}]}\n"
                      "consumableItems: {m_Keys: [Boosters], m_Values: [{value: 3, originalValue: 2}]}\n");
  CurrencyBuyButton& buy = BuyButton(pack.get());

  // Three taps leave 1200 - 500 = 700 and a single outcome. The balance could have paid for a
  // second purchase, so it is the product's type that stops it, and the extra taps do not even
  // report a failure.
  TapElement(buy, 3);  // a frantic finger
  EXPECT_EQ(outcomes, std::vector<bool>{true}) << "kept for good, so bought once";
  // The spend is announced before the completed purchase, and neither event is repeated by the
  // later taps.
  EXPECT_EQ(bus, (std::vector<std::string>{"ConsumeResource", "OnPurchaseItemCompleted"}));
  EXPECT_EQ(Balance(CurrencyType::Standard), 700);
  EXPECT_EQ(Balance(CurrencyType::Premium), 50);
  EXPECT_EQ(PlayerPrefs::GetInt("Boosters"), 3);
  EXPECT_TRUE(ItemSOHelper::IsUnlocked(*crown));
  EXPECT_EQ(pack->PurchasedTime(), 1);

  // A restart on the same data folder.
  PlayerPrefs::Use(std::make_unique<engine::SqlitePreferences>(data / "preferences.db"));
  EXPECT_EQ(pack->PurchasedTime(), 1);
  // The flag's key is the product's name followed by _IsPurchased, so renaming the asset would
  // lose the stored purchase.
  EXPECT_EQ(PlayerPrefs::GetInt("StarterPack_IsPurchased"), 1);
  EXPECT_EQ(Balance(CurrencyType::Premium), 50);
  TapElement(buy);
  EXPECT_EQ(Balance(CurrencyType::Standard), 700) << "still bought after the restart";
  // The preferences are static state, so the store on the temporary folder is taken out before the
  // folder's object goes out of scope.
  PlayerPrefs::Use(nullptr);
}

// Packs take another way than the other items of a product: they leave in an event for the
// opening, while the crown is unlocked directly.
TEST_F(CurrencyBuyButtonTest, BoughtPacksGoToTheOpeningInOneRequestTaggedWithThePurchase) {
  wallet->SetBalance(CurrencyType::Standard, 100);
  auto crown = Make<ItemSO>("Crown", "m_guid: crown\nm_ItemModules: [{type: UnlockableItemModule}]\n");
  auto bag = Make<GachaSystem::Core::GachaPack>("Bag", "");
  auto product = Product("Bags", 60,
                         "generalItems: {m_Keys: [Bag, Crown], m_Values: [{value: 2, originalValue: 2}, "
                         "{value: 1, originalValue: 1}]}\n");
  std::vector<ObjectArray> requests;
  // The handler copies the whole request, since its contents are examined only after the tap has
  // returned.
  GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackStart, canvas,
                                   [&requests](const ObjectArray& request) { requests.push_back(request); });
  TapElement(BuyButton(product.get(), ResourceLocation::Box));

  ASSERT_EQ(requests.size(), 1u);
  const ObjectArray& request = requests.front();
  ASSERT_EQ(request.size(), 3u);
  // The request has three places and the list of packs is in the middle one. The outer two are
  // present but empty, so a receiver must test them before casting.
  EXPECT_FALSE(request[0].has_value());
  EXPECT_FALSE(request[2].has_value());
  // The cast names the exact stored type; any_cast throws std::bad_any_cast for anything else,
  // even another container of the same packs.
  const auto& packs =
      std::any_cast<const std::vector<engine::Ref<GachaSystem::Core::GachaPack>>&>(request[1]);
  // A quantity of 2 becomes two entries of the same pack, not one entry with a count.
  EXPECT_EQ(packs, (std::vector<engine::Ref<GachaSystem::Core::GachaPack>>{bag.get(), bag.get()}));
  ASSERT_TRUE(bag->ResourceLocationProvider());
  // The location given to the button and the product's name end up on the pack itself, which ties
  // the opening to the purchase that caused it.
  EXPECT_EQ(bag->ResourceLocationProvider()->GetLocation(), ResourceLocation::Box);
  EXPECT_EQ(bag->ResourceLocationProvider()->GetItemId(), "Bags");
  EXPECT_TRUE(ItemSOHelper::IsUnlocked(*crown)) << "the other items are still granted";
}

// The counterpart of the non-consumable case: each tap pays, 100 - 10 - 10 = 80, and no key marks
// the product as bought.
TEST_F(CurrencyBuyButtonTest, AConsumableIsCountedEachTimeWithoutAFlag) {
  wallet->SetBalance(CurrencyType::Standard, 100);
  auto refill = Product("Refill", 10);
  CurrencyBuyButton& buy = BuyButton(refill.get());
  TapElement(buy, 2);
  EXPECT_EQ(refill->PurchasedTime(), 2) << "two taps in one frame are two purchases of a consumable";
  EXPECT_FALSE(PlayerPrefs::HasKey("Refill_IsPurchased"));
  EXPECT_EQ(Balance(CurrencyType::Standard), 80);
}

// Two rules meet here. The look compares the balance with the exact price, while the spend first
// rounds the price, with halves going to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
TEST_F(CurrencyBuyButtonTest, ThePriceIsSpentRoundedHalfToEvenWhileTheLookUsesTheExactPrice) {
  struct Case {
    float price;
    float balance;
    bool lookAffordable;
    bool bought;
    float balanceAfter;
  };
  // With 2 coins a price of 2.5 looks too dear, yet the rounded 2 is paid. With 3.5 coins a price
  // of 3.5 looks affordable, yet the rounded 4 is refused and the balance stays. A price of 0 is
  // bought with nothing.
  for (const Case& c : {Case{2.5f, 2, false, true, 0}, Case{3.5f, 3.5f, true, false, 3.5f},
                        Case{3.5f, 4, true, true, 0}, Case{0, 0, true, true, 0}}) {
    wallet->SetBalance(CurrencyType::Standard, c.balance);
    // Cleared after the balance is set and before the button is built, so that looks holds just
    // the one reported when the button is set up.
    looks.clear();
    outcomes.clear();
    auto product = Product("Pack", c.price);
    CurrencyBuyButton& buy = BuyButton(product.get());
    EXPECT_EQ(looks, std::vector<bool>{c.lookAffordable}) << c.price << " from " << c.balance;
    TapElement(buy);
    EXPECT_EQ(outcomes, std::vector<bool>{c.bought}) << c.price << " from " << c.balance;
    EXPECT_EQ(Balance(CurrencyType::Standard), c.balanceAfter) << c.price << " from " << c.balance;
    // Destroyed at once, so the next case does not share the scene with a button that still
    // follows the balance.
    engine::Destroy(&buy.sceneObject(), true);
  }
}

TEST_F(CurrencyBuyButtonTest, TheLookFollowsTheBalanceWhileTheButtonStaysClickable) {
  wallet->SetBalance(CurrencyType::Standard, 100);
  auto product = Product("Pack", 60);
  CurrencyBuyButton& buy = BuyButton(product.get());
  TapElement(buy);
  // The first look comes from the setup with 100 against 60, the second from the purchase itself,
  // without a call from the test.
  EXPECT_EQ(looks, (std::vector<bool>{true, false})) << "the spend left 40";
  // The button has to accept the tap even when the price is too high, because that tap is what
  // raises OnPurchaseUnaffordableItem.
  EXPECT_TRUE(buy.button->interactable());
  TapElement(buy);
  EXPECT_EQ(outcomes, (std::vector<bool>{true, false}));
  EXPECT_EQ(bus.back(), "OnPurchaseUnaffordableItem");

  looks.clear();
  // Both changes below cross the price of 60 or confirm a side of it, so an unlocked button would
  // have reported a look.
  buy.SetIsLockBtn(true);
  wallet->SetBalance(CurrencyType::Standard, 500);
  wallet->SetBalance(CurrencyType::Standard, 5);
  EXPECT_TRUE(looks.empty()) << "a locked button keeps its look";
  buy.SetIsLockBtn(false);
  wallet->SetBalance(CurrencyType::Standard, 500);
  // The balance of 5 set during the lock is not reported afterwards as an unaffordable look.
  EXPECT_EQ(looks, (std::vector<bool>{true, true}));
}

TEST_F(CurrencyBuyButtonTest, LabelsFillTheirTemplatesAndAFreeProductSaysSo) {
  engine::Localization::SetCurrentLanguage("en");
  auto table = std::make_shared<engine::TranslationTable>();
  table->setLanguage("en");
  table->SetTerm("RVButtonBehavior-Title-Free", "FREE");
  table->SetTerm("Shop-Discount", "-{PERCENT}%!");
  engine::Localization::AddTable(table);

  // The sprite names must be set before the button is built, because the labels are read right
  // after that with no later refresh.
  engine::ReadFields(wallet->Currency(CurrencyType::Premium),
                     engine::ParseYaml("spriteAssetID: gem", "gems"));
  engine::ReadFields(wallet->Currency(CurrencyType::Standard),
                     engine::ParseYaml("spriteAssetID: coin", "coins"));

  // Only the price states its discount. The gems give just 15000 and 20000, so their 25% has to be
  // worked out: 1 - 15000 / 20000.
  auto gems =
      Product("Gems", 1500,
              "originalPrice: 2000\ndiscountRate: 25\n"
              "currencyItems: {m_Keys: [Premium, Standard], m_Values: [{value: 15000, originalValue: 20000}, "
              "{value: 1500, originalValue: 1500}]}\n");
  engine::RichText *gemAmount = nullptr, *gemWas = nullptr, *gemOff = nullptr, *money = nullptr,
                   *priceOff = nullptr;
  CurrencyBuyButton& buy = BuyButton(gems.get(), ResourceLocation::GemPack, [&](CurrencyBuyButton& button) {
    engine::SceneObject& at = button.sceneObject();
    gemAmount = &Label(at, "Gems", "x{value}", {0, 0});
    gemWas = &Label(at, "Gems Was", "{value}", {0, 0});
    gemOff = &Label(at, "Gems Off", "", {0, 0});
    money = &Label(at, "Money", "x{value}", {0, 0});
    priceOff = &Label(at, "Price Off", "", {0, 0});
    priceOff->sceneObject().AddComponent<engine::LocalizedText>().setTerm("Shop-Discount");
    // The flag beside the labels decides whether the sprite tag is added: true gives "x15K <sprite
    // name=gem>", false gives "x1,500". The coins leave two labels empty, which the button must
    // accept.
    button.currencyItemValueTxtDic.Set(CurrencyType::Premium, {{gemAmount, gemWas, gemOff}, true});
    button.currencyItemValueTxtDic.Set(CurrencyType::Standard, {{money, {}, {}}, false});
    button.priceTxt.discountRateText = priceOff;
  });
  // Thousands are grouped at 1,500, while the larger 15000 is shortened to 15K.
  EXPECT_EQ(buy.priceTxt.valueText->text(), "1,500 <sprite name=coin>");
  EXPECT_EQ(buy.priceTxt.originalValueText->text(), "2,000")
      << "a label without the key takes the text itself";
  EXPECT_EQ(priceOff->text(), "-25%!") << "a translated label gets its parameter";
  EXPECT_EQ(gemAmount->text(), "x15K <sprite name=gem>");
  EXPECT_EQ(gemWas->text(), "20K");
  EXPECT_EQ(gemOff->text(), "25%");
  EXPECT_EQ(money->text(), "x1,500");

  auto gift = Product("Gift", 0);
  CurrencyBuyButton& free = BuyButton(gift.get());
  // A price of 0 shows the translated term in place of a number and a sprite, but the tap still
  // counts as a purchase.
  EXPECT_EQ(free.priceTxt.valueText->text(), "FREE");
  TapElement(free);
  EXPECT_EQ(gift->PurchasedTime(), 1);
}

TEST_F(CurrencyBuyButtonTest, AnotherProductMovesTheButtonAndNoProductLetsGo) {
  wallet->SetBalance(CurrencyType::Standard, 100);
  wallet->SetBalance(CurrencyType::Premium, 100);
  auto coins = Product("Coins", 30);
  auto gems = Product("Gems", 30, "", "Premium");
  CurrencyBuyButton& buy = BuyButton(coins.get());
  // The new product brings its own currency: the tap takes 30 from the 100 gems and leaves the
  // coins alone.
  buy.OverrideSetup(gems.get());
  TapElement(buy);
  EXPECT_EQ(Balance(CurrencyType::Premium), 70);
  EXPECT_EQ(Balance(CurrencyType::Standard), 100);
  looks.clear();
  // One coin would be too little for the first product's 30, so a button still following the coins
  // would report a look here.
  wallet->SetBalance(CurrencyType::Standard, 1);
  EXPECT_TRUE(looks.empty()) << "the old currency is no longer followed";

  buy.OverrideSetup(nullptr);
  EXPECT_FALSE(buy.HasSetup());
  wallet->SetBalance(CurrencyType::Premium, 0);
  TapElement(buy);
  EXPECT_TRUE(looks.empty());
  // The single outcome is the gem purchase from before; the tap after letting go adds neither a
  // success nor a refusal.
  EXPECT_EQ(outcomes, std::vector<bool>{true}) << "a button without a product does nothing";
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
