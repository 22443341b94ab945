/*
 * Checks the modules that keep an item's changing state: unlock, upgrade level, card count and new
 * badge. Each value lives in PlayerPrefs under a module name and the item's m_guid, so the tests
 * look into the store to see what was saved, and write odd values there to see how they are read.
 * Changes go through the modules or ItemSOHelper, and subscribers count when the modules notify.
 */
#include "economy/items/state_modules.h"

#include <gtest/gtest.h>

#include "economy/items/item_fixture.h"
#include "economy/items/item_so_helper.h"
#include "engine/platform/player_prefs.h"

namespace {

using engine::PlayerPrefs;

// A concrete kind of the upgrade template, so that CreateModule can make one and the test can fill
// in its card costs.
struct CardUpgrades : GachaUpgradableItemModule<GachaUpgradeRequirementData> {};

class StateModulesTest : public testing_support::ItemTest {};

TEST_F(StateModulesTest, UnlockStateIsStoredPerItemAndItsDefaultComesBackOnReset) {
  auto item = Make(
      "Skin 1", "m_guid: s1\nm_ItemModules:\n  - {type: UnlockableItemModule, m_DefaultIsUnlocked: true}\n");
  auto unlock = item->GetModule<UnlockableItemModule>();
  EXPECT_TRUE(unlock->isUnlocked());
  unlock->setIsUnlocked(false);
  // The fallback of -1 shows that a 0 was really written. A stored false outranks the default of
  // true; only the reset brings the default back, by deleting the key.
  EXPECT_EQ(PlayerPrefs::GetInt("UnlockableItemModule_s1", -1), 0);
  EXPECT_FALSE(unlock->isUnlocked());
  unlock->ResetUnlockToDefault();
  EXPECT_FALSE(PlayerPrefs::HasKey("UnlockableItemModule_s1"));
  EXPECT_TRUE(unlock->isUnlocked());

  PlayerPrefs::SetInt("UnlockableItemModule_s1", 2);  // only a stored 1 is true
  EXPECT_FALSE(unlock->isUnlocked());
}

TEST_F(StateModulesTest, TryUnlockTestsTheTreeAndNotifiesOnlyWhenAsked) {
  // The tree asks for one watched ad and names the item itself, so progress recorded for Skin 2 is
  // what satisfies it.
  auto item = Make("Skin 2",
                   "m_guid: s2\n"
                   "m_ItemModules:\n"
                   "  - type: UnlockableItemModule\n"
                   "    m_UnlockRequirementTree: {type: Requirement_RewardedAd, m_RequiredRewardedAd: 1, "
                   "m_ItemSO: Skin 2}\n");
  auto unlock = item->GetModule<UnlockableItemModule>();
  int raised = 0;
  unlock->onItemUnlocked.Subscribe(this, [&](UnlockableItemModule& module) {
    EXPECT_EQ(&module, unlock.get());
    ++raised;
  });
  EXPECT_FALSE(unlock->TryUnlock(true));
  // This way skips the tree, which had just refused, and the false keeps the event from being
  // raised.
  EXPECT_TRUE(unlock->TryUnlockIgnoreRequirement(false));
  EXPECT_TRUE(unlock->isUnlocked());
  EXPECT_EQ(raised, 0);

  // The item is locked again, so that the next attempt passes through the tree, now with 1 of 1
  // ads watched.
  unlock->ResetUnlockToDefault();
  ItemSOHelper::UpdateRVWatched(*item, 1);
  EXPECT_TRUE(unlock->TryUnlock(true));
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(unlock->TryUnlock(true));  // already unlocked, requirements met or not
  EXPECT_FALSE(unlock->TryUnlockIgnoreRequirement(true));
  EXPECT_EQ(raised, 1);
}

TEST_F(StateModulesTest, CardUpgradesChargeEachLevelsCostUpToTheMaximum) {
  auto item = Make("Sword", "m_guid: sw\nm_ItemModules:\n  - {type: CardItemModule}\n");
  auto upgrades = ItemModule::CreateModule<CardUpgrades>(*item);
  // Entry i is the cost of reaching level i + 1: level 1 costs nothing, level 2 costs 5 cards and
  // level 3 costs 10. The length of the list gives the maximum level of 3.
  upgrades->upgradeRequirementData().requiredNumOfCardsLevels() = {0, 5, 10};
  item->AddModule(upgrades);
  auto cards = item->GetModule<CardItemModule>();

  std::vector<std::string> events;
  cards->onNumOfCardsChanged.Subscribe(
      this, [&](CardItemModule& m) { events.push_back("cards " + std::to_string(m.numOfCards())); });
  upgrades->onUpgradeLevelChanged.Subscribe(
      this, [&](UpgradableItemModule& m) { events.push_back("level " + std::to_string(m.upgradeLevel())); });

  EXPECT_EQ(upgrades->maxUpgradeLevel(), 3);
  EXPECT_EQ(upgrades->upgradeRequirementData().GetRequiredNumOfCards(7), 10);  // beyond the list: the last
  cards->setNumOfCards(7);
  EXPECT_TRUE(ItemSOHelper::IsEnoughCardToUpgrade(*item));
  EXPECT_TRUE(upgrades->TryUpgrade(true));
  // The cards are paid before the level rises: 7 less 5 leaves 2, then level 2 is announced. A
  // listener on the card event would still see the old level.
  EXPECT_EQ(events, (std::vector<std::string>{"cards 2", "level 2"}));
  EXPECT_FALSE(upgrades->TryUpgrade(true));  // 2 of 10 cards
  EXPECT_EQ(ItemSOHelper::GetCurrentUnsatisfiedUpgradeRequirements(*item)->size(), 1u);

  // The level rises to 3 although only 2 of 10 cards are there, because the requirement is not
  // tested.
  EXPECT_TRUE(upgrades->TryUpgradeIgnoreRequirement(false));
  EXPECT_EQ(upgrades->upgradeLevel(), 3);
  EXPECT_TRUE(upgrades->isMaxUpgradeLevel());
  cards->setNumOfCards(100);
  // At the maximum neither a large card count nor ignoring the requirement gets any further.
  EXPECT_FALSE(upgrades->TryUpgrade(true));
  EXPECT_FALSE(upgrades->TryUpgradeIgnoreRequirement(true));
  EXPECT_FALSE(ItemSOHelper::IsEnoughCardToUpgrade(*item));
  // The next level is held at the maximum, so it equals the current level here and is not 4.
  EXPECT_EQ(ItemSOHelper::GetNextUpgradeLevel(*item), 3);
  // The key carries the name of the base module and not that of CardUpgrades.
  EXPECT_EQ(PlayerPrefs::GetInt("UpgradableItemModule_sw"), 3);

  upgrades->ResetUpgradeLevelToDefault();
  // Unlike the unlock reset, this one writes the starting level 1 and does not delete the key; the
  // fallback of -1 would show otherwise.
  EXPECT_EQ(PlayerPrefs::GetInt("UpgradableItemModule_sw", -1), 1);
  // Entry i holds what is needed to leave level i + 1, so the last entry, for the maximum level,
  // is empty.
  auto all = upgrades->GetAllUpgradeRequirements();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].size(), 1u);
  EXPECT_EQ(all[1].size(), 1u);
  EXPECT_TRUE(all[2].empty());
}

