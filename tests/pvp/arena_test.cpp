/*
 * Checks PvP arenas and their tournament as assets built from short YAML texts: the shape of a
 * tournament, match counters kept in PlayerPrefs, entry costs, rewards and punishments settled
 * through a wallet, and two variables that follow the player's progress. Assets refer to each
 * other by name, so one has to be made before a later text names it. Arenas and tournament name
 * each other, which is why the fixture fills in the tournament's arena list in a second step.
 * Tests that touch currency create their wallet before any requirement, reward or punishment is
 * executed.
 */
#include "pvp/arenas/pvp_arena_so.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/screens/arena_so.h"
#include "economy/currency/currency_wallet.h"
#include "economy/gacha/gacha_packs_collection.h"
#include "economy/items/item_fixture.h"
#include "economy/items/item_so_helper.h"
#include "economy/items/requirement_currency.h"
#include "economy/items/reward_modules.h"
#include "engine/platform/player_prefs.h"
#include "pvp/arenas/arena_variables.h"

namespace {

using TarnwickGames::PvP::CurrentHighestArenaVariable;
using TarnwickGames::PvP::HighestAchievedPPrefFloatTracker;
using TarnwickGames::PvP::PvPArenaSO;
using TarnwickGames::PvP::PvPTournamentSO;

class ArenaTest : public testing_support::ItemTest {
 protected:
  /// A tournament of `count` locked arenas "A0", "A1", ..., named after their place.
  std::shared_ptr<app::TournamentSO> Tournament(int count, const std::string& contestants = "2") {
    // For a count of 3 the list reads "A0, A1, A2"; its order is what later gives each arena its
    // index.
    std::string list;
    for (int i = 0; i < count; ++i) list += (i ? ", A" : "A") + std::to_string(i);
    auto tournament = Make<app::TournamentSO>("Cup", "m_guid: cup\nm_NumOfContestant: " + contestants);
    for (int i = 0; i < count; ++i) {
      arenas.push_back(Make<app::ArenaSO>(
          "A" + std::to_string(i), "m_guid: a" + std::to_string(i) +
                                       "\nm_Tournament: Cup\nm_ItemModules: [{type: UnlockableItemModule}]"));
    }
    // The arenas point at Cup and Cup lists the arenas, so neither can be complete at once: Cup is
    // made without a list, and the list is read in here, when all its names can be resolved.
    engine::ReadFields(*tournament, engine::ParseYaml("m_Arenas: [" + list + "]", "cup.yaml"), &m_Resolver);
    return tournament;
  }

  // Grows with each call to Tournament and is not cleared, so arenas[i] is the arena "Ai" only
  // while a test builds a single tournament.
  std::vector<std::shared_ptr<app::ArenaSO>> arenas;
};

TEST_F(ArenaTest, ATournamentsShapeFollowsItsContestants) {
  struct Case {
    int contestants;
    PvPTournamentSO::Mode mode;
    int rounds;
    int matches;
  };
  // The rounds are the base-2 logarithm of the contestants taken to the next whole number, and the
  // matches follow as 2^rounds - 1: 6 contestants give 3 rounds and 7 matches, as 8 do. Zero has
  // no logarithm and must come out as no rounds and no matches. Two contestants are the one case
  // that is not a tournament.
  const Case cases[] = {{2, PvPTournamentSO::Mode::SingleMatch, 1, 1},
                        {4, PvPTournamentSO::Mode::Tournament, 2, 3},
                        {8, PvPTournamentSO::Mode::Tournament, 3, 7},
                        {6, PvPTournamentSO::Mode::Tournament, 3, 7},  // log2 6 = 2.585
                        {3, PvPTournamentSO::Mode::Tournament, 2, 3},  // log2 3 = 1.585
                        {0, PvPTournamentSO::Mode::Tournament, 0, 0}};
  for (const Case& test : cases) {
    auto tournament = Make<app::TournamentSO>("T" + std::to_string(test.contestants),
                                              "m_NumOfContestant: " + std::to_string(test.contestants));
    EXPECT_EQ(tournament->mode(), test.mode) << test.contestants;
    EXPECT_EQ(tournament->isTournament(), test.mode == PvPTournamentSO::Mode::Tournament) << test.contestants;
    EXPECT_EQ(tournament->totalOfRounds(), test.rounds) << test.contestants;
    EXPECT_EQ(tournament->totalOfMatches(), test.matches) << test.contestants;
  }
}

TEST_F(ArenaTest, MatchCountersAreStoredUnderTheArenasGuidAndAddUpToThePlayedMatches) {
  Tournament(3);
  PvPArenaSO& arena = *arenas[2];
  EXPECT_EQ(arena.index(), 2);
  EXPECT_EQ(arena.totalNumOfPlayedMatches(), 0);
  // Reading the total above must not store anything: the key appears only once a counter is set.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("a2_TotalNumOfWonMatches"));

  arena.setTotalNumOfWonMatches(3);
  arena.setTotalNumOfLostMatches(2);
  arena.setTotalNumOfAbandonedMatches(1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("a2_TotalNumOfWonMatches"), 3);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("a2_TotalNumOfLostMatches"), 2);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("a2_TotalNumOfAbandonedMatches"), 1);
  // The total is worked out from the three counters, 3 won + 2 lost + 1 abandoned. The
  // neighbouring arena stays at 0 because its keys begin with its own guid, a1.
  EXPECT_EQ(arena.totalNumOfPlayedMatches(), 6);
  EXPECT_EQ(arenas[1]->totalNumOfPlayedMatches(), 0);

  // Stray names Cup but is missing from Cup's list, which gives -1; an arena with no tournament at
  // all has nothing to search and throws instead.
  auto stray = Make<app::ArenaSO>("Stray", "m_Tournament: Cup");
  EXPECT_EQ(stray->index(), -1);
  auto orphan = Make<app::ArenaSO>("Orphan", "");
  EXPECT_THROW(orphan->index(), std::logic_error);
}

