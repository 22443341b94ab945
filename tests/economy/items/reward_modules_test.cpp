/*
 * Grants rewards and takes punishments on items built from asset texts and checks the effect where
 * it lands: a wallet balance, a card count, a stored preference or a raised event. Rewards enter
 * through ItemSOHelper::GrantReward, while punishments are called on the module itself. A pack
 * reward does not open the pack but raises OnUnpackStart, and the tests listen for that event.
 * Currency moves only while a CurrencyWallet exists, so the tests that expect a balance create one
 * first.
 */
#include "economy/items/reward_modules.h"

#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "economy/currency/currency_wallet.h"
#include "economy/gacha/gacha_pack.h"
#include "economy/gacha/gacha_packs_collection.h"
#include "economy/items/item_fixture.h"
#include "economy/items/item_so_helper.h"
#include "economy/pack_opening/unpack_event_code.h"
#include "engine/core/random.h"
#include "engine/platform/player_prefs.h"
#include "framework/events/game_event_handler.h"

namespace {

using GachaSystem::Core::GachaPack;
using GachaSystem::Core::GachaPacksCollection;
using Kestrune::Events::GameEventHandler;
using Kestrune::Events::ObjectArray;

// Keeps the payload of each AcquireResource event in acquired, so a test can check that a reward
// was announced, with what values, or that it was not announced at all.
class RewardModulesTest : public testing_support::ItemTest {
 protected:
  void SetUp() override {
    ItemTest::SetUp();
    GameEventHandler::AddActionEvent(EconomyEventCode::AcquireResource, this,
                                     [this](const ObjectArray& payload) { acquired.push_back(payload); });
  }
  std::vector<ObjectArray> acquired;
};

TEST_F(RewardModulesTest, ACurrencyRewardIsLoggedOnlyWithAProviderAndNeedsAWallet) {
  auto card =
      Make("Coins", "m_ItemModules:\n  - {type: CurrencyRewardModule, CurrencyType: Premium, amount: 50}\n");
  ItemSOHelper::GrantReward(*card);  // no currency manager: nothing, no message
  EXPECT_TRUE(Errors().empty());

  // From here on a wallet exists, and the same grant that did nothing before now adds 50.
  testing_support::CurrencyWallet wallet;
  ItemSOHelper::GrantReward(*card);
  EXPECT_EQ(wallet.Balance(CurrencyType::Premium), 50);
  // The money arrived, but without a location provider there is no source to report, so no event
  // was raised.
  EXPECT_TRUE(acquired.empty());

  card->GetModule<CurrencyRewardModule>()->setResourceLocationProvider(
      std::make_shared<ResourceLocationProvider>(ResourceLocation::TrophyRoad, "milestone3"));
  ItemSOHelper::GrantReward(*card);
  ASSERT_EQ(acquired.size(), 1u);
  // The payload order is currency type, amount, location, identifier. std::any_cast needs the
  // exact stored type, so an amount stored as int or an identifier stored as a char pointer would
  // throw here.
  EXPECT_EQ(std::any_cast<CurrencyType>(acquired[0][0]), CurrencyType::Premium);
  EXPECT_EQ(std::any_cast<float>(acquired[0][1]), 50);
  EXPECT_EQ(std::any_cast<ResourceLocation>(acquired[0][2]), ResourceLocation::TrophyRoad);
  EXPECT_EQ(std::any_cast<std::string>(acquired[0][3]), "milestone3");
}

TEST_F(RewardModulesTest, ACurrencyPunishmentLargerThanTheBalanceTakesNothing) {
  testing_support::CurrencyWallet wallet;
  wallet.SetBalance(CurrencyType::Standard, 20);
  auto penalty = Make("Penalty", "m_ItemModules:\n  - {type: CurrencyPunishmentModule, m_Amount: 30}\n");
  // A punishment is all or nothing: 30 cannot be taken from 20, so the 20 stays, while 40 later
  // drops to 10. The module is asked for by its base kind, and with no currency named in the text
  // the Standard balance pays.
  penalty->GetModule<PunishmentModule>()->TakePunishment();
  EXPECT_EQ(wallet.Balance(CurrencyType::Standard), 20);
  wallet.SetBalance(CurrencyType::Standard, 40);
  penalty->GetModule<PunishmentModule>()->TakePunishment();
  EXPECT_EQ(wallet.Balance(CurrencyType::Standard), 10);
}

TEST_F(RewardModulesTest, ACardRewardAddsACardAndUnlocksTheItemOnceItsCardsSuffice) {
  // The unlock tree points back at the item itself: Axe unlocks once three of its own cards are
  // held.
  auto item =
      Make<GachaItemSO>("Axe",
                        "m_guid: axe\n"
                        "m_ItemModules:\n"
                        "  - {type: CardItemModule}\n"
                        "  - {type: NewItemModule}\n"
                        "  - type: UnlockableItemModule\n"
                        "    m_UnlockRequirementTree: {type: Requirement_GachaCard, m_RequiredNumOfCards: 3, "
                        "m_GachaItemSO: Axe}\n");
  // The card is an item of its own whose reward module names Axe, so granting it changes Axe and
  // not AxeCard.
  auto card = Make("AxeCard", "m_ItemModules:\n  - {type: GachaItemCardRewardModule, gachaItemSO: Axe}\n");
  std::vector<std::string> events;
  // Both listeners write to one list, which makes the order between the count change and the
  // unlock visible.
  item->GetModule<CardItemModule>()->onNumOfCardsChanged.Subscribe(
      this, [&](CardItemModule&) { events.push_back("cards"); });
  item->GetModule<UnlockableItemModule>()->onItemUnlocked.Subscribe(
      this, [&](UnlockableItemModule&) { events.push_back("unlocked"); });
  // Grants one and two only raise the count. The third brings it to the required 3, so the unlock
  // follows its card event. The fourth adds a card but raises no second unlock, as the item is
  // already open.
  for (int i = 0; i < 4; ++i) ItemSOHelper::GrantReward(*card);
  EXPECT_EQ(events, (std::vector<std::string>{"cards", "cards", "cards", "unlocked", "cards"}));
  EXPECT_EQ(ItemSOHelper::GetNumOfCards(*item), 4);  // the unlock spends nothing
  EXPECT_TRUE(ItemSOHelper::IsNew(*item));

  auto bare = Make<GachaItemSO>("Bare", "m_guid: bare\nm_ItemModules:\n  - {type: UnlockableItemModule}\n");
  // The same reward module is pointed at another item. Bare has no requirement tree, so nothing
  // stands against its unlock.
  card->GetModule<GachaItemCardRewardModule>()->SetGachaItemSO(bare.get());
  ItemSOHelper::GrantReward(*card);  // no card module: the count stays 0 and the unlock is still tried
  EXPECT_TRUE(ItemSOHelper::IsUnlocked(*bare));
}

TEST_F(RewardModulesTest, ABoosterRewardRaisesTheStoredCount) {
  // Nothing is stored under the key yet, so the count starts from the initial value 2 and the
  // grant writes 3.
  Make<PPrefIntVariable>("AttackBoosters", "m_Key: BoosterAttack\nm_InitialValue: 2");
  auto card = Make("Booster",
                   "m_ItemModules:\n  - {type: PvPBoosterRewardModule, boosterType: Hp, boosterSavingSO: "
                   "AttackBoosters}\n");
  ItemSOHelper::GrantReward(*card);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("BoosterAttack"), 3);
  // The type is Hp although the count went to the attack variable: the place of storage comes from
  // boosterSavingSO and not from the booster type.
  EXPECT_EQ(card->GetModule<PvPBoosterRewardModule>()->BoosterType(), PvPBoosterType::Hp);
}

