// A guard's eye: the cone it draws (a fan of sight rays cut at walls, with refined corners) and whom it
// sees inside it: the living, visible player on the navigation mesh, within its angle and in the open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/content/content.h"
#include "engine/content/resources.h"
#include "engine/core/input.h"
#include "engine/core/transform.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "gameplay/behaviour/behavior_tree_data_so.h"
#include "gameplay/characters/character_movement_controller.h"
#include "gameplay/guards/check_enemy_in_fov.h"
#include "gameplay/guards/guard_blackboard.h"
#include "gameplay/guards/guard_fixture.h"
#include "gameplay/guards/npc_behavior_tree.h"
#include "gameplay/guards/npc_character_controller.h"
#include "gameplay/input/virtual_joystick.h"
#include "gameplay/player/player_character_controller.h"
#include "gameplay/weapons/weapon.h"

namespace {

using DesignPatterns::BehaviorTree::NodeState;
using engine::Vector3;

class ViewCheckTest : public gameplay_testing::GuardTest {
 protected:
  /// A guard at the origin looking along +z, whose tree has been built by its first step.
  NPCCharacterController& Watcher(std::string_view treeFields = {}) {
    NPCCharacterController& guard = Guard("Watcher", Vector3(0), {}, treeFields);
    Bake();
    Steps(1);
    return guard;
  }
  static CheckEnemyInFOV& Eye(const NPCCharacterController& guard) {
    auto* root = guard.GetComponent<NPCBehaviorTree>()->root();
    auto& sense = *root->children()[0]->children()[0]->children()[0];
    return dynamic_cast<CheckEnemyInFOV&>(*sense.children()[1]);
  }
  static const engine::Mesh& Cone(const NPCCharacterController& guard) { return *Eye(guard).viewMesh; }
  /// The cone's points back in the eye's horizontal plane, without the cut-away push.
  static std::vector<Vector3> Fan(const NPCCharacterController& guard) {
    const CheckEnemyInFOV& eye = Eye(guard);
    std::vector<Vector3> points;
    const auto& vertices = Cone(guard).vertices();
    for (size_t i = 1; i < vertices.size(); ++i)
      points.push_back(vertices[i] - Vector3(0, 0, eye.maskCutawayDst));
    return points;
  }
};

TEST_F(ViewCheckTest, AnOpenConeIsAFanOfItsStepsOnTheArc) {
  NPCCharacterController& guard = Watcher();
  const engine::Mesh& cone = Cone(guard);
  EXPECT_EQ(cone.name(), "View Mesh");
  EXPECT_EQ(cone.vertexCount(), 11) << "the eye and 10 casts over 9 steps of 10 degrees";
  EXPECT_EQ(cone.GetTriangles(0).size(), 9u * 3);
  EXPECT_EQ(cone.vertices()[0], Vector3(0));
  for (const Vector3& point : Fan(guard)) EXPECT_NEAR(glm::length(point), 5, 1e-4f);
  EXPECT_NEAR(Fan(guard).front().x, -5 * std::sin(glm::radians(45.0f)), 1e-4f) << "from the left edge";
  EXPECT_NEAR(Fan(guard).back().x, 5 * std::sin(glm::radians(45.0f)), 1e-4f) << "to the right edge";
  EXPECT_EQ(guard.GetComponentInChildren<engine::MeshFilter>()->sharedMesh(), Eye(guard).viewMesh);
}

TEST_F(ViewCheckTest, TheStepsAreTheAngleTimesTheResolutionRoundedHalfToEvenAndAtLeastOne) {
  struct Case {
    float angle, resolution;
    int steps;
  };
  for (const Case& c : {Case{90, 0.1f, 9}, Case{360, 0.5f, 180}, Case{85, 0.1f, 8}, Case{95, 0.1f, 10},
                        Case{90, 0, 1}, Case{120, 0.001f, 1}})
    EXPECT_EQ(CheckEnemyInFOV::StepCount(c.angle, c.resolution), c.steps) << c.angle << " x " << c.resolution;
}

TEST_F(ViewCheckTest, AWallCutsTheConeAndItsCornerIsRefined) {
  // Across the right half of the view, 3 m ahead.
  Wall("Wall", {3, 1, 3.2f}, {6, 2, 0.4f}, kObstacleLayer);
  NPCCharacterController& guard = Watcher();
  const std::vector<Vector3> fan = Fan(guard);
  EXPECT_EQ(fan.size(), 10u + 2) << "one edge, found from both sides";
  int cut = 0;
  for (const Vector3& point : fan) {
    EXPECT_LE(glm::length(point), 5 + 1e-4f);
    if (point.x > 0.05f) {
      EXPECT_NEAR(point.z, 3, 1e-3f) << "stops at the wall's face";
      ++cut;
    }
  }
  EXPECT_GE(cut, 5);
  // The refined corner lies between the last open cast and the first cut one.
  const auto corner = std::find_if(fan.begin(), fan.end(), [](const Vector3& p) { return p.x > 0.05f; });
  ASSERT_NE(corner, fan.begin());
  EXPECT_LT(corner->x, 3 * std::tan(glm::radians(10.0f))) << "closer to the wall's end than a whole step";
}

TEST_F(ViewCheckTest, TheGuardSeesThePlayerOnlyInTheOpenInsideItsAngleAndRange) {
  struct Case {
    const char* what;
    Vector3 at;
    bool seen;
  } cases[] = {
      {"ahead", {0, 0, 3}, true},
      {"inside the angle", {1.5f, 0, 3}, true},
      {"outside the angle", {3, 0, 1}, false},
      {"behind", {0, 0, -3}, false},
      {"beyond the view", {0, 0, 5.6f}, false},
      {"behind a wall", {-2, 0, 4}, false},
  };
  Wall("Wall", {-2, 1, 3}, {1.2f, 2, 0.4f}, kObstacleLayer);
  PlayerCharacterController& player = Player({0, 0, 3});
  NPCCharacterController& guard = Watcher();
  for (const Case& c : cases) {
    Place(player, c.at);
    engine::Transform* target = nullptr;
    EXPECT_EQ(Eye(guard).CheckEnemy(target), c.seen) << c.what;
    EXPECT_EQ(guard.TargetedEnemy() == &player, c.seen) << c.what;
  }
}
/// The player of the game's template, steered by the screen joystick, in front of a high wall that he can
/// hide against, and a guard of the game's template watching him.
class ViewCheckOnContentTest : public ViewCheckTest {
 protected:
  static constexpr engine::Vector2 kCentre{270, 300};  // where the finger goes down

