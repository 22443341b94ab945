// Navigation: meshes baked from floors and obstacles, paths round walls with their corners on the floor,
// partial and failed paths, nearest points held to their distance, data added and removed, agents.
#include <gtest/gtest.h>

#include "engine/content/data_asset.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "support/world.h"

namespace {

using namespace engine;

// Builds a small world of box colliders and checks navigation queries against its known geometry.
// The fixture places the boxes but makes no mesh, so a test has to bake one or add navigation data
// before it asks for a path or a point. Layer bits decide the role of a box: bit 0 is walkable,
// bit 8 blocks. Path segments are also checked with physics rays against the same wall.
constexpr int kFloor = 1 << 0;
constexpr int kObstacles = 1 << 8;

class NavMeshTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // With automatic baking off, a mesh exists only once a test makes it, which the check that
    // none exists at first relies on.
    NavMesh::setAutoBakeOnSceneLoad(false);
    // A centre at y -0.5 with height 1 puts the walkable top at y 0; the floor reaches from -10 to
    // 10 in x and z.
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20}, 0);
    // The wall covers x from -7 to 5, so it blocks the straight line at x 0 but leaves a way round
    // at both ends.
    Box("Wall", {-1, 1, 0}, {12, 2, 0.5f}, 8);
    // An island that no path reaches.
    Box("Island", {40, -0.5f, 0}, {6, 1, 6}, 0);
  }
  void Box(const char* name, Vector3 position, Vector3 size, int layer) {
    SceneObject& object = SceneObject::Create(name);
    object.setLayer(layer);
    object.transform().setPosition(position);
    object.AddComponent<BoxCollider>().setSize(size);
  }
};

TEST_F(NavMeshTest, APathRoundAWallHasCornersOnTheFloorAndReachesTheGoal) {
  ASSERT_TRUE(NavMesh::Bake(kFloor, kObstacles));
  const Vector3 from(0, 0, -5), to(0, 0, 5);
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath(from, to, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
  const auto& corners = path.corners();
  // Start and goal give two corners; a path that goes round the wall needs at least one more.
  ASSERT_GE(corners.size(), 3u) << "it turns round the wall";
  EXPECT_NEAR(glm::length(corners.front() - from), 0, 0.05f);
  EXPECT_NEAR(glm::length(corners.back() - to), 0, 0.05f);
  for (const Vector3& corner : corners) EXPECT_NEAR(corner.y, 0, 1e-4f) << "laid down onto the floor";
  for (size_t i = 1; i < corners.size(); ++i) {
    // Lifted by half a metre, the ray would strike the wall, which stands from y 0 to 2, instead
    // of grazing its foot.
    const Vector3 a = corners[i - 1] + Vector3(0, 0.5f, 0), b = corners[i] + Vector3(0, 0.5f, 0);
    EXPECT_FALSE(Physics::Raycast(a, b - a, glm::length(b - a), kObstacles))
        << "segment " << i << " crosses the wall";
  }
  // The straight distance is 10, so a detour has to be longer.
  EXPECT_GT(path.Length(), 10.0f);
}

TEST_F(NavMeshTest, PartialAndImpossiblePaths) {
  ASSERT_TRUE(NavMesh::Bake(kFloor, kObstacles));
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {40, 0, 0}, path)) << "a partial path counts as found";
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
  EXPECT_LT(path.corners().back().x, 10.1f) << "it ends where the floor ends";
  EXPECT_FALSE(NavMesh::CalculatePath({0, 30, -5}, {0, 0, 5}, path)) << "a start far off the mesh";
  // The same path object held the partial result a moment ago, so a failed search has to clear its
  // corners and length as well.
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
  EXPECT_TRUE(path.corners().empty());
  EXPECT_EQ(path.Length(), 0);
}

TEST_F(NavMeshTest, SamplePositionChecksTheDistanceAndFindsNothingInsideOrOnBoxes) {
  ASSERT_TRUE(NavMesh::Bake(kFloor, kObstacles));
  NavMeshHit hit;
  ASSERT_TRUE(NavMesh::SamplePosition({2, 0.4f, -5}, hit, 0.5f));
  EXPECT_NEAR(hit.position.y, 0, 1e-4f);
  EXPECT_NEAR(hit.distance, 0.4f, 1e-3f);
  struct Case {
    Vector3 point;
    float distance;
  };
  const Case misses[] = {
      {{2, 0.6f, -5}, 0.5f},  // above the floor, beyond the distance though inside the search box
      {{0, 5, -5}, 1},        // far above
      {{-1, 0, 0}, 0.5f},     // inside the wall's cleared footprint
      {{-1, 2, 0}, 0.3f},     // on top of the wall
      {{0, 0, 50}, 2},        // off the floor
  };
  // The wall reaches only 0.25 from z 0, so the miss with 0.5 at its centre shows that the mesh
  // keeps a margin around it.
  for (const Case& c : misses) {
    EXPECT_FALSE(NavMesh::SamplePosition(c.point, hit, c.distance))
        << c.point.x << " " << c.point.y << " " << c.point.z;
  }
}

TEST_F(NavMeshTest, NavigationDataIsAddedAndRemovedAtRunTime) {
  EXPECT_FALSE(NavMesh::HasNavMesh());
  auto data = Assets::Make<NavMeshData>();
  data->SetLayers(kFloor, kObstacles);
  NavMeshDataInstance instance = NavMesh::AddNavMeshData(*data);
  ASSERT_TRUE(instance.valid());
  NavMeshHit hit;
  EXPECT_TRUE(NavMesh::SamplePosition({0, 0, -5}, hit, 0.5f));
  instance.Remove();
  EXPECT_FALSE(instance.valid());
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, -5}, hit, 0.5f));
  NavMeshPath path;
  EXPECT_FALSE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, path))
      << "no remembered answer outlives its mesh";
}

TEST_F(NavMeshTest, AnAgentWalksItsPathToTheDestination) {
  ASSERT_TRUE(NavMesh::Bake(kFloor, kObstacles));
  SceneObject& walker = SceneObject::Create("Walker");
  walker.transform().setPosition({0, 0, -5});
  NavMeshAgent& agent = walker.AddComponent<NavMeshAgent>();
  agent.setSpeed(4);
  agent.setStoppingDistance(0.2f);
  EXPECT_TRUE(agent.isOnNavMesh());
  ASSERT_TRUE(agent.SetDestination({0, 0, 5}));
  EXPECT_TRUE(agent.hasPath());
  // No frame has run yet: the wanted velocity is there as soon as the destination is accepted.
  EXPECT_GT(glm::length(agent.desiredVelocity()), 3.9f);
  // 300 frames are 5 s, enough for 20 m at speed 4; the way round the nearer end of the wall is a
  // little over 14 m.
  Frames(300);
  EXPECT_LE(agent.remainingDistance(), 0.21f);
  // The agent halts at its stopping distance, so it ends about 0.2 short of the goal and not on
  // it.
  EXPECT_NEAR(glm::length(walker.transform().position() - Vector3(0, 0, 5)), 0.2f, 0.05f);
  EXPECT_EQ(glm::length(agent.desiredVelocity()), 0);

  agent.setEnabled(false);
  EXPECT_FALSE(agent.isOnNavMesh());
  EXPECT_FALSE(agent.Warp({0, 0, -5}));
  agent.setEnabled(true);
  EXPECT_FALSE(agent.Warp({0, 10, -5})) << "too far above the mesh";
  EXPECT_TRUE(agent.Warp({3, 0, -5}));
  EXPECT_EQ(walker.transform().position(), Vector3(3, 0, -5));
}

}  // namespace
