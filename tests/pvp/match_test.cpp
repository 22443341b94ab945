/*
 * Plays short matches between two made-up contestants and checks how PvPMatch decides them: when a
 * match can be completed, who won, who counts as local and which events fire. Tests get a match
 * from the fixture, then feed it one round result at a time and read the state after each. The
 * expected values lean on the contestants of the match under test, so a match has to be finished
 * with before the next one is made.
 */
#include "pvp/matches/pvp_match.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/screens/arena_so.h"
#include "economy/items/item_fixture.h"
#include "pvp/contestants.h"

namespace {

using TarnwickGames::PvP::PvPMatch;
using testing_support::Contestant;
using testing_support::MakeContestant;

class MatchTest : public testing_support::ItemTest {
 protected:
  // Replaces a and b, so comparisons with them hold only for the match made last. The asset count
  // in the arena's name keeps several arenas of one test apart.
  std::shared_ptr<PvPMatch> Match(int rounds, bool aLocal = true, bool bLocal = false) {
    auto arena = Make<app::ArenaSO>("Arena" + std::to_string(m_Assets.size()),
                                    "m_NumOfRounds: " + std::to_string(rounds));
    a = MakeContestant("Ada", aLocal);
    b = MakeContestant("Bo", bLocal);
    return PvPMatch::CreateMatch(arena.get(), a, b);
  }
  // With `afk` set, the contestant who is not `winner` is the one who went away.
  void Round(const std::shared_ptr<PvPMatch>& match, const std::shared_ptr<Contestant>& winner,
             bool afk = false) {
    match->EndRound(PvPMatch::CreateEndgameData(match, winner, afk));
  }

  std::shared_ptr<Contestant> a, b;
};

TEST_F(MatchTest, AMatchCanBeCompletedOnceEveryRoundIsPlayedOrOneSideHasAMajority) {
  struct Case {
    int rounds;
    const char* winners;  // of each round in turn
    // Entry i is the expectation after round i + 1, so it needs one entry for each letter of
    // `winners`.
    std::vector<bool> completable;
  };
  // With an even number of rounds, half of them is enough: B's single win settles 2 rounds, and in
  // ABB its second win settles 4.
  const Case cases[] = {
      {3, "ABA", {false, false, true}},
      {3, "AA", {false, true}},
      {2, "B", {true}},
      {1, "A", {true}},
      {5, "ABABA", {false, false, false, false, true}},
      {4, "ABB", {false, false, true}},
  };
  for (const Case& test : cases) {
    auto match = Match(test.rounds);
    for (size_t i = 0; test.winners[i]; ++i) {
      Round(match, test.winners[i] == 'A' ? a : b);
      EXPECT_EQ(match->isAbleToComplete(), test.completable[i]) << test.winners << " after round " << i + 1;
      // The endgame data stays null until the match can be completed.
      EXPECT_EQ(match->endgameData() != nullptr, test.completable[i]) << test.winners;
    }
  }

  auto bestOfThree = Match(3);
  Round(bestOfThree, a);
  Round(bestOfThree, b);
  Round(bestOfThree, a);
  EXPECT_TRUE(bestOfThree->isVictory());
  EXPECT_EQ(bestOfThree->endgameData()->winner(), a);
  EXPECT_EQ(bestOfThree->endgameData()->loser(), b);
  // round() counts from 1 while roundIndex() counts from 0, so the third round has index 2.
  EXPECT_EQ(bestOfThree->rounds()[0]->round(), 1);
  EXPECT_EQ(bestOfThree->rounds()[2]->roundIndex(), 2);
  EXPECT_EQ(bestOfThree->rounds()[1]->loser(), a);
}

TEST_F(MatchTest, AContestantWhoGoesAwayLosesTheRoundsTheOtherSideStillLacks) {
  auto match = Match(5);
  Round(match, b);
  Round(match, b, true);  // A went away: B is given the 2 rounds it lacks for 3 of 5
  // Awarded rounds count as played: 1 real round plus 2 given ones.
  EXPECT_EQ(match->currentNumOfRounds(), 3);
  EXPECT_EQ(match->GetTotalNumOfWonRounds(b), 3);
  EXPECT_TRUE(match->isAbleToComplete());
  EXPECT_EQ(match->endgameData()->contestantAFK(), a);
  EXPECT_FALSE(match->isVictory());

  auto decided = Match(3);
  Round(decided, a);
  Round(decided, a);
  Round(decided, a, true);  // A has its majority already: nothing is added
  EXPECT_EQ(decided->currentNumOfRounds(), 2);

  auto normal = Match(3);
  Round(normal, a);
  Round(normal, a);
  EXPECT_EQ(normal->endgameData()->contestantAFK(), nullptr);
}

TEST_F(MatchTest, TheLocalContestantAndTheOpponentFollowWhoIsLocal) {
  struct Case {
    bool aLocal, bLocal;
    const char* local;     // "A", "B" or ""
    const char* opponent;  // likewise
  };
  // When both are local, A is taken as the local one and there is no opponent; when neither is, A
  // is the opponent.
  const Case cases[] = {
      {true, false, "A", "B"}, {false, true, "B", "A"}, {true, true, "A", ""}, {false, false, "", "A"}};
  for (const Case& test : cases) {
    auto match = Match(1, test.aLocal, test.bLocal);
    auto name = [&](const std::shared_ptr<PlayerInfo>& who) { return who == a ? "A" : who == b ? "B" : ""; };
    EXPECT_STREQ(name(match->GetLocalPlayerInfo()), test.local);
    EXPECT_STREQ(name(match->GetOpponentInfo()), test.opponent);
    EXPECT_EQ(match->isContainsLocalPlayer(), test.aLocal || test.bLocal);
    Round(match, b);
    // B wins the only round, so this is a victory just where B is the local contestant.
    EXPECT_EQ(match->isVictory(), std::string(test.local) == "B");
  }
}

TEST_F(MatchTest, PreparingWithoutBothContestantsLogsAndAnnouncesNothing) {
  auto match = Match(3);
  int prepared = 0, started = 0;
  match->onMatchPrepared.Subscribe(this, [&] { ++prepared; });
  match->onMatchStarted.Subscribe(this, [&] { ++started; });
  match->setContestantB(nullptr);
  match->PrepareMatch();
  EXPECT_EQ(prepared, 0);
  EXPECT_TRUE(Logged(engine::LogType::Error, "Bruhhh???"));
  match->setContestantB(b);
  match->PrepareMatch();
  EXPECT_EQ(prepared, 1);
  EXPECT_EQ(match->status(), PvPMatch::Status::Waiting);
  match->StartMatch();
  EXPECT_EQ(match->status(), PvPMatch::Status::InProgress);
  match->RemoveAllListeners();
  match->StartMatch();
  // The second StartMatch ran without listeners, so the count stays at 1.
  EXPECT_EQ(started, 1);
}

}  // namespace
