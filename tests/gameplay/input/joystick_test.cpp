// The screen joystick, driven through the engine's own pointer events: the drag from the press point,
// normalized by the drag size, clamped, followed, and ended when the joystick is switched off.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/content/content.h"
#include "engine/core/input.h"
#include "engine/core/scene_object.h"
#include "gameplay/gameplay_fixture.h"
#include "gameplay/input/dv_joystick_character_control.h"
#include "gameplay/input/virtual_joystick.h"
#include "gameplay/input/virtual_joystick_shared_data.h"

namespace {

using namespace engine;
using gameplay_testing::Author;

// Gives pointer input to a VirtualJoyStick and reads the result back from one
// VirtualJoyStickSharedData asset, which the joystick is authored with and the tests hold as data.
// SetUp finds that asset before any joystick exists, and Joystick() then ties a new component to
// it. Press, Drag and Release each pass on their input and run one frame, so a check that follows
// them sees the input already processed.
class JoystickTest : public gameplay_testing::GameplayTest {
 protected:
  void SetUp() override {
    GameplayTest::SetUp();
    // The cast gives null both for a missing asset and for one of another type, so the one
    // assertion covers both and stops the test before data is used.
    data = dynamic_cast<VirtualJoyStickSharedData*>(Content::FindAsset("input/joystick"));
    ASSERT_NE(data, nullptr);
  }
  VirtualJoyStick& Joystick(const char* name = "Joystick") {
    // The scope stays open while Author fills in the data field and closes on return, so callers
    // get a joystick that already has its data.
    InstantiationScope scope;
    VirtualJoyStick& joystick = SceneObject::Create(name).AddComponent<VirtualJoyStick>();
    Author(joystick, "data: input/joystick");
    return joystick;
  }
  void Press(Vector2 at) {
    Input::PointerMove(at);
    Input::PointerDown(at);
    Frames(1);
  }
  void Drag(Vector2 to) {
    Input::PointerMove(to);
    Frames(1);
  }
  void Release() {
    Input::PointerUp();
    Frames(1);
  }
  static void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    // Measures the distance between the two points, so an error in z counts too, though the
    // message prints only x and y. A NaN in the actual vector also fails the check.
    EXPECT_NEAR(glm::length(actual - expected), 0, 1e-4f)
        << what << ": (" << actual.x << ", " << actual.y << ")";
  }

  VirtualJoyStickSharedData* data = nullptr;
};

TEST_F(JoystickTest, ADragGivesTheNormalizedDragAndAClampedKnob) {
  Joystick();
  Press({300, 400});
  EXPECT_TRUE(data->Dragging());
  ExpectNear(data->NormalizedDrag(), {0, 0, 0}, "a press that has not moved");
  ExpectNear(data->ClampedCurrentMouse(), {300, 400, 0}, "the knob under the finger");
  Drag({400, 400});
  ExpectNear(data->NormalizedDrag(), {0.5f, 0, 0}, "100 pixels right of 200");
  Drag({300, 800});
  ExpectNear(data->RawDragVector(), {0, 400, 0}, "the raw drag");
  // 400 pixels over a drag size of 200 would be 2; clamping cuts it to 1 and holds the knob at 400
  // + 200 = 600.
  ExpectNear(data->NormalizedDrag(), {0, 1, 0}, "400 pixels up, clamped");
  ExpectNear(data->ClampedCurrentMouse(), {300, 600, 0}, "the knob 200 pixels from the press point");
  // No frame runs between this change and the next check, so the flag has to take effect when the
  // drag is read.
  data->Clamp = false;
  ExpectNear(data->NormalizedDrag(), {0, 2, 0}, "without clamping the drag grows past 1");
  Release();
  EXPECT_FALSE(data->Dragging());
  ExpectNear(data->NormalizedDrag(), {0, 0, 0}, "idle");
}

TEST_F(JoystickTest, WithFollowThePressPointTrailsThePointerAndANewPressStartsThere) {
  data->MouseDownFollow = true;
  Joystick();
  Press({100, 100});
  // The pointer is 500 pixels from the press point, 300 more than the drag size, so the press
  // point moves from 100 to 400.
  Drag({600, 100});
  ExpectNear(data->MouseDown(), {400, 100, 0}, "200 pixels behind the pointer");
  Release();
  ExpectNear(data->MouseDown(), {400, 100, 0}, "kept after the release");
  // 620 lies 220 pixels from the old centre, so a centre that was kept and merely followed would
  // end at 420.
  Press({620, 100});
  ExpectNear(data->MouseDown(), {620, 100, 0}, "a new press is a new centre");
}

TEST_F(JoystickTest, PressAndReleaseInOneFrameEndNotDragging) {
  Joystick();
  // Calls Input directly because Press would run a frame between the two events.
  Input::PointerDown({50, 50});
  Input::PointerUp();
  Frames(1);
  EXPECT_FALSE(data->Dragging());
}

TEST_F(JoystickTest, ReadersSeeNothingWithoutALiveSource) {
  ExpectNear(data->NormalizedDrag(), {0, 0, 0}, "no source");
  EXPECT_FALSE(data->Dragging());
  VirtualJoyStick& joystick = Joystick();
  Press({10, 10});
  Drag({110, 10});
  EXPECT_TRUE(data->Dragging());
  // The finger is still down here, so the cleared state comes from the destruction alone.
  Destroy(&joystick.sceneObject());
  Frames(1);
  EXPECT_EQ(data->source(), nullptr) << "a destroyed joystick is no longer the source";
  EXPECT_FALSE(data->Dragging());
  ExpectNear(data->MouseDown(), {0, 0, 0}, "zeros");
}

TEST_F(JoystickTest, SwitchingTheJoystickOffEndsItsDrag) {
  VirtualJoyStick& joystick = Joystick();
  Press({10, 10});
  Drag({110, 10});
  joystick.setEnabled(false);
  Release();  // the finger lifts while nothing listens
  joystick.setEnabled(true);
  Frames(1);
  EXPECT_FALSE(data->Dragging()) << "the next screen must not see a drag that never ended";
}

TEST_F(JoystickTest, TheLastJoystickToRegisterIsTheSource) {
  VirtualJoyStick& first = Joystick("First");
  VirtualJoyStick& second = Joystick("Second");
  EXPECT_EQ(data->source(), &second);
  EXPECT_NE(data->source(), &first);
}

TEST_F(JoystickTest, WildPointerPositionsSteerNowhereAndLogNothing) {
  Floor();
  gameplay_testing::TestCharacter& hero = Character("Hero", {0, 0, 0}, kPlayerLayer, "");
  {
    InstantiationScope scope;
    DVJoystickCharacterControl& control =
        SceneObject::Create("Control").AddComponent<DVJoystickCharacterControl>();
    Author(control, "input: input/joystick\ncontroller: '@Hero'");
  }
  Joystick();
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  Press({100, 100});
  // The last two are finite, but their squares overflow a float, so a plain length computation
  // would give infinity.
  for (Vector2 wild : {Vector2(nan, 5), Vector2(inf, -inf), Vector2(1e30f, 1e30f), Vector2(-1e38f, 3)}) {
    Drag(wild);
    const Vector3 drag = data->NormalizedDrag();
    EXPECT_TRUE(std::isfinite(drag.x) && std::isfinite(drag.y)) << wild.x;
    EXPECT_LE(glm::length(drag), 1.0001f);
  }
  // 200 pixels from the press point at 100 is exactly a full drag, which also shows that the wild
  // positions left nothing behind.
  Drag({300, 100});
  Frames(2);
  ExpectNear(hero.MoveDirection(), {1, 0, 0}, "the control hands the drag to the character");
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
