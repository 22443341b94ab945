/*
 * Plays whole PvP matches through the match manager: a matchmaking routine hands over an opponent,
 * a spawner builds the stage as an async task, and the match is prepared, started, decided round
 * by round and ended, after which the arena's counters are read. The fixture listens to five step
 * events and records their names, so their order and number can be checked. Its field `current`
 * has to hold the match before any event is raised, because each handler compares the payload with
 * it. Score comparison and event codes that match nothing are tested separately.
 */
#include "pvp/matches/pvp_match_manager.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "app/screens/arena_so.h"
#include "economy/items/item_fixture.h"
#include "engine/core/scene_object.h"
#include "framework/events/game_event_handler.h"
#include "pvp/contestants.h"
#include "pvp/matches/pvp_matchmaking_so.h"
#include "pvp/matches/pvp_stage_spawner.h"
#include "pvp/matches/rps_calculator_so.h"

// The names matter here, not just the values: the manager's YAML picks each code by name, and the
// recorded steps are these names too.
ENGINE_ENUM(MatchStep, int, Prepared = 0, Started = 1, RoundCompleted = 2, FinalRoundCompleted = 3,
            Completed = 4)

namespace {

using Kestrune::Events::GameEventHandler;
using Kestrune::Events::ObjectArray;
using TarnwickGames::PvP::PlayerInfoVariable;
using TarnwickGames::PvP::PvPArenaSO;
using TarnwickGames::PvP::PvPMatch;
using TarnwickGames::PvP::PvPMatchmakingSO;
using TarnwickGames::PvP::PvPMatchManager;
using TarnwickGames::PvP::PvPStageSpawner;
using TarnwickGames::PvP::RPSCalculatorSO;
using testing_support::Contestant;
using testing_support::MakeContestant;

/// Opponents come from a pool, the first that the predicate accepts.
class PoolMatchmaking : public PvPMatchmakingSO<Contestant> {
 public:
  // The order of the pool decides between several that fit. An empty predicate accepts the first
  // candidate, and null means that none fitted.
  std::shared_ptr<Contestant> FindOpponent(engine::Ref<PvPArenaSO>, Predicate predicate) override {
    for (const auto& candidate : pool) {
      if (!predicate || predicate(*candidate)) return candidate;
    }
    return nullptr;
  }
  std::vector<std::shared_ptr<Contestant>> pool;
};

class StageTask : public IAsyncTask<> {
 public:
  framework::OnceEvent& onCompleted() override { return m_Completed; }
  bool isCompleted() const override { return done; }
  float percentageComplete() const override { return done ? 1.0f : 0.0f; }
  void Complete() {
    // Set before the event is raised, because the event's own condition below reads it.
    done = true;
    m_Completed.Raise();
  }
  bool done = false;

 private:
  // The condition holds `this`, so a task must stay at its address; the spawner creates it in a
  // shared_ptr and passes only the pointer on.
  framework::OnceEvent m_Completed{[this] { return done; }};
};

/// Lays out the stage one frame after it is asked for.
class FloorSpawner : public PvPStageSpawner {
 public:
  std::shared_ptr<IAsyncTask<>> SpawnStage(engine::Ref<PvPArenaSO> arena) override {
    auto task = std::make_shared<StageTask>();
    // The task is returned unfinished, and caller and routine share it until the routine completes
    // it.
    StartRoutine(Build(task, arena->name()));
    return task;
  }

 private:
  // Both parameters are taken by value because the routine goes on a frame after SpawnStage has
  // returned.
  engine::Routine Build(std::shared_ptr<StageTask> task, std::string arena) {
    YIELD(nullptr);
    engine::SceneObject::Create("Stage of " + arena);
    task->Complete();
  }
};

/// The player's lead over the opponent, from -10 to 10.
class LeadCalculator : public RPSCalculatorSO {
 public:
  class Lead : public RPSData {
   public:
    // Keeps its own copy of the range, so changing the calculator's range later leaves earlier
    // results as they were.
    Lead(float player, float opponent, RangeFloatValue range) : RPSData(player, opponent), m_Range(range) {}
    float rpsValue() const override { return scoreOfPlayer() - scoreOfOpponent(); }
    std::string stateLabel() const override { return rpsValue() > 0 ? k_AdvantageLabel : k_EvenLabel; }
    RangeFloatValue rpsRange() const override { return m_Range; }