TEST_F(ArenaTest, EntryRequirementsAreTestedAndSpentOnlyAsTheTreeSays) {
  // Made before the arenas, and the tree below needs both of its parts met: 50 Standard and 5
  // Premium.
  testing_support::CurrencyWallet wallet;
  Tournament(1);
  auto arena = Make<app::ArenaSO>("Gold",
                                  "m_Tournament: Cup\n"
                                  "m_EntryRequirementTree:\n"
                                  "  type: CompositeRequirement\n"
                                  "  m_Requirements:\n"
                                  "    - {type: Requirement_Currency, m_RequiredAmountOfCurrency: 50}\n"
                                  "    - {type: Requirement_Currency, m_RequiredAmountOfCurrency: 5, "
                                  "m_CurrencyType: Premium}\n");
  wallet.SetBalance(CurrencyType::Standard, 60);
  wallet.SetBalance(CurrencyType::Premium, 4);
  // Standard is covered, 60 against 50, but 4 Premium against 5 fails the whole composite. With 5
  // Premium both parts hold, and executing them leaves 60 - 50 = 10 and 5 - 5 = 0.
  EXPECT_FALSE(arena->IsMeetEntryRequirements());
  wallet.SetBalance(CurrencyType::Premium, 5);
  ASSERT_TRUE(arena->IsMeetEntryRequirements());
  arena->ExecuteEntryRequirements();
  EXPECT_EQ(wallet.Balance(CurrencyType::Standard), 10);
  EXPECT_EQ(wallet.Balance(CurrencyType::Premium), 0);

  // The lookup reaches the requirements nested inside the composite, and the predicate picks
  // between two of the same type.
  std::shared_ptr<Requirement_Currency> found;
  EXPECT_TRUE(arena->TryGetEntryRequirement<Requirement_Currency>(
      found, [](const Requirement_Currency& r) { return r.currencyType() == CurrencyType::Premium; }));
  EXPECT_EQ(found->requiredAmountOfCurrency(), 5);
  // A failed lookup also clears the output pointer, so the Premium requirement found before does
  // not linger in it.
  EXPECT_FALSE(arena->TryGetEntryRequirement<Requirement_Currency>(found, [](const auto&) { return false; }));
  EXPECT_EQ(found, nullptr);

  // Without a tree nothing is asked and nothing is spent.
  EXPECT_TRUE(arenas[0]->IsMeetEntryRequirements());
  arenas[0]->ExecuteEntryRequirements();
  EXPECT_EQ(wallet.Balance(CurrencyType::Standard), 10);
  EXPECT_EQ(arenas[0]->GetEntryRequirement<Requirement_Currency>(), nullptr);
}

