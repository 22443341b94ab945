// The content check's rule for levels: a level without guards, without a player or without an exit is
// reported with its file; other trees pass unseen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "gameplay/guards/npc_character_controller.h"
#include "gameplay/levels/custom_level_controller.h"
#include "gameplay/levels/level_content_rule.h"
#include "gameplay/levels/win_checker.h"
#include "gameplay/player/player_character_controller.h"
#include "support/world.h"

namespace {

using engine::SceneObject;

// Builds a small level tree in code, runs gameplay::CheckLevels over that one root and compares
// the returned messages. Level assembles the guard, player and exit that the case asks for and
// hands the first two to the controller. Check starts from a new error list on every call, so
// messages of one case cannot reach the next.
class LevelContentRuleTest : public testing_support::WorldTest {
 protected:
  /// A level tree as the check builds it, inactive.
  SceneObject& Level(bool guard, bool player, bool exit) {
    SceneObject& root = SceneObject::Create("Level");
    // Switched off before any child exists, so the components added below join an inactive tree.
    root.SetActive(false);
    auto Child = [&root](const std::string& name) -> SceneObject& {
      SceneObject& child = SceneObject::Create(name);
      // Parented before the caller adds a component; otherwise the component would land on a
      // separate, active object.
      child.transform().SetParent(&root.transform());
      return child;
    };
    std::vector<engine::Ref<NPCCharacterController>> guards;
    if (guard) guards.emplace_back(&Child("Guard").AddComponent<NPCCharacterController>());
    PlayerCharacterController* hero =
        player ? &Child("Player").AddComponent<PlayerCharacterController>() : nullptr;
    if (exit) Child("Exit").AddComponent<WinChecker>();
    // A missing guard arrives as an empty list and a missing player as null. The exit is not
    // handed over at all: it exists just as a WinChecker below the root.
    root.AddComponent<CustomLevelController>().SetCharacters(guards, hero);
    return root;
  }
  std::vector<std::string> Check(SceneObject& root) {
    std::vector<std::string> errors;
    SceneObject* const roots[] = {&root};
    gameplay::CheckLevels("levels/level_09.yaml", roots, errors);
    return errors;
  }
};

TEST_F(LevelContentRuleTest, ALevelNeedsGuardsAPlayerAndAnExit) {
  struct Case {
    bool guard, player, exit;
    std::vector<std::string> errors;
  };
  for (const Case& c : {
           Case{true, true, true, {}},
           Case{false, true, true, {"levels/level_09.yaml: the level 'Level' has no guards"}},
           Case{true, false, true, {"levels/level_09.yaml: the level 'Level' has no player"}},
           Case{true, true, false, {"levels/level_09.yaml: the level 'Level' has no exit"}},
       }) {
    SCOPED_TRACE(c.errors.empty() ? "complete" : c.errors.front());
    // The whole list is compared, so a second message for the same tree fails the case too.
    EXPECT_EQ(Check(Level(c.guard, c.player, c.exit)), c.errors);
  }
  // This tree lacks all three parts as well, yet must give no message.
  SceneObject& room = SceneObject::Create("Room");
  EXPECT_TRUE(Check(room).empty()) << "a tree without a level controller is no level";
}

}  // namespace