   private:
    RangeFloatValue m_Range;
  };
  std::shared_ptr<RPSData> CalcRPSValue(float player, float opponent) override {
    return std::make_shared<Lead>(player, opponent, range);
  }
  RangeFloatValue range{-10, 10};
};

class MatchManagerTest : public testing_support::ItemTest {
 protected:
  void SetUp() override {
    ItemTest::SetUp();
    // Registered before the manager's fields are read, since they refer to the enum by this text
    // name.
    engine::TypeRegistry::Enum<MatchStep>("Tests.MatchStep");
    arena = Make<app::ArenaSO>("Duel", "m_guid: duel\nm_NumOfRounds: 3");
    opponentVariable = Make<PlayerInfoVariable>("Opponent", "");
    matchmaking = engine::Assets::Make<PoolMatchmaking>();
    // Two seconds of searching, which the tests count as 2 × 60 frames.
    engine::ReadFields(*matchmaking, engine::ParseYaml("m_SearchingDuration: 2", "matchmaking.yaml"));

    engine::SceneObject& host = engine::SceneObject::Create("PvP");
    {
      engine::InstantiationScope scope;
      manager = &host.AddComponent<PvPMatchManager>();
      // Resolved by name to the variable made above, which the manager fills with the opponent
      // when a match is prepared.
      std::string fields = "m_InfoOfOpponent: Opponent\n";
      const std::pair<const char*, const char*> codes[] = {
          {"m_MatchPreparedEventCode", "Prepared"},
          {"m_MatchStartedEventCode", "Started"},
          {"m_RoundCompletedEventCode", "RoundCompleted"},
          {"m_FinalRoundCompletedEventCode", "FinalRoundCompleted"},
          {"m_MatchCompletedEventCode", "Completed"}};
      // Adds one line per event, such as "m_MatchPreparedEventCode: {m_EventType: Tests.MatchStep,
      // m_EventCode: Prepared}".
      for (const auto& [field, step] : codes)
        fields += std::string(field) + ": {m_EventType: Tests.MatchStep, m_EventCode: " + step + "}\n";
      engine::ReadFields(*manager, engine::ParseYaml(fields, "manager.yaml"), &m_Resolver);
      spawner = &host.AddComponent<FloorSpawner>();
    }
    for (MatchStep step : {MatchStep::Prepared, MatchStep::Started, MatchStep::RoundCompleted,
                           MatchStep::FinalRoundCompleted, MatchStep::Completed}) {
      // The step is captured by value because the loop variable is gone when the event arrives.
      // `current` is read through the fixture at that moment, so one subscription serves every
      // match of a test.
      GameEventHandler::AddActionEvent(step, this, [this, step](const ObjectArray& payload) {
        steps.push_back(engine::EnumValue(step).Name());
        ASSERT_EQ(payload.size(), 1u);
        EXPECT_EQ(std::any_cast<std::shared_ptr<PvPMatch>>(payload[0]), current);
      });
    }
    local = MakeContestant("Ada", true);
  }

  /// Finds an opponent through the matchmaking's pause and builds the stage; the match is then prepared.
  std::shared_ptr<PvPMatch> Matchmade() {
    auto bot = MakeContestant("Bot", false);
    matchmaking->pool = {bot};
    std::shared_ptr<Contestant> found;
    // The callback writes to a local variable by reference, so the routine has to finish before
    // this function returns; the 122 frames below cover the 120 of the pause.
    spawner->StartRoutine(matchmaking->FindOpponent_CR(
        arena.get(), [&found](std::shared_ptr<Contestant> opponent) { found = opponent; }, {}));
    Frames(2 * 60 + 2);
    EXPECT_EQ(found, bot);
    // The local player becomes contestant A and the bot contestant B, which the round scripts rely
    // on. Callers still have to prepare and start the match themselves.
    current = PvPMatch::CreateMatch(arena.get(), local, found);
    std::shared_ptr<IAsyncTask<>> stage = spawner->SpawnStage(arena.get());
    // One frame takes the spawner past its single yield, where it creates the stage and completes
    // the task.
    Frames(1);
    EXPECT_TRUE(stage->isCompleted());
    return current;
  }

