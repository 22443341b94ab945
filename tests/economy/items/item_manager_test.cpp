/*
 * Exercises items, prices and item managers read from YAML against a test wallet and the player
 * prefs. Small helpers compose the unlock requirements as text, and handlers turn each bus event
 * into a short string in `seen`, so a test can compare the exact order of what was announced and
 * spent. Events come in two layers: a shared code for all kinds of item, followed by the manager's
 * own code where one is authored. Wallet balances decide which unlock option applies, so tests set
 * them before asking.
 */
#include "economy/items/item_manager_so.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "economy/currency/currency_wallet.h"
#include "economy/gacha/gacha_item_so.h"
#include "economy/items/item_fixture.h"
#include "engine/content/data_asset.h"
#include "engine/platform/localization.h"
#include "engine/platform/player_prefs.h"
#include "framework/events/game_event_handler.h"

namespace {

using Kestrune::Events::GameEventHandler;
using Kestrune::Events::ObjectArray;

/// The unlock tree of the edge cases: rewarded ads or a premium price, in either order.
std::string Unlockable(const std::string& name, const std::string& tree) {
  // The guid equals the name, so player prefs keys that end in the guid can be spelled out in the
  // tests. `tree` is inserted as inline YAML, which lets the helpers below nest in one another.
  return "m_guid: " + name + "\nm_ItemModules:\n  - {type: NameItemModule}\n  - {type: NewItemModule}\n" +
         "  - type: UnlockableItemModule\n    m_UnlockRequirementTree: " + tree + "\n";
}
// The requirement refers back to the very item it unlocks, so `item` has to be the name given to
// `Make`.
std::string Ads(const std::string& item, int count) {
  return "{type: Requirement_RewardedAd, m_RequiredRewardedAd: " + std::to_string(count) +
         ", m_ItemSO: " + item + "}";
}
std::string Price(float amount) {
  return "{type: Requirement_Currency, m_CurrencyType: Premium, m_RequiredAmountOfCurrency: " +
         std::to_string(amount) + "}";
}
// The order of the two options matters: with neither met, the first one answers the queries, while
// an option that is met takes over from an unmet one before it.
std::string Or(const std::string& a, const std::string& b) {
  return "{type: CompositeRequirement, m_Operator: Or, m_Requirements: [" + a + ", " + b + "]}";
}

class ItemManagerTest : public testing_support::ItemTest {
 protected:
  void SetUp() override {
    ItemTest::SetUp();
    wallet = std::make_unique<testing_support::CurrencyWallet>();
    for (auto code : {ItemManagementEventCode::OnItemUsed, ItemManagementEventCode::OnItemSelected,
                      ItemManagementEventCode::OnItemUnlocked}) {
      // The payload is dropped here; `lastPayload` is filled by the own codes only.
      GameEventHandler::AddActionEvent(code, this, [this, code](const ObjectArray&) {
        seen.push_back("shared " + engine::EnumValue(code).Name());
      });
    }
    for (auto code :
         {ResourceLocation::Box, ResourceLocation::Upgrade}) {  // stand-ins for a kind's own codes
      GameEventHandler::AddActionEvent(code, this, [this, code](const ObjectArray& payload) {
        seen.push_back("own " + engine::EnumValue(code).Name());
        lastPayload = payload;
      });
    }
    // A purchase reads like "consume 500.000000 Upgrade Skin7": amount, location and item id, the
    // six decimals coming from `std::to_string`.
    GameEventHandler::AddActionEvent(
        EconomyEventCode::ConsumeResource, this, [this](const ObjectArray& payload) {
          seen.push_back("consume " + std::to_string(std::any_cast<float>(payload[1])) + " " +
                         engine::EnumValue(std::any_cast<ResourceLocation>(payload[2])).Name() + " " +
                         std::any_cast<std::string>(payload[3]));
        });
  }

  // The asset names are fixed, and the variable's key is SkinInUse in each test. An empty
  // `initial` leaves no item in use. The used and unlocked codes are authored but the selected one
  // is left out on purpose, for the test of an unset code.
  std::shared_ptr<ItemManagerSO> Manager(const std::string& items, const std::string& initial) {
    auto list = Make<ItemListSO>("Skins", "m_InitialValue: [" + items + "]");
    Make<PPrefItemSOVariable>("SkinInUse",
                              "m_Key: SkinInUse\nm_ItemSOList: Skins\nm_InitialValue: " + initial);
    return Make<ItemManagerSO>(
        "SkinManager", "m_InitialValue: [" + items +
                           "]\n"
                           "m_ItemUsedEventCode: {m_EventType: ResourceLocation, m_EventCode: Box}\n"
                           "m_ItemUnlockedEventCode: {m_EventType: ResourceLocation, m_EventCode: Upgrade}\n"
                           "m_ResourceLocation: Upgrade\nm_CurrentItemInUse: SkinInUse\n");
  }

