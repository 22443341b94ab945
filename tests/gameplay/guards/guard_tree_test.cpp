// A guard's behaviour tree on a small floor: it patrols its route, reacts to a hit, chases after its
// surprise pause, investigates and searches a last known position that any guard may have written, and
// holds when that position is out of its reach. Guards share their alert through the level's blackboard.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "gameplay/behaviour/behavior_tree_data_so.h"
#include "gameplay/characters/character_movement_controller.h"
#include "gameplay/guards/check_enemy_in_fov.h"
#include "gameplay/guards/guard_blackboard.h"
#include "gameplay/guards/guard_fixture.h"
#include "gameplay/guards/npc_behavior_tree.h"
#include "gameplay/guards/npc_character_controller.h"
#include "gameplay/guards/task_patrol.h"
#include "gameplay/player/player_character_controller.h"

namespace {

using engine::Vector3;
namespace Keys = GuardBlackboard;

// The horizontal length, so that a small difference in height between a body and a point does not
// count as distance.
float Flat(Vector3 v) { return std::hypot(v.x, v.z); }

/// Counts how often its object is switched off.
struct SwitchOffCounter : engine::Component {
  int switchedOff = 0;

 protected:
  // Catches a marker that is hidden and shown again within one step, which looking at its state
  // after the step would miss.
  void OnDisable() override { ++switchedOff; }
};

class GuardTreeTest : public gameplay_testing::GuardTest {
 protected:
  std::optional<Vector3> Shared(const std::string& key) { return Keys::Position(Alert().GetSharedData(key)); }
  static bool Marked(const NPCCharacterController& guard) {
    return guard.MarkerHUD()->sceneObject().activeSelf();
  }
  static std::string MarkerPicture(const NPCCharacterController& guard) {
    return guard.MarkerHUD()->sprite() ? guard.MarkerHUD()->sprite()->texturePath() : "";
  }
  static TaskPatrol& Patrol(const NPCCharacterController& guard) {
    return dynamic_cast<TaskPatrol&>(*guard.GetComponent<NPCBehaviorTree>()->root()->children()[1]);
  }
  // Finds the eye's mesh, as the eye carries the one MeshFilter that the fixture puts below a
  // guard. The mesh must have been made, so tests step before they ask.
  static const engine::Mesh& Cone(const NPCCharacterController& guard) {
    return *guard.GetComponentInChildren<engine::MeshFilter>()->sharedMesh();
  }
  static constexpr std::string_view kMarkers =
      "m_DetectedSprite: sprites/guards/detected.svg\nm_InvestigateSprite: sprites/guards/investigate.svg\n";
};

TEST_F(GuardTreeTest, OnARouteOfOneWalkPointTheGuardIsSetDownOnItWaitsAndGoesOn) {
  Point("P", {0, 0, 4});
  NPCCharacterController& guard =
      Guard("Guard", Vector3(0), {},
            "m_PatrolBehaviours: [{patrolMovementType: Walk, patrolPoint: '@P', waitAfterCompletion: 1}]");
  Bake();
  Steps(1);
  // At most 6 s for the 4 m walk. The assertion after the loop tells arrival from running out of
  // steps.
  for (int step = 0; step < 300 && !Patrol(guard).isWaiting(); ++step) Steps(1);
  ASSERT_TRUE(Patrol(guard).isWaiting()) << "it got there";
  // The tolerance is far below the length of a walking step, so merely stopping near the point
  // would fail.
  EXPECT_LT(glm::length(guard.transform().position() - Vector3(0, 0, 4)), 1e-5f) << "set down on the point";
  EXPECT_EQ(Patrol(guard).currentWayPointIndex(), 0) << "a route of one point loops on itself";
  // The wait of 1 s is 50 steps, so after 49 the first wait is still on. The check after that
  // comes 149 steps past arrival, beyond the first wait and the next.
  Steps(49);
  EXPECT_TRUE(Patrol(guard).isWaiting()) << "within the second of waiting";
  Steps(100);
  EXPECT_TRUE(Patrol(guard).isWaiting()) << "arrived again at once, and waits again";
  EXPECT_LT(Flat(guard.transform().position() - Vector3(0, 0, 4)), 0.02f);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(GuardTreeTest, AtAnIdlePointTheGuardTurnsToThePointsLookAngleThenWaits) {
  Point("Post", {2, 0, 3});  // facing +z: turned by 90 degrees it looks along +x
  Point("Home", {-2, 0, 0});
  NPCCharacterController& guard =
      Guard("Guard", Vector3(0), {},
            "m_PatrolBehaviours:\n"
            "  - {patrolMovementType: Idle, patrolPoint: '@Post', waitAfterCompletion: 2, lookToAngle: 90, "
            "lookRotateSpeed: 180}\n"
            "  - {patrolMovementType: Walk, patrolPoint: '@Home'}");
  Bake();
  Steps(1);
  // The turn comes before the wait, so once isWaiting first holds the guard must already face the
  // right way. A turn of 90 degrees at 180 degrees a second adds half a second to the walk.
  for (int step = 0; step < 400 && !Patrol(guard).isWaiting(); ++step) Steps(1);
  ASSERT_TRUE(Patrol(guard).isWaiting());
  // Looser than for a Walk point: the guard has to come near, not stand exactly on the spot.
  EXPECT_LT(Flat(guard.transform().position() - Vector3(2, 0, 3)), 0.15f);
  EXPECT_GT(guard.transform().forward().x, 0.999f) << "looks to the point's right";
  // The index moves on at arrival, so it names the next point while the guard still waits at this
  // one.
  EXPECT_EQ(Patrol(guard).currentWayPointIndex(), 1);
}

TEST_F(GuardTreeTest, AGuardWithoutARouteStandsStill) {
  NPCCharacterController& guard = Guard("Guard", {1, 0, 1});
  Bake();
  Steps(30);
  EXPECT_LT(Flat(guard.transform().position() - Vector3(1, 0, 1)), 1e-3f);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(GuardTreeTest, AHitFromBehindMarksTheShooterOneReachBackAndTurnsTheGuardAtOnce) {
  NPCCharacterController& guard = Guard("Guard", Vector3(0), "m_DetectRadius: 4");
  Bake();
  Steps(2);
  // Taken after two steps, when the cone has been drawn. An unchanged version later means that the
  // mesh was left alone.
  const uint64_t drawn = Cone(guard).version();
  // The shot flies along +z, so the shooter is sought the other way. With a detect radius of 4,
  // the last known position is 0 - 4 = -4 on z, and the detected position lies 1 m behind the
  // guard.
  guard.Hit(10, {0, 0, 10});  // a shot from behind, flying along +z
  Steps(1);
  EXPECT_EQ(Cone(guard).version(), drawn) << "the hit step does not redraw the cone";
  ASSERT_TRUE(Shared(Keys::k_LastKnownPosition));
  EXPECT_LT(glm::length(*Shared(Keys::k_LastKnownPosition) - Vector3(0, 0, -4)), 0.05f);
  EXPECT_LT(glm::length(*Shared(Keys::k_DetectedPosition) - Vector3(0, 0, -1)), 0.05f);
  const Vector3 facing = guard.CharacterMovementController()->RB()->rotation() * Vector3(0, 0, 1);
  // The guard started out facing +z, so this is a half turn finished within a single step, with no
  // gradual rotation.
  EXPECT_LT(facing.z, -0.999f) << "faces the shooter in the hit step";
}

TEST_F(GuardTreeTest, ASightingBeyondReachStartsWithASurprisePauseOfHalfASecondFacingThePlayer) {
  NPCCharacterController& guard = Guard("Guard", Vector3(0), "m_DetectRadius: 2");
  // The distance is the root of 1 + 16, about 4.12, and so outside the detect radius of 2.
  Player({1, 0, 4});
  Bake();
  int paused = 0;
  Steps(1);  // the first sighting
  ASSERT_TRUE(Shared(Keys::k_DetectedPosition));
  CharacterMovementController& mover = *guard.CharacterMovementController();
  // Counts the steps for which the guard has no target velocity. The limit of 60 ends the loop if
  // it never sets off, and the count then fails the check against 25.
  while (paused < 60 && mover.TargetXZVelocity() == Vector3(0)) {
    EXPECT_LT(Flat(guard.transform().position()), 0.02f) << "it stands";
    Steps(1);
    ++paused;
  }
  EXPECT_NEAR(paused, 25, 1) << "0.5 s of 0.02 s steps";
  const Vector3 facing = guard.CharacterMovementController()->RB()->rotation() * Vector3(0, 0, 1);
  // The player stands to one side on purpose. A guard still looking along +z would score 4 / 4.12
  // = 0.97 and fail.
  EXPECT_GT(glm::dot(facing, glm::normalize(Vector3(1, 0, 4))), 0.99f) << "it faced the player meanwhile";
}

TEST_F(GuardTreeTest, ASecondGuardLearnsOfTheSightingFromTheBlackboardAndGoesToLook) {
  NPCCharacterController& watcher = Guard("Watcher", Vector3(0), std::string(kMarkers));
  NPCCharacterController& other = Guard("Other", {12, 0, -8}, std::string(kMarkers));
  Player({0, 0, 3});
  Bake();
  Steps(1);
  EXPECT_TRUE(Marked(watcher));
  EXPECT_EQ(MarkerPicture(watcher), "sprites/guards/detected.svg");
  // The other guard gets one more step, so the test does not depend on which of the two trees runs
  // first after the sighting.
  Steps(1);
  EXPECT_TRUE(Marked(other)) << "without seeing anyone";
  EXPECT_EQ(MarkerPicture(other), "sprites/guards/investigate.svg");
  const Vector3 heading = other.CharacterMovementController()->TargetXZVelocity();
  // From (12, 0, -8) to the player at (0, 0, 3) is (-12, 0, 11). The bound of 0.7 allows about 45
  // degrees for the course of the path. A guard that stands fails too, since normalizing a zero
  // vector gives NaN, which is not greater than anything.
  EXPECT_GT(glm::dot(glm::normalize(heading), glm::normalize(Vector3(-12, 0, 11))), 0.7f)
      << "toward the player";
}

TEST_F(GuardTreeTest, ALastKnownPositionOutOfReachMakesTheGuardHoldWhereItIs) {
  // The guard gets a route so that its standing still comes from the alert and not from having
  // nowhere to go.
  Point("P", {0, 0, -6});
  NPCCharacterController& guard =
      Guard("Guard", Vector3(0), {}, "m_PatrolBehaviours: [{patrolMovementType: Walk, patrolPoint: '@P'}]");
  Bake();
  // Written by the test as another guard would. The point is half a metre past the floor's edge,
  // and the mesh ends a further agent's radius inside that edge, so it is out of reach.
  Alert().SetSharedData(Keys::k_LastKnownPosition, Vector3(0, 0, 30.5f));
  Steps(60);
  EXPECT_LT(Flat(guard.transform().position()), 1e-3f) << "neither patrols nor investigates";
  EXPECT_TRUE(Shared(Keys::k_LastKnownPosition)) << "nobody searched it";
}

TEST_F(GuardTreeTest, AGuardInvestigatesSearchesForOneToThreeSecondsThenClearsTheAlertAndPatrolsAgain) {
  // A fixed seed makes the drawn search time the same on each run.
  engine::Random::InitState(3);
  Point("P", {-4, 0, 0});
  NPCCharacterController& guard =
      Guard("Guard", Vector3(0), fmt::format("m_DetectRadius: 1\n{}", kMarkers),
            "m_PatrolBehaviours: [{patrolMovementType: Walk, patrolPoint: '@P'}]");
  Bake();
  Alert().SetSharedData(Keys::k_LastKnownPosition, Vector3(0, 0, 6));
  Alert().SetSharedData(Keys::k_DetectedPosition, Vector3(0, 0, 30));  // too far to chase
  Steps(1);
  // Added after the first step, once the marker is up, so that the count covers just the walk to
  // the position.
  auto& marker = guard.MarkerHUD()->sceneObject().AddComponent<SwitchOffCounter>();
  int steps = 0;
  // Ends 1.2 m short of the position, where the guard may already have stopped to search. The
  // limit is 8 s.
  while (steps < 400 && Flat(guard.transform().position() - Vector3(0, 0, 6)) > 1.2f) {
    Steps(1);
    ++steps;
    EXPECT_TRUE(Marked(guard));
  }
  ASSERT_LT(steps, 400) << "it went to look";
  EXPECT_EQ(marker.switchedOff, 0)
      << "the view check's miss does not flicker the marker of a guard that looks";
  EXPECT_EQ(MarkerPicture(guard), "sprites/guards/investigate.svg");
  int searched = 0;
  while (searched < 400 && Shared(Keys::k_LastKnownPosition)) {
    Steps(1);
    ++searched;
  }
  // In steps of 0.02 s, one to three seconds are 50 to 150, with two steps of slack at either end.
  // The loop's limit of 400 lies well above that, so a search that does not end fails the upper
  // bound.
  EXPECT_GE(searched, 1 / 0.02f - 2);
  EXPECT_LE(searched, 3 / 0.02f + 2);
  EXPECT_FALSE(Shared(Keys::k_DetectedPosition)) << "both positions go";
  EXPECT_FALSE(Marked(guard));
  // Measured after the search. In the next second the guard must come more than 1 m closer to its
  // point.
  const float before = Flat(guard.transform().position() - Vector3(-4, 0, 0));
  Steps(50);
  EXPECT_LT(Flat(guard.transform().position() - Vector3(-4, 0, 0)), before - 1) << "back on its route";
}

TEST_F(GuardTreeTest, DestroyingOneGuardEmptiesTheAlertForAll) {
  NPCCharacterController& one = Guard("One", Vector3(0));
  // The second guard lives on, so the alert is emptied by the loss of one guard and not of the
  // last.
  Guard("Two", {4, 0, 0});
  Bake();
  Steps(1);
  // Written after the first step, so that whatever the guards do on starting up cannot be what
  // clears it.
  Alert().SetSharedData(Keys::k_LastKnownPosition, Vector3(1, 0, 1));
  engine::Destroy(&one.sceneObject());
  Steps(1);
  EXPECT_FALSE(Shared(Keys::k_LastKnownPosition));
}

TEST_F(GuardTreeTest, ADefeatedGuardHidesItsConeAndStopsItsTree) {
  NPCCharacterController& guard = Guard("Guard", Vector3(0), "m_CharacterHealthSO: 'guards/health#Health'");
  Bake();
  Steps(1);
  // More than the bar's 100. No step follows, so the tree and the cone must be switched off within
  // the call to Hit itself.
  guard.Hit(500, {0, 0, 3});
  EXPECT_FALSE(TreeOf(guard).enabled());
  EXPECT_FALSE(TreeOf(guard).fieldOfViewRenderer()->sceneObject().activeSelf());
}

}  // namespace