  std::shared_ptr<app::ArenaSO> arena;
  std::shared_ptr<PlayerInfoVariable> opponentVariable;
  std::shared_ptr<PoolMatchmaking> matchmaking;
  // The scene object "PvP" owns both components; these are plain pointers to them.
  PvPMatchManager* manager = nullptr;
  FloorSpawner* spawner = nullptr;
  std::shared_ptr<Contestant> local;
  std::shared_ptr<PvPMatch> current;
  std::vector<std::string> steps;
};

TEST_F(MatchManagerTest, BestOfThreeMatchesRunFromMatchmakingToTheArenasCounters) {
  struct Case {
    const char* what;
    const char* rounds;  // L: the local player wins, O: the opponent wins; a trailing ! marks an AFK round
    int won, lost, abandoned;
  };
  // The arena is shared and its counters are not reset, so the numbers are running totals: the
  // second row still shows the win of the first. In "OL!" the score is only 1:1, but the
  // opponent's absence decides the match as a win; in "LO!" the local player is the absent one,
  // which counts as abandoned and not as lost.
  const Case cases[] = {
      {"won in two rounds", "LL", 1, 0, 0},
      {"lost in three rounds", "LOO", 1, 1, 0},
      {"won after the opponent went away", "OL!", 2, 1, 0},
      {"abandoned by the local player", "LO!", 2, 1, 1},
  };
  for (const Case& test : cases) {
    // Cleared for each match, so that the first and last step checked below belong to this one.
    steps.clear();
    auto match = Matchmade();
    manager->PrepareMatch(match);
    EXPECT_EQ(opponentVariable->value(), match->contestantB()) << test.what;
    manager->StartMatch(match);
    EXPECT_EQ(manager->GetCurrentMatchOfPlayer(), match) << test.what;
    const std::string rounds = test.rounds;
    for (size_t i = 0; i < rounds.size(); ++i) {
      // The mark is not a round of its own but belongs to the letter before it: "OL!" plays O
      // normally, then L with afk set, and skips the third character.
      if (rounds[i] == '!') continue;
      const bool afk = i + 1 < rounds.size() && rounds[i + 1] == '!';
      manager->EndRound(match, rounds[i] == 'L' ? match->contestantA() : match->contestantB(), afk);
    }
    manager->EndMatch(match);
    manager->EndMatch(match);  // a second end counts nothing
    EXPECT_EQ(arena->totalNumOfWonMatches(), test.won) << test.what;
    EXPECT_EQ(arena->totalNumOfLostMatches(), test.lost) << test.what;
    EXPECT_EQ(arena->totalNumOfAbandonedMatches(), test.abandoned) << test.what;
    EXPECT_TRUE(manager->inProgressMatches().empty()) << test.what;
    EXPECT_EQ(manager->GetCurrentMatchOfPlayer(), nullptr);
    EXPECT_EQ(steps.front(), "Prepared") << test.what;
    EXPECT_EQ(steps.back(), "Completed") << test.what;
    // Whether by two wins or by an absence, a match is decided once, and the second EndMatch does
    // not announce it again.
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "FinalRoundCompleted"), 1) << test.what;
  }
  // Two won, one lost and one abandoned: each of the four matches is counted in a single counter.
  EXPECT_EQ(arena->totalNumOfPlayedMatches(), 4);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(MatchManagerTest, StepsOutOfTurnAreIgnoredAndAMatchWithoutADecidingRoundCountsAsAbandoned) {
  auto match = Matchmade();
  match->setContestantB(nullptr);
  manager->PrepareMatch(match);  // the match logs why; nothing is announced
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(opponentVariable->value(), nullptr);
  match->setContestantB(MakeContestant("Bot", false));

  // Starting does not require a successful preparation. The second start is ignored, so the match
  // is listed only once.
  manager->StartMatch(match);
  manager->StartMatch(match);
  EXPECT_EQ(manager->inProgressMatches().size(), 1u);
  manager->PrepareMatch(match);  // once started, preparing is ignored
  manager->EndRound(match, match->contestantA(), false);
  // One win of the two needed leaves the match undecided, and ending it then counts as abandoned
  // although the local player was ahead.
  manager->EndMatch(match);  // ended before a round decided it
  EXPECT_EQ(arena->totalNumOfAbandonedMatches(), 1);
  EXPECT_EQ(arena->totalNumOfLostMatches(), 0);

  manager->StartMatch(match);  // a completed match starts again
  EXPECT_EQ(manager->inProgressMatches().size(), 1u);
  // The score survives the early end, so this win is the second one and decides the match; the two
  // rounds after it change neither the number of rounds nor the winner.
  manager->EndRound(match, match->contestantA(), false);  // decides: 2 of 3 with the round before
  manager->EndRound(match, match->contestantB(), false);  // after the deciding round: ignored
  manager->EndRound(match, match->contestantB(), true);
  EXPECT_EQ(match->currentNumOfRounds(), 2);
  EXPECT_TRUE(match->isVictory());
  manager->EndMatch(match);
  EXPECT_EQ(arena->totalNumOfWonMatches(), 1);
  EXPECT_EQ(std::count(steps.begin(), steps.end(), "Prepared"), 0);
  // The missing opponent is the only thing logged: steps out of turn are dropped without an error.
  EXPECT_TRUE(Errors().size() == 1 && Logged(engine::LogType::Error, "Bruhhh???"));
}

