// The guard's body as its tree drives it: steering by fresh paths with the gait's tuning, what counts as
// reached and reachable on the navigation mesh, its own hit points and its death, and its marker.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "framework/data/range_progress.h"
#include "gameplay/characters/character_movement_controller.h"
#include "gameplay/guards/guard_fixture.h"
#include "gameplay/guards/npc_behavior_tree.h"
#include "gameplay/guards/npc_character_controller.h"

namespace {

using engine::Vector3;

// The two gaits differ in each value, so a mover holding the wrong gait's tuning shows up in the
// checks. The health asset fills the bar to 100.
constexpr std::string_view kTuning =
    "m_WalkSpeed: 1.5\nm_RunSpeed: 4\nm_WalkForceMultiplierMax: 2\nm_RunForceMultiplierMax: 6\n"
    "m_WalkIncreaseSpeed: 200\nm_RunIncreaseSpeed: 500\nm_CharacterHealthSO: 'guards/health#Health'";

class GuardControllerTest : public gameplay_testing::GuardTest {
 protected:
  // Bakes as its last act, so a wall that the path should avoid has to be in the scene before this
  // is called.
  NPCCharacterController& Standing(Vector3 at = Vector3(0)) {
    NPCCharacterController& guard = Guard("Guard", at, kTuning);
    Bake();
    return guard;
  }
};

// The wall reaches from x = -8 to x = 2 across the straight line to the goal. A path round an end
// needs sideways speed, while a line through the wall would leave x at 0.
TEST_F(GuardControllerTest, EachGaitTunesTheMoverAndHeadsForTheNextCornerOfAFreshPath) {
  struct Case {
    NPCMovementType type;
    float speed, multiplier;
  };
  // A wall between the guard and its goal: the path turns round one of its ends.
  Wall("Wall", {-3, 1, 2}, {10, 2, 0.4f}, kObstacleLayer);
  NPCCharacterController& guard = Standing();
  // Steps runs the whole world, and an enabled tree would replace the destination set by the test.
  TreeOf(guard).setEnabled(false);  // the test steers
  // Idle comes after Run and expects 4 and 6, the values that the Run case has just put in the
  // mover.
  for (const Case& c : {Case{NPCMovementType::Walk, 1.5f, 2}, Case{NPCMovementType::Run, 4, 6},
                        Case{NPCMovementType::Idle, 4, 6}}) {
    guard.SetNavMeshDestination({0, 0, 5}, c.type);
    CharacterMovementController& mover = *guard.CharacterMovementController();
    EXPECT_EQ(mover.movementSpeed(), c.speed);
    EXPECT_GT(std::abs(mover.TargetXZVelocity().x), 0.9f) << "toward an end of the wall, not through it";
    Steps(1);
    EXPECT_NEAR(mover.currentForceMultiplier(), c.multiplier, 1e-5f) << "the gait's force tuning";
    guard.ResetMovement();
    // Each gait starts from the same spot, otherwise the step just taken would shift the next
    // path's first corner.
    Place(guard, Vector3(0));
    EXPECT_EQ(mover.TargetXZVelocity(), Vector3(0));
  }
}

TEST_F(GuardControllerTest, WithoutAPathTheGuardStops) {
  NPCCharacterController& guard = Standing();
  // This first order gives the guard a velocity, so the zero below shows that the failed path
  // cleared it. The floor ends at z = 30, which puts the second goal 50 m off it.
  guard.SetNavMeshDestination({0, 0, 5}, NPCMovementType::Run);
  guard.SetNavMeshDestination({0, 0, 80}, NPCMovementType::Run);  // far off the floor
  EXPECT_EQ(guard.CharacterMovementController()->TargetXZVelocity(), Vector3(0));
}

TEST_F(GuardControllerTest, APointIsReachableWithinHalfAMetreOfTheMesh) {
  // The mesh ends the agent's radius inside the floor's edge at x = 30.
  NPCCharacterController& guard = Standing();
  // Derived from the agent's radius, so the two probes keep bracketing the half metre, at 0.4 and
  // 0.6 past the mesh, if the radius changes.
  const float edge = 30 - engine::NavMesh::kAgentRadius;
  EXPECT_TRUE(guard.IsReachableDestination({edge + 0.4f, 0, 0}));
  EXPECT_FALSE(guard.IsReachableDestination({edge + 0.6f, 0, 0}));
  EXPECT_FALSE(guard.IsReachableDestination()) << "a guard without an agent has no agent path";
}

TEST_F(GuardControllerTest, ReachedMeansAPathNoLongerThanTheStopDistance) {
  NPCCharacterController& guard = Standing();
  // Set before the calls that give no stop distance. At a radius of 10, a path of 5 m counts as
  // reached and one of 5.1 m does not.
  guard.SetDetectRadius(10);
  EXPECT_TRUE(guard.IsReachedDestination({0, 0, 5}));
  EXPECT_FALSE(guard.IsReachedDestination({0, 0, 5.1f}));
  EXPECT_TRUE(guard.IsReachedDestination(guard.transform().position())) << "a path of length 0";
  // The path is 5 m long (3, 4, 5) and the stop distance is 5, so equality counts as reached.
  EXPECT_TRUE(guard.IsReachedDestination({3, 0, 4}, 5));
  // The distance of 1000 rules out length as the reason for the refusal.
  EXPECT_FALSE(guard.IsReachedDestination({0, 0, 80}, 1000)) << "no path at all";
  // A path longer than the given distance is answered with -1, not with its length. With a limit
  // of 6 the same path gives 5, and a path of length 0 passes even a limit of 0.
  EXPECT_EQ(guard.GetPathDistance({0, 0, 5}), -1) << "no stop distance: any path is too long";
  EXPECT_NEAR(guard.GetPathDistance({0, 0, 5}, 6), 5, 1e-3f);
  EXPECT_EQ(guard.GetPathDistance(guard.transform().position()), 0);
}

TEST_F(GuardControllerTest, AHitTakesItsDamageAndTheHitThatEmptiesTheBarKillsOnce) {
  NPCCharacterController& guard = Standing();
  int defeats = 0, hits = 0;
  // Starts as true so that the false expected below proves two things: the handler ran, and the
  // guard did not yet count as dead while its defeat was being told.
  bool deadWhileDefeated = true;
  guard.OnCharacterDefeated.Subscribe(this, [&](DVCharacterController& who) {
    ++defeats;
    deadWhileDefeated = who.IsDead();
  });
  guard.OnCharacterHit.Subscribe(this, [&](float, Vector3) { ++hits; });
  ASSERT_EQ(guard.HealthProgress()->value(), 100);
  guard.Hit(30, {0, 0, 1});
  EXPECT_EQ(guard.HealthProgress()->value(), 70);
  EXPECT_FALSE(guard.IsDead());
  // The bar goes from 100 to 70 with the first hit. This one would take it to -930, and it stops
  // at 0.
  guard.Hit(1000, {4, 0, 2});
  EXPECT_EQ(guard.HealthProgress()->value(), 0) << "clamped to the range";
  EXPECT_TRUE(guard.IsDead());
  EXPECT_EQ(guard.RecentHitVelocity(), Vector3(4, 0, 2)) << "the killing hit's velocity";
  // A hit on a dead guard still reaches the subscribers of OnCharacterHit but raises no second
  // defeat, hence three hits and one defeat.
  guard.Hit(1000, {0, 0, 9});
  EXPECT_EQ(defeats, 1);
  EXPECT_FALSE(deadWhileDefeated);
  EXPECT_EQ(hits, 3) << "every hit is told, the last changed nothing";
  EXPECT_FALSE(guard.IsHit());
  EXPECT_FALSE(guard.CharacterMovementController()->enabled()) << "the body is given to the ragdoll";
}

TEST_F(GuardControllerTest, TheMarkerTakesItsPictureEvenWhenHidden) {
  NPCCharacterController& guard = Standing();
  engine::SpriteRenderer& marker = *guard.MarkerHUD();
  // The shared tuning names no pictures, so they are given here, before the first call that shows
  // one.
  gameplay_testing::Author(guard,
                           "m_DetectedSprite: sprites/guards/detected.svg\n"
                           "m_InvestigateSprite: sprites/guards/investigate.svg");
  guard.ShowHUDMarker(true, MarkerType::Detected);
  EXPECT_TRUE(marker.sceneObject().activeSelf());
  EXPECT_EQ(marker.sprite()->texturePath(), "sprites/guards/detected.svg");
  guard.ShowHUDMarker(false, MarkerType::Investigate);
  EXPECT_FALSE(marker.sceneObject().activeSelf());
  EXPECT_EQ(marker.sprite()->texturePath(), "sprites/guards/investigate.svg");
  // Held, as through a step of the tree, the marker takes the last word on release, picture and all.
  for (const auto& [show, type, picture] : {std::tuple{true, MarkerType::Detected, "detected"},
                                            std::tuple{false, MarkerType::Investigate, "investigate"},
                                            std::tuple{false, MarkerType::Detected, "detected"}}) {
    // Each round first asks for the opposite visibility and the other picture, then for the wanted
    // pair. In the first round that is hidden with investigate, then shown with detected, and the
    // release must leave the second.
    guard.HoldMarker();
    guard.ShowHUDMarker(!show, type == MarkerType::Detected ? MarkerType::Investigate : MarkerType::Detected);
    guard.ShowHUDMarker(show, type);
    guard.ReleaseMarker();
    EXPECT_EQ(marker.sceneObject().activeSelf(), show) << picture;
    EXPECT_EQ(marker.sprite()->texturePath(), fmt::format("sprites/guards/{}.svg", picture));
  }
}

}  // namespace
