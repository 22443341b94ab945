#pragma once
// Guards on a small navigation floor: guards and a player assembled the way their templates assemble
// them, the level's alert asset, and stepping by physics steps.

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "gameplay/gameplay_fixture.h"

class BehaviorTreeDataSO;
class DVCharacterController;
class NPCBehaviorTree;
class NPCCharacterController;
class PlayerCharacterController;

namespace gameplay_testing {

class GuardTest : public GameplayTest {
 protected:
  static constexpr int kObstacleLayer = 8;  // the project's UnInteractable: walls block sight
  static constexpr float kEyeHeight = 0.5f;

  /// The floor, baked once the scene has its walls: call Bake() after adding them.
  void SetUp() override;
  void Bake();

  /// A guard at `at` facing +z, with an eye at kEyeHeight that carries the cone's mesh. `guardFields` and
  /// `treeFields` add to the controller's and the tree's fields in YAML.
  NPCCharacterController& Guard(const std::string& name, engine::Vector3 at,
                                std::string_view guardFields = {}, std::string_view treeFields = {});
  /// A guard of the game's own templates ("templates/guards/guard"), renamed, set down at `at`, with the
  /// route given in YAML as the tree's m_PatrolBehaviours.
  NPCCharacterController& GuardFromTemplate(const std::string& path, const std::string& name,
                                            engine::Vector3 at, std::string_view route = "[]");
  NPCBehaviorTree& TreeOf(const NPCCharacterController& guard) const;
  /// The player at `at`, its body on the Player layer.
  PlayerCharacterController& Player(engine::Vector3 at);
  /// Teleports a character: its body, the body's object and the character, seen by queries at once.
  static void Place(DVCharacterController& character, engine::Vector3 at);
  /// An empty object to route a guard through.
  engine::SceneObject& Point(const std::string& name, engine::Vector3 at, float heading = 0);
  /// The level's alert, which the guards share.
  BehaviorTreeDataSO& Alert() const;

  /// Runs `count` physics steps, one frame of 0.02 s each.
  void Steps(int count);
};

}  // namespace gameplay_testing
