// The glue around the levels: a level bakes its own navigation mesh as it is made, leaving out the level
// it replaces, and takes it away with it; the level screen bakes none of its own.
#include <gtest/gtest.h>

#include "app/screens/level_glue.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "support/world.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

class LevelGlueTest : public testing_support::WorldTest {
 protected:
  /// A level root whose floor (10 m square, its top at 0) is centred at x.
  SceneObject& Level(float x) {
    engine::InstantiationScope scope;
    SceneObject& root = SceneObject::Create("Level");
    root.transform().setPosition({x, 0, 0});
    SceneObject& floor = SceneObject::Create("Floor");
    floor.transform().SetParent(&root.transform(), false);
    floor.transform().setLocalPosition({0, -0.1f, 0});
    floor.transform().setLocalScale({10, 0.2f, 10});
    floor.AddComponent<engine::BoxCollider>();
    root.AddComponent<app::LevelNavigation>();
    return root;
  }
  static bool Walkable(Vector3 from, Vector3 to) {
    engine::NavMeshPath path;
    return engine::NavMesh::CalculatePath(from, to, path) &&
           path.status() == engine::NavMeshPathStatus::PathComplete;
  }
};

TEST_F(LevelGlueTest, ALevelWalksOnItsOwnMeshUntilItGoes) {
  SceneObject::Create("Level Screen").AddComponent<app::LevelsOwnNavigation>();
  SceneObject& first = Level(0);
  EXPECT_TRUE(Walkable({-3, 0, -3}, {3, 0, 3}));
  engine::Destroy(&first);
  SceneObject& second = Level(40);  // made in the frame in which the first goes
  Frames(1);
  EXPECT_FALSE(Walkable({-3, 0, -3}, {3, 0, 3})) << "the first level's floor went with it";
  EXPECT_TRUE(Walkable({37, 0, -3}, {43, 0, 3}));
  engine::Destroy(&second);
  Frames(1);
  EXPECT_FALSE(Walkable({37, 0, -3}, {43, 0, 3}));
}

}  // namespace
