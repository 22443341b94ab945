// Poly paths and the two behaviours that walk an actor over the navigation mesh: the route's points in
// world space and as a line, a walker that follows a route round a wall and loops, the steering
// vector's length, the order of targets on a tight route, and the walk to a target transform.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/archive.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/line_renderer.h"
#include "framework/paths/content_fixture.h"
#include "framework/paths/path_following.h"
#include "framework/paths/poly_path.h"
#include "framework/statemachines/state_machine.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using TarnwickGames::StateMachine::FollowPath;

/// A walker that both behaviours can steer: it moves its transform by the move vector at its speed,
/// running whichever behaviour it holds in a state of its own.
class Walker : public engine::Component,
               public FollowPath::IMovingActor,
               public GoToTargetPosition::IMoveActor {
 public:
  // These names are the keys used in the scenes below. A scene gives one of the two behaviours and
  // the other pointer stays null.
  void Serialize(engine::Archive& archive) override {
    archive.Field("follow", follow);
    archive.Field("goTo", goTo);
    archive.Field("speed", speed);
  }
  // Only stores the vector. OnFrame applies it after the behaviour has run, so a test can read the
  // steering even when the speed is 0.
  void SetMoveDirection(Vector3 moveVector) override { move = moveVector; }
  Vector3 GetPosition() override { return transform().position(); }

  std::shared_ptr<FollowPath> follow;
  std::shared_ptr<GoToTargetPosition> goTo;
  float speed = 4;  // metres per second at full length
  Vector3 move{0};
  // A target is compared with the last entry only, so coming back to an earlier point on a loop is
  // recorded again.
  std::vector<Vector3> targets;  // each new target of the route, in order

 protected:
  // A route takes precedence. Without one, goTo must be set, as it is used without a check. Init
  // comes before the machine starts, so the behaviour knows its actor when its state is entered.
  void OnStart() override {
    std::shared_ptr<TarnwickGames::StateMachine::Behaviour> behaviour;
    if (follow) {
      follow->Init(this);
      behaviour = follow;
    } else {
      goTo->Init(this);
      behaviour = goTo;
    }
    // The machine has this single state and no transitions, so the behaviour runs until the
    // machine is stopped.
    machine.Start(std::make_shared<TarnwickGames::StateMachine::State>(behaviour));
  }
  // The machine is updated first, so the target recorded and the step taken belong to this frame's
  // decision. Moving first would apply the previous frame's vector.
  void OnFrame() override {
    machine.Update();
    if (follow && (targets.empty() || targets.back() != follow->TargetPosition()))
      targets.push_back(follow->TargetPosition());
    transform().setPosition(transform().position() + move * speed * engine::Time::deltaTime());
  }
  // Stopping the machine leaves the state, which sets the move vector back to zero.
  void OnDisable() override { machine.Stop(); }

 private:
  TarnwickGames::StateMachine::Controller machine;
};

class PathFollowingTest : public paths_test::ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    // The type must be registered before a scene is loaded, because the scenes name it as
    // Tests.Walker.
    engine::TypeRegistry::Component<Walker>("Tests.Walker");
  }
  // Needs a loaded scene that has a Walker object; neither lookup is checked for null.
  Walker& TheWalker() { return *SceneObject::Find("Walker")->GetComponent<Walker>(); }
};

TEST_F(PathFollowingTest, APathsPointsFollowItsObjectIntoTheWorldAndIntoItsLine) {
  PolyPath& fresh = SceneObject::Create("Fresh").AddComponent<PolyPath>();
  EXPECT_EQ(fresh.GetWorldPosition(), (std::vector<Vector3>{{0, 0, 0}, {0, 0, 1}})) << "a new path";

  LoadScene(
      "  - name: Route\n"
      "    position: [10, 0, 0]\n"
      "    rotation: [0, 90, 0]\n"
      "    scale: [2, 2, 2]\n"
      "    components:\n"
      "      - type: PolyPath\n"
      "        points: [{position: [0, 0, 1]}, {position: [1, 0, 0]}, {position: [0, 1, 0]}]\n"
      "      - type: LineRenderer\n"
      "      - {type: TarnwickGames.PolyPathLineRenderer, autoUpdate: true}\n");
  const PolyPath& route = *SceneObject::Find("Route")->GetComponent<PolyPath>();
  const std::vector<Vector3> world = route.GetWorldPosition();
  ASSERT_EQ(world.size(), 3u);
  // Points are scaled, then turned, then moved. The point (0, 0, 1) becomes (0, 0, 2), then (2, 0,
  // 0), then (12, 0, 0). The point (1, 0, 0) becomes (2, 0, 0), then (0, 0, -2), then (10, 0, -2).
  const Vector3 expected[] = {{12, 0, 0}, {10, 0, -2}, {10, 2, 0}};  // heading 90 turns +z to +x
  for (size_t i = 0; i < 3; ++i) EXPECT_LT(glm::distance(world[i], expected[i]), 1e-5f) << i;

  Frames(1);
  const engine::LineRenderer& line = *SceneObject::Find("Route")->GetComponent<engine::LineRenderer>();
  // The line is drawn in its object's space, so it must hold local points; world points would have
  // the object's transform applied twice.
  EXPECT_EQ(line.positions(), (std::vector<Vector3>{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}})) << "local points";
  EXPECT_FALSE(line.useWorldSpace());
  EXPECT_FALSE(line.loop());
}