  std::unique_ptr<testing_support::CurrencyWallet> wallet;
  std::vector<std::string> seen;
  ObjectArray lastPayload;
};

TEST_F(ItemManagerTest, PriceAndRewardedAdQueriesAnswerForTheOptionInForce) {
  auto adsFirst = Make("Skin 5", Unlockable("Skin 5", Or(Ads("Skin 5", 2), Price(300))));
  EXPECT_TRUE(ItemSOHelper::IsRVItem(*adsFirst));
  // The wallet is empty, so neither option is met and the ads, being first, are in force. The
  // price queries then answer as if the item had no price.
  EXPECT_EQ(ItemSOHelper::GetRequiredRVCount(*adsFirst), 2);
  EXPECT_EQ(ItemSOHelper::GetRVWatchedCount(*adsFirst), 0);
  EXPECT_FALSE(ItemSOHelper::IsPricedItem(*adsFirst));
  EXPECT_EQ(ItemSOHelper::GetPrice(*adsFirst), -1);

  // 300 of 300 meets the price, which puts the second option in force and turns the answers round:
  // a price of 300, and -1 for the ads.
  wallet->SetBalance(CurrencyType::Premium, 300);
  EXPECT_TRUE(ItemSOHelper::IsPricedItem(*adsFirst));
  EXPECT_EQ(ItemSOHelper::GetPrice(*adsFirst), 300);
  EXPECT_EQ(ItemSOHelper::GetCurrencyType(*adsFirst), CurrencyType::Premium);
  EXPECT_FALSE(ItemSOHelper::IsRVItem(*adsFirst));
  EXPECT_EQ(ItemSOHelper::GetRequiredRVCount(*adsFirst), -1);
  // A watched ad counts only while the ad option is in force; otherwise nothing is written, as the
  // missing key shows.
  ItemSOHelper::UpdateRVWatched(*adsFirst, 1);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("RewardedAdProgress_Skin 5"));

  // With an empty wallet again, the price now comes first and stays in force although it is not
  // met, so this ad isn't counted either.
  wallet->Clear();
  auto priceFirst = Make("Skin 6", Unlockable("Skin 6", Or(Price(300), Ads("Skin 6", 2))));
  EXPECT_TRUE(ItemSOHelper::IsPricedItem(*priceFirst));
  ItemSOHelper::UpdateRVWatched(*priceFirst, 1);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("RewardedAdProgress_Skin 6"));
}

// Callers may query any item without checking its modules first. Counts that don't apply answer
// -1, to be told apart from a real 0 such as no ads watched yet.
TEST_F(ItemManagerTest, AnItemWithoutModulesAnswersTheNeutralValues) {
  auto bare = Make("Plain", "m_guid: p");
  EXPECT_TRUE(ItemSOHelper::IsUnlocked(*bare));
  EXPECT_FALSE(ItemSOHelper::IsNew(*bare));
  EXPECT_EQ(ItemSOHelper::GetRarityType(*bare), RarityType::Common);
  EXPECT_EQ(ItemSOHelper::GetCurrentUpgradeLevel(*bare), 1);
  EXPECT_EQ(ItemSOHelper::GetMaxUpgradeLevel(*bare), 1);
  EXPECT_EQ(ItemSOHelper::GetNumOfCards(*bare), 0);
  EXPECT_EQ(ItemSOHelper::GetPrice(*bare), -1);
  EXPECT_EQ(ItemSOHelper::GetRequiredRVCount(*bare), -1);
  EXPECT_EQ(ItemSOHelper::GetRVWatchedCount(*bare), -1);
  EXPECT_EQ(ItemSOHelper::GetDisplayName(*bare), "Plain");
  EXPECT_EQ(ItemSOHelper::GetThumbnailImage(*bare), nullptr);
  // A bare item counts as unlocked, yet unlocking it fails whatever the flags, because it has no
  // module that could record an unlock.
  EXPECT_FALSE(ItemSOHelper::TryUnlockItem(*bare, true, true));
  EXPECT_FALSE(ItemSOHelper::GetUnlockRequirements(*bare));
}

