// The scene motion scripts, placed from content: the floater's bob and turn, the swelling scale, the
// offset curves, the random wobble's pace, navigation data in use while enabled and an agent sent off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh.h"
#include "framework/paths/content_fixture.h"

namespace {

using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

class SceneMotionTest : public paths_test::ContentTest {
 protected:
  // The object must exist in the loaded scene, as the result of the lookup is dereferenced
  // unchecked.
  Transform& Find(const char* name) { return SceneObject::Find(name)->transform(); }
};

TEST_F(SceneMotionTest, AFloaterBobsHalfAMetreEachWayEveryTwoSecondsAndTurnsFifteenDegreesASecond) {
  LoadScene(
      "  - name: Pickup\n"
      "    position: [1, 2, 3]\n"
      "    components: [{type: Floater}]\n");
  Transform& pickup = Find("Pickup");
  // Both start outside the range of the bob, on the wrong side, so the first frame replaces them.
  float lowest = 10, highest = -10;
  // At 60 frames a second this is two seconds, one full period. The bob adds up to 0.5 either way
  // to the starting height of 2, and the turn comes to 2 x 15 = 30 degrees.
  for (int frame = 0; frame < 120; ++frame) {
    Frames(1);
    lowest = std::min(lowest, pickup.position().y);
    highest = std::max(highest, pickup.position().y);
    EXPECT_EQ(pickup.position().x, 1);
    EXPECT_EQ(pickup.position().z, 3);
  }
  EXPECT_NEAR(highest, 2.5f, 1e-3f);
  EXPECT_NEAR(lowest, 1.5f, 1e-3f);
  EXPECT_NEAR(pickup.position().y, 2, 0.02f) << "two seconds: a whole period";
  EXPECT_NEAR(pickup.eulerAngles().y, 30, 0.01f);
}

TEST_F(SceneMotionTest, MovingAnimationSwellsForHalfOfEachPeriodAndRestsForTheOther) {
  LoadScene(
      "  - name: Plant\n"
      "    scale: [1, 1.5, 1]\n"
      "  - name: Driver\n"
      "    components:\n"
      "      - {type: MovingAnimation, speed: 1, moveAmount: 0.2, moveDirection: [0, 2, 0], objects: "
      "[/Plant]}\n");
  Transform& plant = Find("Plant");
  float tallest = 0;
  // At speed 1 half a period of the sine lasts pi seconds, which is 188 frames after rounding.
  const int halfPeriod = int(std::round(60 * 3.14159265f));
  for (int frame = 0; frame < 2 * halfPeriod - 2; ++frame) {
    Frames(1);
    const Vector3 scale = plant.localScale();
    EXPECT_EQ(scale.x, 1);
    EXPECT_EQ(scale.z, 1);
    // Frames 187 and 188 are not checked, because the sine crosses zero about there. The loop ends
    // at frame 373, before the next swelling begins.
    if (frame < halfPeriod - 1) {
      EXPECT_GT(scale.y, 1.5f) << frame;
      tallest = std::max(tallest, scale.y);
    } else if (frame > halfPeriod) {
      EXPECT_EQ(scale.y, 1.5f) << frame;
    }
  }
  // The height rises from 1.5 by moveAmount, 0.2. The direction is two units long but does not
  // double this, so only its heading counts.
  EXPECT_NEAR(tallest, 1.7f, 1e-3f);
}

TEST_F(SceneMotionTest, TranslateOverTimeAddsItsCurvesToTheStart) {
  LoadScene(
      "  - name: Still\n"
      "    position: [1, 2, 3]\n"
      "    components:\n"
      "      - type: TranslateOverTime\n"
      "        m_AnimationCurve_X: {keys: [{time: 0, value: 0}, {time: 1, value: 0}]}\n"
      "  - name: Lift\n"
      "    position: [1, 2, 3]\n"
      "    components:\n"
      "      - type: TranslateOverTime\n"
      "        m_Speed: 2\n"
      "        m_AnimationCurve_Y:\n"
      "          keys: [{time: 0, value: 0, outTangent: 1}, {time: 10, value: 10, inTangent: 1}]\n");
  // Thirty frames are half a second, and at speed 2 the curve is read at time 1. Its line rises by
  // 1 per unit of time, so the height goes from 2 to 3.
  Frames(30);
  EXPECT_EQ(Find("Still").position(), Vector3(1, 2, 3)) << "flat curves leave it where it was";
  EXPECT_NEAR(Find("Lift").position().y, 3, 1e-4f) << "half a second at twice the pace: a metre up";
  EXPECT_EQ(Find("Lift").position().x, 1);
}

TEST_F(SceneMotionTest, TheWobbleTurnsToANewOrientationEveryQuarterToHalfSecondAtSpeedTwo) {
  // The seed is set before the scene is loaded, so the components draw the same random numbers on
  // every run.
  engine::Random::InitState(7);
  LoadScene(
      "  - name: Lantern\n"
      "    components:\n"
      "      - type: FloatingRotateOverTime\n"
      "        m_Speed: 2\n"
      "        m_RandomRange: {m_MinValue: [-20, -40, 0], m_MaxValue: [20, 40, 10]}\n"
      "  - name: Stopped\n"
      "    components:\n"
      "      - {type: FloatingRotateOverTime, m_Speed: 0, m_RandomRange: {m_MaxValue: [90, 90, 90]}}\n");
  Transform& lantern = Find("Lantern");
  // Within one turn the rotation moves about one axis; a new turn sets off about another.
  int turns = 1;
  engine::Quaternion previous = lantern.localRotation();
  Vector3 previousAxis(0);
  for (int frame = 0; frame < 6 * 60; ++frame) {
    Frames(1);
    // Removing the previous rotation leaves the turn made in this frame alone. Its axis stays the
    // same for as long as one turn lasts.
    const engine::Quaternion step = glm::inverse(previous) * lantern.localRotation();
    previous = lantern.localRotation();
    const float length = glm::length(Vector3(step.x, step.y, step.z));
    // A step this small has no reliable axis, and dividing by its length would magnify rounding
    // errors. The previous rotation is already updated, so skipping loses nothing.
    if (length < 1e-5f) continue;
    // A quaternion and its negative are the same rotation. Flipping by the sign of w gives both
    // the same axis, so a change of sign is not counted as a new turn.
    const Vector3 axis = Vector3(step.x, step.y, step.z) / length * (step.w < 0 ? -1.0f : 1.0f);
    // A dot product below 0.999 means that the axis has swung by more than about 2.6 degrees. The
    // first turn has no earlier axis to compare with, which is why the count starts at 1.
    if (previousAxis != Vector3(0) && glm::dot(axis, previousAxis) < 0.999f) ++turns;
    previousAxis = axis;
  }
  // The loop covers six seconds: 6 / 0.5 gives at least 12 turns and 6 / 0.25 at most 24.
  EXPECT_GE(turns, 12) << "no turn lasts longer than half a second";
  EXPECT_LE(turns, 24) << "none is shorter than a quarter";
  EXPECT_EQ(Find("Stopped").localRotation(), engine::Quaternion(1, 0, 0, 0)) << "a speed of 0 keeps still";
  EXPECT_TRUE(Errors().empty());
}

TEST_F(SceneMotionTest, NavigationDataIsInUseWhileItsComponentIsEnabledAndAnAgentSetsOffAtTheStart) {
  // With baking on load switched off, the mesh can come only from the component, so the checks on
  // HasNavMesh test that component.
  engine::NavMesh::setAutoBakeOnSceneLoad(false);
  Write("assets/level_nav.yaml", "asset:\n  type: NavMeshData\n  m_FloorLayers: [Default]\n");
  LoadScene(std::string(paths_test::kFloor) +
            "  - name: Navigation\n"
            "    components:\n"
            "      - {type: NavMeshUpdateOnEnable, m_NavMeshData: assets/level_nav}\n"
            "      - type: QuickMaterialAssigner\n"
            "  - name: Goal\n"
            "    position: [5, 0, 5]\n"
            "  - name: Runner\n"
            "    position: [-5, 0, -5]\n"
            "    components:\n"
            "      - {type: NavMeshAgent, m_Speed: 5}\n"
            "      - {type: TestNavMeshAgent, m_Agent: /Runner, m_Destination: /Goal}\n");
  // Checked before any frame, so the data must be in use as soon as the scene has loaded.
  EXPECT_TRUE(engine::NavMesh::HasNavMesh());
  // The way is about 14.1 m, or 2.8 seconds at 5 m/s, which leaves little of the three seconds to
  // spare.
  Frames(3 * 60);
  EXPECT_LT(glm::distance(Find("Runner").position(), Vector3(5, 0, 5)), 0.05f) << "it walked to the goal";

  SceneObject& navigation = *SceneObject::Find("Navigation");
  // Switching off and on again shows that the data is withdrawn and then added anew, not just
  // added once at load.
  navigation.SetActive(false);
  EXPECT_FALSE(engine::NavMesh::HasNavMesh());
  navigation.SetActive(true);
  EXPECT_TRUE(engine::NavMesh::HasNavMesh());
  // This also covers QuickMaterialAssigner, which is given no fields and must log no error.
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