TEST_F(PathFollowingTest, AWalkerFollowsARouteRoundAWallOnTheMeshAndLoopsBackToItsStart) {
  LoadScene(std::string(paths_test::kFloor) +
            "  - name: Wall\n"
            "    layer: Walls\n"
            "    position: [0, 1, 0]\n"
            "    components:\n"
            "      - {type: BoxCollider, m_Size: [12, 2, 0.5]}\n"
            "  - name: Route\n"
            "    components:\n"
            "      - type: PolyPath\n"
            "        points: [{position: [0, 0, -4]}, {position: [0, 0, 4]}]\n"
            "  - name: Walker\n"
            "    position: [0, 0, -4]\n"
            "    components:\n"
            "      - type: NavMeshAgent\n"
            "      - type: Tests.Walker\n"
            "        follow: {type: TarnwickGames.StateMachine.FollowPath, movingPath: /Route, "
            "navMeshAgent: /Walker, loop: true}\n");
  Walker& walker = TheWalker();
  bool wentRound = false;
  // Slowing inside a metre of each corner, it takes about ten seconds a leg.
  for (int frame = 0; frame < 60 * 20 && walker.targets.size() < 2; ++frame) {
    Frames(1);
    // The wall spans x from -6 to 6 and both route points lie at x = 0. A straight walk would
    // never leave x = 0, so passing 5.5 on either side proves the detour.
    wentRound = wentRound || std::abs(walker.transform().position().x) > 5.5f;
    EXPECT_TRUE(walker.follow->FoundPath()) << "a path on the mesh reaches each point";
  }
  // The walker starts on the first point, which counts as reached before a target is recorded. The
  // first entry is therefore the far point.
  ASSERT_EQ(walker.targets.size(), 2u) << "the far point, then the start again";
  EXPECT_LT(glm::distance(walker.targets[0], Vector3(0, 0, 4)), 1e-3f);
  EXPECT_LT(glm::distance(walker.targets[1], Vector3(0, 0, -4)), 1e-3f) << "loop: back to the first";
  EXPECT_TRUE(wentRound) << "it walked round the wall's end, not through it";
  // The loop above stops as soon as the second target appears, so this is the place where the
  // walker turned, at most 0.4 m short of z = 4.
  EXPECT_GT(walker.transform().position().z, 3.6f) << "it turned once within reach of the far point";
  EXPECT_TRUE(walker.follow->CanRun());
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PathFollowingTest, TheMoveIsFullLengthBeyondAMetreFromTheSteeringPointAndShorterInside) {
  // No floor and no agent: the walker steers straight at the one point of its route.
  LoadScene(
      "  - name: Route\n"
      "    components:\n"
      "      - {type: PolyPath, points: [{position: [0, 0, 0]}]}\n"
      "  - name: Walker\n"
      "    components:\n"
      "      - type: Tests.Walker\n"
      "        speed: 0\n"
      "        follow: {type: TarnwickGames.StateMachine.FollowPath, movingPath: /Route}\n");
  Walker& walker = TheWalker();
  struct Case {
    Vector3 at;
    float length;
    bool canRun;
  };
  // The length is the distance, capped at 1. At 0.05 the point counts as reached, so CanRun is
  // false, yet the walker still steers by the small remainder. Because the second case follows one
  // that could not run, it also shows that CanRun recovers once the walker is away from the point.
  const Case cases[] = {
      {{0, 0, 0}, 0, false}, {{0.5f, 0, 0}, 0.5f, true}, {{0, 0, 3}, 1, true}, {{0.05f, 0, 0}, 0.05f, false}};
  for (const Case& c : cases) {
    // The speed is 0 in this scene, so the walker stays exactly where it is put and the vector can
    // be checked against that place.
    walker.transform().setPosition(c.at);
    Frames(1);
    EXPECT_NEAR(glm::length(walker.move), c.length, 1e-5f) << c.at.x << ", " << c.at.z;
    // A zero vector has no direction, and normalizing it would divide by zero.
    if (c.length > 0) {
      EXPECT_LT(glm::distance(glm::normalize(walker.move), glm::normalize(-c.at)), 1e-5f);
    }
    EXPECT_EQ(walker.follow->CanRun(), c.canRun);
    EXPECT_TRUE(walker.follow->FoundPath()) << "off the mesh the goal counts as found";
  }
}