  void SetUp() override {
    ViewCheckTest::SetUp();
    {
      engine::InstantiationScope scope;
      auto& joystick = engine::SceneObject::Create("Joystick").AddComponent<VirtualJoyStick>();
      gameplay_testing::Author(joystick, "data: input/joystick");
    }
    Wall("High Wall", {0, 1, 1.5f}, {8, 2, 1}, engine::LayerMask::NameToLayer("HighCover"));
    engine::SceneObject& level = engine::SceneObject::Create("Level");
    player =
        engine::Instantiate(*engine::Content::FindTemplate("templates/characters/player"), &level.transform())
            .GetComponent<PlayerCharacterController>();
    guard = &GuardFromTemplate("templates/guards/guard", "Guard", {0, 0, -4});
    Bake();
    Steps(1);
    TreeOf(*guard).setEnabled(false);  // the test asks the eye itself
    player->SetControllable(true);
  }
  void Push(engine::Vector2 drag) {
    if (!pressed) {
      engine::Input::PointerMove(kCentre);
      engine::Input::PointerDown(kCentre);
      Frames(1);
      pressed = true;
    }
    engine::Input::PointerMove(kCentre + drag);
    Frames(1);
  }
  bool Sees() {
    engine::Transform* target = nullptr;
    return Eye(*guard).CheckEnemy(target);
  }

  PlayerCharacterController* player = nullptr;
  NPCCharacterController* guard = nullptr;
  bool pressed = false;
};

TEST_F(ViewCheckOnContentTest, TheGuardSeesThePlayerInTheOpenButNotHiddenAgainstCoverNorDead) {
  EXPECT_TRUE(Sees()) << "in the open";
  Push({0, 200});  // into the wall: he hides with his back to it
  Frames(3);
  ASSERT_TRUE(player->IsCamouflage());
  EXPECT_FALSE(Sees()) << "camouflaged";
  Push({0, -200});  // away from it
  Frames(6);
  ASSERT_FALSE(player->IsCamouflage());
  EXPECT_TRUE(Sees()) << "out of hiding";
  player->SetCharacterDie({0, 0, 1});
  EXPECT_FALSE(Sees()) << "dead";
}

TEST_F(ViewCheckOnContentTest, OnItsFirstSightingAGuardStrikesOnlyInReachAfterACompletedChaseAtOnce) {
  Weapon& katana = *guard->CurrentUsingWeapon();
  ASSERT_LT(guard->DetectRadius(), 4) << "the player stands beyond the katana's reach";
  Eye(*guard).Evaluate();
  EXPECT_EQ(Eye(*guard).state(), NodeState::Success);
  EXPECT_EQ(katana.lastAttackTime(), 0) << "surprised: no strike from afar";
  // The chase has run its course: the alert selector holds "Surprised" false.
  TreeOf(*guard).root()->children()[0]->SetLocalData(GuardBlackboard::k_Surprised, false);
  Frames(1);
  Eye(*guard).Evaluate();
  EXPECT_GT(katana.lastAttackTime(), 0) << "it attacks at once";
}

TEST_F(ViewCheckTest, APlayerOffTheNavigationMeshIsNotSeenThoughTheGuardTargetsHimForThatStep) {
  // A plinth that does not block sight: the mesh keeps clear of its footprint.
  Wall("Plinth", {0, 0.5f, 3}, {3, 1, 3}, engine::LayerMask::NameToLayer("Water"));
  PlayerCharacterController& player = Player({0, 1, 3});
  NPCCharacterController& guard = Watcher();
  Place(player, {0, 1, 3});
  EXPECT_EQ(Eye(guard).Evaluate(), NodeState::Failure);
  EXPECT_EQ(guard.TargetedEnemy(), &player);
  EXPECT_FALSE(Alert().GetSharedData(GuardBlackboard::k_LastKnownPosition).has_value());
}

}  // namespace
