// The game's level: each guard taken down is counted and announced, the last one opens the way out,
// the player's death loses the level, play begins on the main screen's event, and a level ends once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "framework/events/game_event_handler.h"
#include "gameplay/guards/npc_character_controller.h"
#include "gameplay/levels/custom_level_controller.h"
#include "gameplay/player/player_character_controller.h"
#include "support/world.h"

namespace {

using engine::SceneObject;
using Words = std::vector<std::string>;

// Raises defeats by hand on a level with three guards and a player, and records what the level
// announces as words in heard. The handlers are attached in SetUp before any defeat, so comparing
// the whole list checks the order of the events and that nothing extra was announced.
class CustomLevelControllerTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The characters never wake: the tests raise their defeats themselves.
    SceneObject& cast = SceneObject::Create("Cast");
    cast.SetActive(false);
    std::vector<engine::Ref<NPCCharacterController>> list;
    for (int i = 0; i < 3; ++i) {
      SceneObject& guard = SceneObject::Create("Guard " + std::to_string(i));
      // Parented to the inactive cast before the component is added, so the controller never sits
      // on an active object, not even briefly.
      guard.transform().SetParent(&cast.transform());
      guards.push_back(&guard.AddComponent<NPCCharacterController>());
      list.emplace_back(guards.back());
    }
    SceneObject& body = SceneObject::Create("Player");
    body.transform().SetParent(&cast.transform());
    player = &body.AddComponent<PlayerCharacterController>();

    engine::InstantiationScope scope;
    level = &SceneObject::Create("Level").AddComponent<CustomLevelController>();
    level->SetCharacters(list, player);
    // The count is read inside the handler, so the words also prove that it drops before the event
    // is raised: the first of three defeats must read "2 left".
    level->OnAnyEnemyDefeated.Subscribe(level, [this] {
      heard.push_back("defeated, " + std::to_string(level->RemainEnemyCount()) + " left");
    });
    level->OnAllEnemiesCleared.Subscribe(level, [this] { heard.push_back("cleared"); });
    level->LevelStarted.Subscribe(level,
                                  [this](TarnwickGames::LevelController&) { heard.push_back("started"); });
    // IsVictory is asked while the event is being raised, so the outcome must be settled before
    // the level announces its end.
    level->LevelEnded.Subscribe(level, [this](TarnwickGames::LevelController& ended) {
      heard.push_back(ended.IsVictory() ? "won" : "lost");
    });
  }
  // Raises only the event and does not itself put the character through its death, so the same
  // character can be defeated twice in one test.
  void Defeat(DVCharacterController& character) { character.OnCharacterDefeated.Raise(character); }

  std::vector<NPCCharacterController*> guards;
  PlayerCharacterController* player = nullptr;
  CustomLevelController* level = nullptr;
  Words heard;
};

TEST_F(CustomLevelControllerTest, EveryGuardDownIsCountedAndTheLastOpensTheWayOut) {
  EXPECT_EQ(level->RemainEnemyCount(), 3);
  Kestrune::Events::GameEventHandler::Invoke(GameplayEventCode::OnPlayButtonClicked);
  for (NPCCharacterController* guard : guards) Defeat(*guard);
  EXPECT_EQ(heard, (Words{"started", "defeated, 2 left", "defeated, 1 left", "defeated, 0 left", "cleared"}));
  EXPECT_FALSE(level->HasEnded()) << "the level ends at the exit";
  EXPECT_EQ(level->LevelState(), CustomLevelController::State::Playing);
}

TEST_F(CustomLevelControllerTest, ALevelEndsOnceAndItsFirstOutcomeStands) {
  // Play is never begun here, so "started" is absent from the list, yet the defeat is counted and
  // the player's death still ends the level.
  Defeat(*guards[0]);
  Defeat(*player);
  EXPECT_EQ(heard, (Words{"defeated, 2 left", "lost"}));
  level->EndLevel(CustomLevelController::State::Win);  // the exit's doors shut after the death
  Defeat(*player);
  EXPECT_EQ(heard, (Words{"defeated, 2 left", "lost"}));
  EXPECT_FALSE(level->IsVictory());
}

TEST_F(CustomLevelControllerTest, ALastGuardDownAfterThePlayerDiedKeepsTheWayOutShut) {
  Defeat(*guards[0]);
  Defeat(*guards[1]);
  // Uses the player's real death instead of Defeat; "lost" must come out of this call, before the
  // last guard falls.
  player->SetCharacterDie(engine::Vector3(0, 0, 1));
  Defeat(*guards[2]);
  // The last guard is still counted down to 0, but "cleared" does not follow because the level is
  // already lost.
  EXPECT_EQ(heard, (Words{"defeated, 2 left", "defeated, 1 left", "lost", "defeated, 0 left"}));
  EXPECT_EQ(level->LevelState(), CustomLevelController::State::Lose);
}

TEST_F(CustomLevelControllerTest, AfterItsDestructionTheLevelNoLongerHearsPlayBegin) {
  engine::Destroy(&level->sceneObject());
  Frames(1);
  // The event is invoked through a static call that needs no level, so a subscription left behind
  // would still be reached here. The list belongs to the fixture and can be read after the level
  // is gone.
  Kestrune::Events::GameEventHandler::Invoke(GameplayEventCode::OnPlayButtonClicked);
  EXPECT_TRUE(heard.empty());
}

}  // namespace
