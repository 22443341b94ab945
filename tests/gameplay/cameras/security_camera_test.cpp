// A security camera sweeps between its two look points with a pause at each, keeps its detection area on
// the spot it looks at, and reports whoever stands in the area to the level's alert, camouflaged or not.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "framework/physics/contact_relays.h"
#include "gameplay/behaviour/behavior_tree_data_so.h"
#include "gameplay/cameras/camera_fov.h"
#include "gameplay/cameras/cctv_controller.h"
#include "gameplay/guards/guard_blackboard.h"
#include "gameplay/guards/guard_fixture.h"
#include "gameplay/guards/npc_character_controller.h"
#include "gameplay/player/player_character_controller.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

// kIdle and kAlarm repeat the m_Color1 and m_Color2 values authored in Camera below. kAuthored is
// neither, so a test can tell an area whose colour has not been written yet from one that went
// back to idle.
const engine::Color kIdle{1, 1, 1, 0.3f}, kAlarm{1, 0, 0, 0.4f}, kAuthored{0, 0, 1, 1};

class SecurityCameraTest : public gameplay_testing::GuardTest {
 protected:
  /// A camera on a post at (0, 3, 0) whose lens looks down toward two spots on the floor.
  CCTVController& Camera(float rotateDelay, Vector3 look1 = {-2, 0, 4}, Vector3 look2 = {2, 0, 4}) {
    // Held until the function returns, so the controller and the FOV wake with the fields authored
    // below. The look points come first because '@Look1' and '@Look2' are looked up by name while
    // the controller is being authored.
    engine::InstantiationScope scope;
    Point("Look1", look1);
    Point("Look2", look2);
    SceneObject& camera = SceneObject::Create("Camera");
    SceneObject& head = SceneObject::Create("Head");
    head.transform().SetParent(&camera.transform(), false);
    // The lens has no offset of its own under the head, so its ray starts here, 3 above the
    // camera's origin.
    head.transform().setLocalPosition({0, 3, 0});
    SceneObject& lens = SceneObject::Create("Lens");
    lens.transform().SetParent(&head.transform(), false);
    SceneObject& area = SceneObject::Create("Area");
    area.setLayer(2);  // Ignore Raycast: the lens's ray passes through it
    auto& trigger = area.AddComponent<engine::SphereCollider>();
    trigger.setIsTrigger(true);
    trigger.setRadius(1);
    auto& relay = area.AddComponent<OnTriggerCallback>();
    relay.tagFilter = {"Player"};
    auto& renderer = area.AddComponent<engine::MeshRenderer>();
    auto material = engine::Material::Create("unlit_color");
    // The colour sits on a material made for this area and shared with its renderer. AreaColor
    // reads the same material back, so it sees what CameraFOV writes there.
    material->setColor(kAuthored);
    renderer.setSharedMaterial(material);
    auto& fov = area.AddComponent<CameraFOV>();
    gameplay_testing::Author(
        fov,
        "meshRenderer: '@Area'\nm_SharedDataSO: guards/alert\n"
        "m_OnTriggerCallBack: '@Area'\nm_Color1: [1, 1, 1, 0.3]\nm_Color2: [1, 0, 0, 0.4]");
    auto& controller = camera.AddComponent<CCTVController>();
    gameplay_testing::Author(controller, fmt::format("m_LookPosition1: '@Look1'\nm_LookPosition2: '@Look2'\n"
                                                     "m_RotateSpeed: 90\nm_RotateDelay: {}\nm_HeadTransform: "
                                                     "'@Camera/Head'\nm_PointCaster: '@Camera/Head/Lens'\n"
                                                     "m_CameraFOV: '@Area'",
                                                     rotateDelay));
    return controller;
  }
  static SceneObject& Head() { return *SceneObject::Find("Camera/Head"); }
  static SceneObject& Area() { return *SceneObject::Find("Area"); }
  static engine::Color AreaColor() {
    return Area().GetComponent<engine::MeshRenderer>()->sharedMaterial()->color();
  }
  // Empty until a last known position has been written to the alert's shared data, which makes it
  // both the "was anything reported" check and the place reported.
  std::optional<Vector3> LastKnown() {
    return GuardBlackboard::Position(Alert().GetSharedData(GuardBlackboard::k_LastKnownPosition));
  }
};