TEST_F(ItemManagerTest, APriceFindsItsCurrencyAndBalanceInTheWalletOnEveryUse) {
  Requirement_Currency price;
  price.setCurrencyType(CurrencyType::Premium);
  price.setRequiredAmountOfCurrency(40);
  EXPECT_EQ(price.currencySO(), &wallet->Currency(CurrencyType::Premium));
  wallet->SetBalance(CurrencyType::Premium, 40);
  EXPECT_EQ(price.currentAmountOfCurrency(), 40);
  // The required amount is inclusive: 40 held against 40 asked is enough.
  EXPECT_TRUE(price.IsMeetRequirement());

  // Changing the type on the same object must lead to the other currency at once, so neither the
  // asset nor the balance may be kept from the calls above.
  price.setCurrencyType(CurrencyType::Medal);
  EXPECT_EQ(price.currencySO(), &wallet->Currency(CurrencyType::Medal));
  EXPECT_EQ(price.currentAmountOfCurrency(), 0);
  EXPECT_FALSE(price.IsMeetRequirement());

  // An item's currency is that of the asset its price finds in the wallet.
  auto skin = Make("Skin 2", Unlockable("Skin 2", Price(40)));
  EXPECT_EQ(ItemSOHelper::GetCurrencyType(*skin), CurrencyType::Premium);
  // Puts the medal currency in the wallet's premium slot. The authored type still says Premium, so
  // the changed answer shows that the type is read from the currency found there.
  wallet->wallet->Set(CurrencyType::Premium, &wallet->Currency(CurrencyType::Medal));
  EXPECT_EQ(ItemSOHelper::GetCurrencyType(*skin), CurrencyType::Medal);
}

TEST_F(ItemManagerTest, TheKindsDisplayNameIsItsTermInTheLanguageOfTheMoment) {
  for (const auto& [language, text] : {std::pair{"en", "Agents"}, std::pair{"de", "Agenten"}}) {
    auto table = engine::Assets::Make<engine::TranslationTable>();
    table->setLanguage(language);
    // The table's key has a hyphen where the manager's term below has an underscore; the lookup
    // has to bring the two together.
    table->SetTerm("ItemKind-Skins", text);
    engine::Localization::AddTable(table);
  }
  auto manager = Make<ItemManagerSO>("Kinds", "m_DisplayNameTerm: ItemKind_Skins\n");
  engine::Localization::SetCurrentLanguage("en");
  EXPECT_EQ(manager->displayName(), "Agents");
  // The manager isn't made again, so a name kept from the first query would still read "Agents"
  // here.
  engine::Localization::SetCurrentLanguage("de");
  EXPECT_EQ(manager->displayName(), "Agenten");
}

TEST_F(ItemManagerTest, UnlockingByCurrencyAnnouncesTheUnlockAndThenSpendsThePriceWithTheKindsLocation) {
  auto skin = Make("Skin 7", Unlockable("Skin 7", Price(500)));
  auto manager = Manager("Skin 7", "");
  // One short of the price: the attempt must fail without raising a single event.
  wallet->SetBalance(CurrencyType::Premium, 499);
  EXPECT_FALSE(manager->TryUnlockByCurrency(*skin));
  EXPECT_TRUE(seen.empty());

  wallet->SetBalance(CurrencyType::Premium, 500);
  EXPECT_TRUE(manager->TryUnlockByCurrency(*skin));
  // The unlock is announced, first under the shared code and then under the manager's own, before
  // the money leaves the wallet. A listener to the unlock therefore still sees the old balance.
  // The location comes from the manager's `m_ResourceLocation`, and the item id is the name
  // without its space.
  EXPECT_EQ(seen, (std::vector<std::string>{"shared OnItemUnlocked", "own Upgrade",
                                            "consume 500.000000 Upgrade Skin7"}));
  EXPECT_EQ(wallet->Balance(CurrencyType::Premium), 0);
  EXPECT_TRUE(ItemSOHelper::IsNew(*skin));
  EXPECT_EQ(std::any_cast<engine::Ref<ItemSO>>(lastPayload[1]).get(), skin.get());
  // The item is already unlocked and the balance is 0, so a second purchase is refused.
  EXPECT_FALSE(manager->TryUnlockByCurrency(*skin));
}

TEST_F(ItemManagerTest, UnlockingByRewardedAdsCountsEachAdAndUnlocksAtTheRequiredCount) {
  auto skin = Make("Skin 8", Unlockable("Skin 8", Ads("Skin 8", 3)));
  auto manager = Manager("Skin 8", "");
  // Each call stands for one ad watched. The first two leave the count at 1 and 2 of 3, and the
  // third reaches 3 and unlocks the item.
  EXPECT_FALSE(manager->TryUnlockByRewardedAd(*skin));
  EXPECT_FALSE(manager->TryUnlockByRewardedAd(*skin));
  EXPECT_TRUE(manager->TryUnlockByRewardedAd(*skin));
  // A call after the unlock returns false and isn't counted, so the count stays at 3 and doesn't
  // run to 4.
  EXPECT_FALSE(manager->TryUnlockByRewardedAd(*skin));
  EXPECT_EQ(ItemSOHelper::GetRVWatchedCount(*skin), 3);
  EXPECT_TRUE(ItemSOHelper::IsUnlocked(*skin));
}