TEST_F(ArenaTest, RewardsAndPunishmentsAreGrantedAndTakenByPredicate) {
  testing_support::CurrencyWallet wallet;
  Make<GachaSystem::Core::GachaPack>("Pack", "");
  // The arena's text refers to Packs and the collection's text to Pack, so both are made before
  // the arena.
  auto packs =
      Make<GachaSystem::Core::GachaPacksCollection>("Packs", "packRngInfos: [{pack: Pack, probability: 1}]");
  auto arena =
      Make<app::ArenaSO>("Silver",
                         "m_RewardItems:\n"
                         "  - {type: CurrencyRewardModule, amount: 30}\n"
                         "  - {type: CurrencyRewardModule, CurrencyType: Premium, amount: 2}\n"
                         "  - {type: RandomGachaPackRewardModule, m_GachaPackCollection: Packs}\n"
                         "m_Punishments:\n"
                         "  - {type: CurrencyPunishmentModule, m_Amount: 10}\n"
                         "  - {type: CurrencyPunishmentModule, m_Amount: 1, m_CurrencyType: Premium}\n");
  EXPECT_EQ(arena->gachaPackCollection(), packs.get());
  // A reward of another type, such as the gacha pack, fails the cast and is left out rather than
  // read as a currency.
  auto onlyPremium = [](const IReward& reward) {
    auto* currency = dynamic_cast<const CurrencyRewardModule*>(&reward);
    return currency && currency->currencyType() == CurrencyType::Premium;
  };
  arena->GrantRewards(onlyPremium);
  EXPECT_EQ(wallet.Balance(CurrencyType::Standard), 0);
  EXPECT_EQ(wallet.Balance(CurrencyType::Premium), 2);
  // The filter accepts both currency rewards, so Premium is granted a second time: 2 + 2 = 4, next
  // to the first 30 Standard. The pack is again filtered out.
  arena->GrantRewards(
      [](const IReward& reward) { return dynamic_cast<const CurrencyRewardModule*>(&reward); });
  EXPECT_EQ(wallet.Balance(CurrencyType::Standard), 30);
  EXPECT_EQ(wallet.Balance(CurrencyType::Premium), 4);

  // Without a predicate both punishments apply: 30 - 10 = 20 Standard and 4 - 1 = 3 Premium.
  arena->TakePunishments();
  EXPECT_EQ(wallet.Balance(CurrencyType::Standard), 20);
  EXPECT_EQ(wallet.Balance(CurrencyType::Premium), 3);
  std::shared_ptr<CurrencyPunishmentModule> premium;
  EXPECT_TRUE(arena->TryGetPunishment<CurrencyPunishmentModule>(
      premium, [](const CurrencyPunishmentModule& p) { return p.currencyType() == CurrencyType::Premium; }));
  EXPECT_EQ(premium->amount(), 1);
  // Rewards and punishments are searched apart: a punishment type asked for among the rewards
  // gives null although the arena has two.
  EXPECT_EQ(arena->GetReward<CurrencyPunishmentModule>(), nullptr);
}

TEST_F(ArenaTest, TheHighestArenaIsTheLastUnlockedOneAndFollowsUnlocks) {
  Tournament(5);
  auto highest = Make<CurrentHighestArenaVariable>("Highest", "m_TournamentSO: Cup");
  // This read comes before the subscription, so working out the first value is not among the
  // counted changes.
  EXPECT_FALSE(highest->value()) << "no arena unlocked";

  int changes = 0;
  highest->onValueChanged.Subscribe(this, [&](const auto&) { ++changes; });
  for (int i : {0, 1}) ItemSOHelper::TryUnlockItem(*arenas[i], true, false);
  EXPECT_EQ(highest->value().get(), arenas[1].get());
  // Only the end value matters for the first two unlocks; counting starts afresh so that the jump
  // from A1 to A3 can be seen to raise exactly one event.
  changes = 0;
  // A2 is still locked here: the highest arena is the last unlocked one in the list, gaps
  // included.
  ItemSOHelper::TryUnlockItem(*arenas[3], true, false);
  EXPECT_EQ(highest->value().get(), arenas[3].get());
  EXPECT_EQ(changes, 1);
  ItemSOHelper::TryUnlockItem(*arenas[0], true, false);  // already unlocked: no event
  ItemSOHelper::TryUnlockItem(*arenas[2], true, false);  // below the highest
  EXPECT_EQ(highest->value().get(), arenas[3].get());
  EXPECT_EQ(changes, 1);

  // A fresh asset works the value out on its first read, silently.
  auto later = Make<CurrentHighestArenaVariable>("Later", "m_TournamentSO: Cup");
  EXPECT_EQ(later->value().get(), arenas[3].get());
  // With no tournament to search, the value falls back to the initial one, even though A4 has not
  // been unlocked.
  auto alone = Make<CurrentHighestArenaVariable>("Alone", "m_InitialValue: A4");
  EXPECT_EQ(alone->value().get(), arenas[4].get());
}

TEST_F(ArenaTest, TheHighestMedalsTrackerOnlyRisesAndCatchesUpWhenEnabled) {
  auto medals = Make<PPrefFloatVariable>("Medals", "m_Key: Medals");
  // Set before the tracker exists, so it raises no change the tracker could hear; 120 can only
  // reach it by being read when the tracker is enabled.
  medals->setValue(120);
  auto tracker =
      Make<HighestAchievedPPrefFloatTracker>("Highest", "m_Key: HighestMedals\ntoBeTrackedVariable: Medals");
  EXPECT_EQ(tracker->value(), 120) << "caught up when enabled";
  // The tracked value falls to 90 and the tracker holds 120; the later 130 passes the record and
  // is stored under the tracker's own key.
  medals->setValue(90);
  EXPECT_EQ(tracker->value(), 120);
  medals->setValue(130);
  EXPECT_EQ(tracker->value(), 130);
  EXPECT_EQ(engine::PlayerPrefs::GetFloat("HighestMedals"), 130);
}

}  // namespace