TEST_F(SecurityCameraTest, TheHeadPausesAtEachPointFromItsFirstFrameThenTurnsToTheOther) {
  CCTVController& camera = Camera(2);
  Bake();
  Frames(1);
  // The current look position is the one the head turns to next. After one frame it is already
  // Look2, although the head still faces Look1 for the pause.
  EXPECT_EQ(camera.currentLookPosition()->sceneObject().name(), "Look2") << "looked at the first at once";
  const engine::Quaternion start = Head().transform().rotation();
  // 1 + 119 frames make the 2 seconds of the delay at 60 frames a second. The rotation is compared
  // exactly because nothing may turn the head during the pause, and the two frames after it carry
  // the clock past the boundary.
  Frames(119);  // two seconds of game time, less the first frame
  EXPECT_EQ(Head().transform().rotation(), start) << "holds still for the pause";
  Frames(2);
  EXPECT_NE(Head().transform().rotation(), start);
  int turning = 0;
  // The loop ends when the target switches back to Look1, which happens on arrival at Look2. The
  // limit of 600 frames makes a head that never arrives fail the test instead of hanging it. From
  // the head, the directions (-2, -3, 4) and (2, -3, 4) lie about 44 degrees apart.
  while (turning < 600 && camera.currentLookPosition()->sceneObject().name() == "Look2") {
    Frames(1);
    ++turning;
  }
  EXPECT_LT(turning, 600) << "it reached the second point and turns back";
  // The loop stopped on the frame of the arrival, so the time stamped there must still be the
  // current time.
  EXPECT_NEAR(camera.lastRotatedTime(), engine::Time::time(), 1e-6);
}

TEST_F(SecurityCameraTest, TheAreaLiesWhereTheLensLooksOnTheFloor) {
  // The first point is straight ahead: from (0, 3, 0) the ray runs along (0, -3, 4) and meets the
  // floor at the point itself. The delay of 5 keeps the head there for the one frame checked.
  Camera(5, {0, 0, 4}, {3, 0, 4});
  Bake();
  Frames(1);
  const Vector3 spot = Area().transform().position();
  EXPECT_NEAR(spot.y, 0, 1e-3f);
  // On the line from the lens to the first point.
  EXPECT_NEAR(spot.x, 0, 1e-3f);
  EXPECT_NEAR(spot.z, 4, 1e-3f);
}

TEST_F(SecurityCameraTest, AnIntruderInTheAreaSendsTheGuardsThereAndLeavingOnlyChangesTheColour) {
  // A delay of 60 holds the camera on its first point for the whole test, so only the player's
  // moves can change what the area contains. The player starts at z 8, 4 away from the centre of
  // an area of radius 1.
  Camera(60, {0, 0, 4}, {3, 0, 4});
  NPCCharacterController& guard = Guard("Guard", {8, 0, -6});
  PlayerCharacterController& player = Player({0, 0, 8});
  Bake();
  // This frame moves the area to the floor spot before the player steps in, and shows that moving
  // it leaves the colour alone.
  Frames(1);
  EXPECT_EQ(AreaColor(), kAuthored) << "as authored until something is reported";
  Place(player, {0, 0, 4});
  Frames(3);
  // ASSERT rather than EXPECT, because the next line dereferences the optional.
  ASSERT_TRUE(LastKnown());
  EXPECT_LT(glm::length(*LastKnown() - Vector3(0, 0, 4)), 0.1f);
  EXPECT_EQ(AreaColor(), kAlarm);
  EXPECT_FALSE(Alert().GetSharedData(GuardBlackboard::k_DetectedPosition).has_value()) << "no chase";
  EXPECT_TRUE(guard.MarkerHUD()->sceneObject().activeSelf()) << "the guard goes to look";
  // z 10 is 6 from the centre, well outside the radius. Leaving resets the colour but must not
  // erase the position, which the guards still need for their search.
  Place(player, {0, 0, 10});
  Frames(3);
  EXPECT_EQ(AreaColor(), kIdle);
  EXPECT_TRUE(LastKnown()) << "until a guard has searched it";
}

}  // namespace
