// Guards of the game's own templates at work: one patrols, sees the player, shoots him, loses him,
// looks where he was, searches and patrols again, while a second guard and a security camera share the
// alarm through the level's alert.
#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/content/resources.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "gameplay/behaviour/behavior_tree_data_so.h"
#include "gameplay/characters/character_movement_controller.h"
#include "gameplay/guards/guard_blackboard.h"
#include "gameplay/guards/guard_fixture.h"
#include "gameplay/guards/npc_behavior_tree.h"
#include "gameplay/guards/npc_character_controller.h"
#include "gameplay/guards/task_patrol.h"
#include "gameplay/player/player_character_controller.h"
#include "gameplay/weapons/weapon.h"

namespace {

using engine::Vector3;
namespace Keys = GuardBlackboard;

class GuardFlowTest : public gameplay_testing::GuardTest {
 protected:
  static constexpr int kHighCover = 10;

  // The wall covers x from -6 to 2 at z = 5 and is 2 m high, enough to hide a player of 1.8 m
  // standing at (-2, 0, 7). Both patrol points lie on the near side, 6 m apart, so the route does
  // not lead round it.
  void SetUp() override {
    GuardTest::SetUp();
    // A wall that the player can step behind, out of the guard's sight.
    Wall("Wall", {-2, 1, 5}, {8, 2, 0.4f}, kHighCover);
    Point("North", {0, 0, 3});
    Point("South", {0, 0, -3});
    Point("Post", {14, 0, -8});
  }