TEST_F(StateModulesTest, CardCountsNotifyOnEveryUpdateAndTheNewBadgeOnlyOnAChange) {
  auto item =
      Make("Hat", "m_guid: h\nm_ItemModules:\n  - {type: CardItemModule}\n  - {type: NewItemModule}\n");
  int cardEvents = 0, newEvents = 0;
  item->GetModule<CardItemModule>()->onNumOfCardsChanged.Subscribe(this,
                                                                   [&](CardItemModule&) { ++cardEvents; });
  item->GetModule<NewItemModule>()->onNewStateChanged.Subscribe(this, [&](NewItemModule&) { ++newEvents; });
  ItemSOHelper::UpdateNumOfCards(*item, 3, true);
  // The count stays at 3, yet the card event is raised again; the badge below, set twice to the
  // same state, raises its event once.
  ItemSOHelper::UpdateNumOfCards(*item, 3, true);
  EXPECT_EQ(cardEvents, 2);
  EXPECT_EQ(PlayerPrefs::GetInt("CardItemModule_h"), 3);
  ItemSOHelper::SetNewItem(*item, true);
  ItemSOHelper::SetNewItem(*item, true);
  EXPECT_EQ(newEvents, 1);
  EXPECT_EQ(PlayerPrefs::GetInt("NewItemModule_h"), 1);
  // As with the unlock, only a stored 1 reads as true.
  PlayerPrefs::SetInt("NewItemModule_h", 2);
  EXPECT_FALSE(ItemSOHelper::IsNew(*item));
}

}  // namespace
