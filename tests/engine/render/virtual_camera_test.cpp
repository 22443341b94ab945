// Virtual cameras: the live one is the enabled one of the highest priority, the latest enabled on a
// tie, and the main camera takes its place before drawing, easing there over the live one's blend time.
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "support/world.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using engine::VirtualCamera;

class VirtualCameraTest : public testing_support::WorldTest {
 protected:
  // The main camera starts at (1, 1, 1), a place no virtual camera in these tests uses, so a
  // camera that was left alone can be told from one that was moved. Only its transform is kept.
  void SetUp() override {
    WorldTest::SetUp();
    SceneObject& main = SceneObject::Create("Main Camera");
    main.setTag("MainCamera");
    main.transform().setPosition({1, 1, 1});
    camera = &main.AddComponent<engine::Camera>().transform();
  }
  // The component is enabled as it is added, so the order of calls decides ties. The 30 degree
  // tilt shows whether rotation is taken over along with position.
  VirtualCamera& Add(const char* name, int priority, Vector3 at) {
    SceneObject& object = SceneObject::Create(name);
    object.transform().setPosition(at);
    object.transform().setEulerAngles({30, 0, 0});
    VirtualCamera& virtualCamera = object.AddComponent<VirtualCamera>();
    virtualCamera.setPriority(priority);
    return virtualCamera;
  }
  engine::Transform* camera = nullptr;
};

TEST_F(VirtualCameraTest, TheMainCameraTakesThePlaceOfTheLiveOne) {
  Frames(1);
  EXPECT_EQ(camera->position(), Vector3(1, 1, 1)) << "none enabled: it stays";
  VirtualCamera& low = Add("Low", 5, {0, 5, 0});
  VirtualCamera& high = Add("High", 20, {0, 9, 0});
  VirtualCamera& tie = Add("Tie", 20, {0, 7, 0});
  // No frame has run since the cameras were added, so live() works out its answer when asked.
  EXPECT_EQ(VirtualCamera::live(), &tie) << "a tie goes to the latest enabled";
  Frames(1);
  EXPECT_EQ(camera->position(), Vector3(0, 7, 0));
  EXPECT_LT(glm::distance(camera->eulerAngles(), Vector3(30, 0, 0)), 1e-3f);
  tie.setEnabled(false);
  EXPECT_EQ(VirtualCamera::live(), &high);
  high.setPriority(0);
  EXPECT_EQ(VirtualCamera::live(), &low) << "the priority is read each time";
  // Deactivating the object takes its camera out of the running, leaving High, whose priority of 0
  // still counts.
  low.sceneObject().SetActive(false);
  EXPECT_EQ(VirtualCamera::live(), &high);
}

TEST_F(VirtualCameraTest, ACameraWithABlendTimeIsEasedToFromWhereTheMainCameraStood) {
  VirtualCamera& follow = Add("Follow", 10, {0, 10, 0});
  VirtualCamera& focus = Add("Focus", 0, {6, 4, 0});
  focus.setBlendTime(1);
  Frames(1);
  EXPECT_EQ(camera->position(), Vector3(0, 10, 0)) << "no blend time: a cut";
  // Set only after the first cut, this time is not used until the return to this camera: the blend
  // time belongs to the camera being eased to.
  follow.setBlendTime(0.5f);

  focus.setPriority(999);
  Frames(30);
  const Vector3 halfway = camera->position();
  // From (0, 10, 0) to (6, 4, 0) the middle is (3, 7, 0), reached after 30 of 60 frames.
  EXPECT_NEAR(halfway.x, 3, 0.2f) << "half a second of a one-second ease";
  EXPECT_NEAR(halfway.y, 7, 0.2f);
  // That makes 61 frames, one more than the ease needs, so the end position can be compared
  // exactly.
  Frames(31);
  EXPECT_EQ(camera->position(), Vector3(6, 4, 0));

  focus.setPriority(0);
  // Half of the 0.5 second ease is 15 frames; 16 more make 31, again one past the end.
  Frames(15);
  EXPECT_GT(camera->position().x, 0.5f) << "on its way back, over the follow camera's 0.5 s";
  Frames(16);
  EXPECT_EQ(camera->position(), Vector3(0, 10, 0));
}

}  // namespace