TEST_F(PathFollowingTest, OnATightRouteTheTargetMovesOnOnePointEachTimeTheWalkerReachesOne) {
  // Every point lies within the reach threshold of its neighbours.
  for (const bool loop : {true, false}) {
    LoadScene(
        std::string(
            "  - name: Route\n"
            "    components:\n"
            "      - {type: PolyPath, points: [{position: [0, 0, 0]}, {position: [0.1, 0, 0]}, "
            "{position: [0.2, 0, 0]}]}\n"
            "  - name: Walker\n"
            "    components:\n"
            "      - type: Tests.Walker\n"
            "        speed: 0\n"
            "        follow: {type: TarnwickGames.StateMachine.FollowPath, movingPath: /Route, loop: ") +
        (loop ? "true" : "false") + "}\n");
    Walker& walker = TheWalker();
    Frames(1);
    // The point at 0.1 is within reach from the start too, but the target moves on just one point
    // in a frame, so it is not skipped.
    EXPECT_EQ(walker.follow->TargetPosition(), Vector3(0.1f, 0, 0)) << "the start is reached at once";
    // Reaching 0.1 leads to 0.2 either way. Reaching 0.2, the last point, leads back to 0 on a
    // loop and otherwise leaves the target at 0.2.
    const float expected[] = {0.2f, loop ? 0.0f : 0.2f};
    for (int i = 0; i < 2; ++i) {
      walker.transform().setPosition(walker.follow->TargetPosition());
      Frames(1);
      EXPECT_NEAR(walker.follow->TargetPosition().x, expected[i], 1e-6f) << "loop " << loop << ", step " << i;
    }
    // Both passes use the same object names, so the first world has to go before the next load, or
    // the lookups could find the old walker. The walker reference must not be used after this.
    engine::Content::Close();
    engine::World::Reset();
  }
}

TEST_F(PathFollowingTest, GoingToATargetFindsWhetherTheMeshLeadsThereAndStopsWhenDisabled) {
  LoadScene(std::string(paths_test::kFloor) +
            "  - name: Island\n"
            "    position: [40, -0.5, 0]\n"
            "    components:\n"
            "      - {type: BoxCollider, m_Size: [6, 1, 6]}\n"
            "  - name: Goal\n"
            "    position: [6, 0, 6]\n"
            "  - name: Walker\n"
            "    position: [-6, 0, -6]\n"
            "    components:\n"
            "      - type: NavMeshAgent\n"
            "      - type: Tests.Walker\n"
            "        goTo: {type: GoToTargetPosition, targetPosition: /Goal, navMeshAgent: /Walker}\n");
  Walker& walker = TheWalker();
  Frames(1);
  ASSERT_TRUE(walker.goTo->NavMeshAgent()->isOnNavMesh());
  // The floor ends at x = 10 and the island begins at x = 37, so nothing joins them. The first
  // goal is on the floor, in the same part of the mesh as the walker.
  EXPECT_TRUE(walker.goTo->IsClearPathFound());
  EXPECT_LT(glm::distance(walker.goTo->GetNavMeshEndPoint(), Vector3(6, 0, 6)), 0.05f);
  // The way is about 17 m, a little over four seconds at 4 m/s with the slowing near the goal, so
  // six seconds are enough.
  for (int frame = 0; frame < 60 * 6 && !walker.goTo->ReachTargetPosition(); ++frame) {
    Frames(1);
    EXPECT_TRUE(walker.goTo->PathFound());
  }
  EXPECT_TRUE(walker.goTo->ReachTargetPosition());
  EXPECT_LT(glm::distance(walker.transform().position(), Vector3(6, 0, 6)), 0.4f);

  SceneObject::Find("Goal")->transform().setPosition({40, 0, 0});
  // No frame has run since the goal moved, so IsClearPathFound has to look for the path at the
  // time of the call. PathFound is read after a frame, once the behaviour has updated.
  EXPECT_FALSE(walker.goTo->IsClearPathFound()) << "the island is not reached";
  EXPECT_LT(walker.goTo->GetNavMeshEndPoint().x, 10.1f) << "the path ends where the floor ends";
  Frames(1);
  EXPECT_FALSE(walker.goTo->PathFound());

  walker.goTo->NavMeshAgent()->setEnabled(false);
  EXPECT_FALSE(walker.goTo->IsClearPathFound()) << "a switched-off agent finds no path";
  Frames(1);
  EXPECT_TRUE(walker.goTo->PathFound()) << "off the mesh it heads straight for the goal";
  // From about (6, 0, 6) to (40, 0, 0) is 34 along x and -6 along z, so the unit direction has an
  // x of about 0.98.
  EXPECT_GT(walker.move.x, 0.9f);

  // Deactivating the object calls OnDisable at once, so the vector is checked without running
  // another frame.
  walker.sceneObject().SetActive(false);
  EXPECT_EQ(walker.move, Vector3(0)) << "leaving the state stops the walker";
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