TEST_F(ItemManagerTest, UsingAnItemPersistsItAndAnnouncesEveryUse) {
  auto first = Make("Skin 0", "m_guid: a");
  // Locked because the price of 10 can't be met from an empty wallet.
  auto locked = Make("Skin 9", Unlockable("Skin 9", Price(10)));
  auto second = Make("Skin 1", "m_guid: b");
  auto manager = Manager("Skin 0, Skin 9, Skin 1", "Skin 0");
  EXPECT_EQ(manager->currentItemInUse().get(), first.get());

  // Using a locked item is ignored without any event, and the item in use stays as it was.
  manager->Use(*locked);
  EXPECT_TRUE(seen.empty());
  manager->Use(*second);
  manager->Use(*second);
  // The second use of the same item is announced again; listeners can't take the event as proof of
  // a change.
  EXPECT_EQ(seen, (std::vector<std::string>{"shared OnItemUsed", "own Box", "shared OnItemUsed", "own Box"}));
  // What is stored is the guid, not the object's name, so renaming an item keeps the player's
  // choice.
  EXPECT_EQ(engine::PlayerPrefs::GetString("SkinInUse"), "b");

  // After a restart the stored guid is found through the list, whatever the initial item.
  auto restarted = Make<PPrefItemSOVariable>("SkinInUse2",
                                             "m_Key: SkinInUse\nm_ItemSOList: Skins\nm_InitialValue: Skin 0");
  // The new variable shares the stored key and the list, so "b" leads to Skin 1 although its
  // initial item is Skin 0.
  EXPECT_EQ(restarted->value().get(), second.get());
  // A guid that no listed item has falls back to the initial item. Reading must not overwrite the
  // stored value, so the old choice is still there should the item come back to the list.
  engine::PlayerPrefs::SetString("SkinInUse", "gone");
  auto stale = Make<PPrefItemSOVariable>("SkinInUse3",
                                         "m_Key: SkinInUse\nm_ItemSOList: Skins\nm_InitialValue: Skin 0");
  EXPECT_EQ(stale->value().get(), first.get());
  EXPECT_EQ(engine::PlayerPrefs::GetString("SkinInUse"), "gone");
}

TEST_F(ItemManagerTest, AnUnsetOwnCodeIsReportedAndAnEmptyListDrawsNoItem) {
  auto manager = Manager("", "");
  // Selecting no item is allowed, and the shared event still goes out. The missing own code is
  // reported as an error and doesn't stop the call.
  manager->Select(nullptr, nullptr);
  EXPECT_EQ(seen, (std::vector<std::string>{"shared OnItemSelected"}));
  EXPECT_FALSE(Errors().empty());
  // An empty list gives an empty reference, so callers have to check a random draw before using
  // it.
  EXPECT_FALSE(manager->GetRandomItem());
}

/// A gacha kind closes the gacha manager; this one only names its items' class.
struct CharmManager : GachaItemManagerSO<GachaItemSO> {};

TEST_F(ItemManagerTest, AGachaManagerAnnouncesCardsAndBadgesUnderItsOwnCodesWhileEnabled) {
  auto charm = Make<GachaItemSO>(
      "Charm", "m_guid: c\nm_ItemModules:\n  - {type: CardItemModule}\n  - {type: NewItemModule}\n");
  // Only the code for the new state is authored, which leaves the card count as the silent case.
  auto manager = Make<CharmManager>(
      "Charms",
      "m_InitialValue: [Charm]\nm_ItemNewStateChangedEventCode: {m_EventType: ResourceLocation, "
      "m_EventCode: Box}\n");
  ItemSOHelper::UpdateNumOfCards(*charm, 2, true);  // the card code is unset: nothing is raised
  EXPECT_TRUE(seen.empty());
  // The item is changed directly, not through the manager, so the manager has to be listening to
  // its items to raise this.
  ItemSOHelper::SetNewItem(*charm, true);
  ASSERT_EQ(seen, (std::vector<std::string>{"own Box"}));
  // The payload holds the manager, the item and the new state, in that order and with these exact
  // types, as the casts would throw on others.
  ASSERT_EQ(lastPayload.size(), 3u);
  EXPECT_EQ(std::any_cast<engine::Ref<ItemManagerSO>>(lastPayload[0]).get(), manager.get());
  EXPECT_EQ(std::any_cast<engine::Ref<ItemSO>>(lastPayload[1]).get(), charm.get());
  EXPECT_TRUE(std::any_cast<bool>(lastPayload[2]));

  // Disabling must end the manager's listening: the badge changes again, but the single entry from
  // before stays the only one.
  engine::Assets::Disable(*manager);
  ItemSOHelper::SetNewItem(*charm, false);
  EXPECT_EQ(seen.size(), 1u);
}

}  // namespace
