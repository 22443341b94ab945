#pragma once
// The level-play fixture: a clean world on the game's own content, a floor, and characters assembled
// the way templates assemble them, with their fields read from YAML.

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "gameplay/characters/dv_character_controller.h"
#include "support/world.h"

namespace gameplay_testing {

/// A character whose targeting is the test's: it locks the opponent it is given, as a guard's tree
/// would, and takes its skin's relay and weapon when the skin is ready, as the player and guards do.
class TestCharacter : public DVCharacterController {
 public:
  using DVCharacterController::m_AnimationEventTrigger;
  using DVCharacterController::m_TargetedEnemy;

  engine::Ref<DVCharacterController> opponent;

  void HandleOnCharacterSkinInitialized(const Kestrune::Events::ObjectArray& parameters) override;
  bool AcquireEnemy() override;
};

class GameplayTest : public testing_support::WorldTest {
 protected:
  static constexpr int kPlayerLayer = 3;
  static constexpr int kCharacterLayer = 6;

  void SetUp() override;
  void TearDown() override;

  /// A 60 m square floor whose top is at height 0.
  engine::SceneObject& Floor();
  /// A static box, centre and size in metres.
  engine::SceneObject& Wall(const std::string& name, engine::Vector3 center, engine::Vector3 size,
                            int layer = 0);
  /// A character at `at` facing +z: the object, its mover and a body with a capsule on `layer`. `fields`
  /// are the character's own fields in YAML; "@Name" names a scene object.
  TestCharacter& Character(const std::string& name, engine::Vector3 at, int layer, std::string_view fields);
};

/// Reads fields into `target` as content would: "@Name" names a scene object (or its component of the
/// field's type), any other text an asset's content path.
void Author(engine::Object& target, std::string_view yaml);

}  // namespace gameplay_testing