TEST_F(MatchManagerTest, TheMatchmakingHandsOverTheOpponentFoundAtItsFirstStepAfterTheFullPause) {
  auto first = MakeContestant("First", false);
  auto strong = MakeContestant("Strong", false);
  matchmaking->pool = {first, strong};
  std::vector<std::shared_ptr<Contestant>> handed;
  // The predicate rejects First by address, which leaves Strong as the only match in the pool.
  spawner->StartRoutine(matchmaking->FindOpponent_CR(
      arena.get(), [&](std::shared_ptr<Contestant> opponent) { handed.push_back(opponent); },
      [&](const Contestant& candidate) { return &candidate != first.get(); }));
  // Had the search run after the pause, it would find nobody, as the predicate rejects the one
  // candidate left. Receiving Strong shows that the choice was made at the first step.
  matchmaking->pool = {first};  // the pool changes while searching
  // 115 frames are short of the 120 of the pause and 125 are past it. Comparing the whole list
  // also shows that the callback ran just once.
  Frames(2 * 60 - 5);
  EXPECT_TRUE(handed.empty());
  Frames(10);
  EXPECT_EQ(handed, (std::vector<std::shared_ptr<Contestant>>{strong}));
}

TEST_F(MatchManagerTest, TheScoreComparisonPlacesItsValueInsideItsRange) {
  LeadCalculator calculator;
  struct Case {
    float player, opponent;
    float min, max;
    float expected;
  };
  // The result is (lead - min) / (max - min), held between 0 and 1: a lead of 5 in 0 to 10 gives
  // 0.5, -3 gives 0 and 12 gives 1. A range of 4 to 4 has no width to divide by and gives 0. A
  // lead of 0 in -10 to 10 lies in the middle.
  const Case cases[] = {
      {5, 0, 0, 10, 0.5f}, {0, 3, 0, 10, 0}, {12, 0, 0, 10, 1}, {5, 0, 4, 4, 0}, {2, 2, -10, 10, 0.5f}};
  for (const Case& test : cases) {
    calculator.range = RangeFloatValue(test.min, test.max);
    auto data = calculator.CalcRPSValue(test.player, test.opponent);
    EXPECT_FLOAT_EQ(data->rpsInverseLerp(), test.expected) << test.player << " vs " << test.opponent;
  }
  EXPECT_EQ(calculator.CalcRPSValue(2, 2)->stateLabel(), "Even");
}

TEST_F(MatchManagerTest, AnEmptyOrUnknownEventCodeRaisesNothing) {
  engine::SceneObject& other = engine::SceneObject::Create("Quiet");
  PvPMatchManager* quiet = nullptr;
  {
    engine::InstantiationScope scope;
    quiet = &other.AddComponent<PvPMatchManager>();
    // The started event names a code that MatchStep lacks, and the other codes are left out
    // altogether. The fixture's handlers still listen, so any event raised would show up in the
    // steps.
    engine::ReadFields(
        *quiet,
        engine::ParseYaml("m_MatchStartedEventCode: {m_EventType: Tests.MatchStep, m_EventCode: Nope}",
                          "quiet.yaml"),
        &m_Resolver);
  }
  current = PvPMatch::CreateMatch(arena.get(), local, MakeContestant("Bot", false));
  quiet->PrepareMatch(current);
  quiet->StartMatch(current);
  EXPECT_TRUE(steps.empty());
  // The match itself moves on as usual: a manager without usable codes is silent, not blocked.
  EXPECT_EQ(current->status(), PvPMatch::Status::InProgress);
}

}  // namespace