TEST_F(RewardModulesTest, APackRewardDrawsOnePackAndAsksThePackOpeningToOpenIt) {
  auto packA = Make<GachaPack>("PackA", "");
  auto packB = Make<GachaPack>("PackB", "");
  Make<GachaSystem::Core::RandomPackStrategySO>("Plain", "");
  // With weights 0 and 1 the draw is expected to give PackB each time, so the checks below can
  // name the pack.
  auto collection = Make<GachaPacksCollection>("Packs",
                                               "packRngInfos: [{pack: PackA, probability: 0}, {pack: PackB, "
                                               "probability: 1}]\nrandomPackStrategySO: Plain");
  auto reward =
      Make("Box", "m_ItemModules:\n  - {type: RandomGachaPackRewardModule, m_GachaPackCollection: Packs}\n");
  auto provider = std::make_shared<ResourceLocationProvider>(ResourceLocation::Box, "box");
  reward->GetModule<RandomGachaPackRewardModule>()->setResourceLocationProvider(provider);

  std::vector<ObjectArray> requests;
  GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackStart, this,
                                   [&](const ObjectArray& payload) { requests.push_back(payload); });
  // The seed makes the draws the same on every run.
  engine::Random::InitState(7);
  ItemSOHelper::GrantReward(*reward);
  ItemSOHelper::GrantReward(*reward);
  ASSERT_EQ(requests.size(), 2u);
  for (const ObjectArray& request : requests) {
    ASSERT_EQ(request.size(), 3u);
    // The three slots are loose cards, packs and offers; a pack reward fills only the middle one
    // and leaves the others without a value.
    EXPECT_FALSE(request[0].has_value());
    EXPECT_FALSE(request[2].has_value());
    auto packs = std::any_cast<std::vector<engine::Ref<GachaPack>>>(request[1]);
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_EQ(packs[0].get(), packB.get());
  }
  // The provider set on the reward is passed on to the drawn pack, so the pack can tell where it
  // came from.
  EXPECT_EQ(packB->ResourceLocationProvider(), provider);
  // A pack with probability 0 is not listed as available, although it stands in the collection.
  EXPECT_EQ(collection->GetAllAvailablePacks(), (std::vector<engine::Ref<GachaPack>>{packB}));
}

TEST_F(RewardModulesTest, ACollectionWhoseWeightsStayBelowTheDrawGivesNoPackAndOpensNothing) {
  Make<GachaPack>("PackA", "");
  Make<GachaSystem::Core::RandomPackStrategySO>("Plain", "");
  // An empty list leaves nothing to draw whatever the random number is, so this test needs no
  // seed.
  auto collection = Make<GachaPacksCollection>("Packs", "packRngInfos: []\nrandomPackStrategySO: Plain");
  int requests = 0;
  GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackStart, this, [&]() { ++requests; });
  auto reward =
      Make("Box", "m_ItemModules:\n  - {type: RandomGachaPackRewardModule, m_GachaPackCollection: Packs}\n");
  ItemSOHelper::GrantReward(*reward);
  // The reward stops when it gets no pack: it logs the error and does not send a request with an
  // empty slot.
  EXPECT_EQ(requests, 0);
  EXPECT_TRUE(Logged(engine::LogType::Error, "gave no pack"));
}

}  // namespace