  /// Runs steps until `done` holds, at most `limit`; answers how many ran.
  template <typename Done>
  int Until(int limit, Done done) {
    // The condition is tested before each step, so one that already holds answers 0. A condition
    // first met by the very last step answers `limit`, just like one that was not met, which is
    // why callers compare with less than.
    int steps = 0;
    while (steps < limit && !done()) {
      Steps(1);
      ++steps;
    }
    return steps;
  }
  std::optional<Vector3> LastKnown() {
    return Keys::Position(Alert().GetSharedData(Keys::k_LastKnownPosition));
  }
  // Visibility and picture are both needed, because the picture also changes while the marker is
  // hidden. The sprite is tested before its path is read.
  static bool Marked(const NPCCharacterController& guard, const std::string& picture) {
    const engine::SpriteRenderer& marker = *guard.MarkerHUD();
    return marker.sceneObject().activeSelf() && marker.sprite() &&
           marker.sprite()->texturePath() == "sprites/guards/" + picture + ".svg";
  }
  // Returns a copy, so a colour kept from before a sighting can be compared with the cone's colour
  // later.
  static engine::Color ConeColor(const NPCCharacterController& guard) {
    return guard.GetComponent<NPCBehaviorTree>()
        ->fieldOfViewRenderer()
        ->GetComponent<engine::MeshRenderer>()
        ->sharedMaterial()
        ->color();
  }
  // Relies on patrol being the root's second child. If the order of the tree changes, the cast of
  // a reference throws std::bad_cast rather than giving a wrong task.
  static TaskPatrol& Patrol(const NPCCharacterController& guard) {
    return dynamic_cast<TaskPatrol&>(*guard.GetComponent<NPCBehaviorTree>()->root()->children()[1]);
  }
};

TEST_F(GuardFlowTest, AGuardPatrolsSeesShootsLosesInvestigatesSearchesAndPatrolsAgain) {
  NPCCharacterController& shooter =
      GuardFromTemplate("templates/guards/ranged_guard", "Shooter", {0, 0, -3},
                        "[{patrolMovementType: Walk, patrolPoint: '@North', waitAfterCompletion: 0.5},"
                        " {patrolMovementType: Walk, patrolPoint: '@South', waitAfterCompletion: 0.5}]");
  NPCCharacterController& sentry = GuardFromTemplate("templates/guards/guard", "Sentry", {14, 0, -8},
                                                     "[{patrolMovementType: Idle, patrolPoint: '@Post'}]");
  PlayerCharacterController& player = Player({-2, 0, 7});  // behind the wall
  int hits = 0;
  player.OnCharacterHit.Subscribe(this, [&](float, Vector3) { ++hits; });
  Bake();
  // The first step comes before the weapon is looked at, so the guard has had a frame in which to
  // arm itself.
  Steps(1);
  ASSERT_NE(shooter.CurrentUsingWeapon(), nullptr) << "armed from its record";
  EXPECT_EQ(shooter.DetectRadius(), shooter.WeaponRecord()->WeaponAttackRange);
  const engine::Color calm = ConeColor(shooter);

  // It patrols: to the north point and back.
  ASSERT_LT(Until(600, [&] { return Patrol(shooter).currentWayPointIndex() == 1; }), 600);
  // The index moves on when a point is reached: 1 means that the north point is done, and 0 that
  // the south point is done and the route has wrapped. Each leg may take 600 steps, which is 12 s.
  ASSERT_LT(Until(600, [&] { return Patrol(shooter).currentWayPointIndex() == 0; }), 600);
  EXPECT_FALSE(LastKnown()) << "it never saw the player behind the wall";

  // The player steps out in front of it: it sees him, marks him and shoots him.
  const Vector3 ahead = shooter.transform().position() + shooter.transform().forward() * 4.0f;
  // The place is worked out from where the guard stands and faces at this moment, 4 m ahead, with
  // the height put back to the floor.
  Place(player, {ahead.x, 0, ahead.z});
  Steps(2);
  EXPECT_TRUE(Marked(shooter, "detected"));
  EXPECT_NE(ConeColor(shooter), calm) << "its cone shows that it sees";
  ASSERT_TRUE(LastKnown());
  // Hits are counted by the player's own event, so a shot that misses does not pass. The limit is
  // 4 s.
  EXPECT_LT(Until(200, [&] { return hits > 0; }), 200) << "its bullets reach the player";
  EXPECT_TRUE(Marked(sentry, "investigate")) << "the second guard heard of it through the alert";

  // The player runs off behind the wall: the shooter goes to look, searches, and patrols again.
  const Vector3 lost = *LastKnown();
  // `lost` was copied from the alert before this move, so the check below shows that the shared
  // position stays where he was last seen and does not follow him behind the wall.
  Place(player, {-2, 0, 7});
  Steps(2);
  EXPECT_EQ(ConeColor(shooter), calm);
  EXPECT_TRUE(Marked(shooter, "investigate")) << "it looks where it last saw him";
  EXPECT_LT(glm::length(*LastKnown() - lost), 1e-4f);
  // Walking there and searching must fit into 6 s together. The emptied position is the sign that
  // the search is over, and the markers of both guards must be gone by then.
  ASSERT_LT(Until(300, [&] { return !LastKnown(); }), 300) << "the search ends and clears the alert";
  EXPECT_FALSE(Marked(shooter, "investigate"));
  EXPECT_FALSE(Marked(sentry, "investigate"));
  // The patrol may resume at either point, so the test waits for a change of index and not for a
  // particular value.
  const int from = Patrol(shooter).currentWayPointIndex();
  EXPECT_LT(Until(600, [&] { return Patrol(shooter).currentWayPointIndex() != from; }), 600)
      << "on its route";
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(Errors().empty()) << Errors().front().message;
}

TEST_F(GuardFlowTest, ACameraThatSpotsThePlayerSendsTheGuardsToLookButNotToShoot) {
  NPCCharacterController& sentry = GuardFromTemplate("templates/guards/guard", "Sentry", {14, 0, -8},
                                                     "[{patrolMovementType: Idle, patrolPoint: '@Post'}]");
  engine::SceneObject& camera =
      engine::Instantiate(*engine::Content::FindTemplate("templates/cameras/security_camera"));
  camera.transform().setPosition({8, 0, 8});
  PlayerCharacterController& player = Player({-2, 0, 7});
  Bake();
  // The camera gets ten steps before the position of its area is read, and the player stays out of
  // the way until then.
  Steps(10);
  const Vector3 watched = engine::SceneObject::Find("SecurityCamera/Area")->transform().position();
  Place(player, {watched.x, 0, watched.z});
  ASSERT_LT(Until(50, [&] { return LastKnown().has_value(); }), 50);
  // This is what separates looking from shooting: the camera fills in the last known position,
  // while the detected position stays empty.
  EXPECT_FALSE(Alert().GetSharedData(Keys::k_DetectedPosition).has_value());
  const float before = glm::length(sentry.transform().position() - *LastKnown());
  Steps(100);
  EXPECT_TRUE(Marked(sentry, "investigate"));
  // Coming more than 1 m closer in 100 steps, which are 2 s, rules out mere drift.
  EXPECT_LT(glm::length(sentry.transform().position() - *LastKnown()), before - 1) << "it comes to look";
  EXPECT_TRUE(Errors().empty()) << Errors().front().message;
}

}  // namespace
