// The mover: its body leaves the character and carries it, forces close the gap to the target speed on
// the ground only, and the body turns toward its motion at its rotation speed.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/constraints.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/characters/character_movement_controller.h"
#include "gameplay/gameplay_fixture.h"

namespace {

using namespace engine;
using gameplay_testing::Author;

class CharacterMovementTest : public gameplay_testing::GameplayTest {
 protected:
  /// A character with a frictionless sphere body of `mass`, at `at`.
  CharacterMovementController& Mover(Vector3 at, float mass = 1) {
    // The mover wakes when this scope ends, with `rb` already set. By the time the caller has the
    // reference, the body has left the character.
    InstantiationScope scope;
    SceneObject& character = SceneObject::Create("Walker");
    character.transform().setPosition(at);
    SceneObject& body = SceneObject::Create("Body");
    body.transform().SetParent(&character.transform(), false);
    SphereCollider& sphere = body.AddComponent<SphereCollider>();
    sphere.setRadius(0.3f);
    sphere.setCenter({0, 0.3f, 0});  // the body's object stands at the feet
    Rigidbody& rigidbody = body.AddComponent<Rigidbody>();
    rigidbody.setMass(mass);
    // Keeps contacts from rolling the sphere, so the headings measured in these tests come from
    // the mover's own turning.
    rigidbody.setConstraints(RigidbodyConstraints::FreezeRotation);
    CharacterMovementController& mover = character.AddComponent<CharacterMovementController>();
    // Several movers in one test can all be called Walker: the body of an earlier one has already
    // been moved out and renamed Walker_Body, so this path finds only the new body.
    Author(mover, "rb: '@Walker/Body'");
    return mover;
  }
  // Degrees from +z toward +x: 0 for +z, 90 for +x, -90 for -x. The result lies between -180 and
  // 180, so a body facing -z may read as either end.
  static float Heading(const Rigidbody& body) {
    Vector3 f = body.rotation() * Vector3(0, 0, 1);
    return glm::degrees(std::atan2(f.x, f.z));
  }
};

TEST_F(CharacterMovementTest, TheBodyLeavesTheCharacterWithALinkAndCarriesIt) {
  Floor();
  CharacterMovementController& mover = Mover({0, 0, 0});
  Rigidbody& body = *mover.RB();
  EXPECT_EQ(body.transform().parent(), nullptr) << "beside the character, not under it";
  EXPECT_EQ(body.sceneObject().name(), "Walker_Body");
  ASSERT_NE(body.GetComponent<CharacterMovementController::Link>(), nullptr);
  EXPECT_EQ(body.GetComponent<CharacterMovementController::Link>()->Controller.get(), &mover);
  mover.SetMoveDirection({1, 0, 0});
  // One second at a target of 10 metres a second covers a little under 10 metres, so 5 leaves room
  // for the start.
  Frames(60);
  EXPECT_GT(mover.transform().position().x, 5) << "the character rides along with its body";
  EXPECT_NEAR(mover.transform().position().x, body.position().x, 0.01f);

  // Disabling the mover has to take its body out of the simulation too, because the body is no
  // longer a child that would follow the character's state. Enabling must undo it.
  mover.setEnabled(false);
  EXPECT_TRUE(body.isKinematic());
  EXPECT_FALSE(body.GetComponent<Collider>()->enabled());
  mover.setEnabled(true);
  EXPECT_FALSE(body.isKinematic());
  // The handle is taken before the destruction because it can still be asked about an object that
  // is gone, which the reference cannot.
  const ObjectHandle bodyHandle = body.handle();
  Destroy(&mover.sceneObject());
  Frames(1);
  EXPECT_FALSE(Object::IsAlive(bodyHandle)) << "the body goes with its mover";
}

TEST_F(CharacterMovementTest, OnTheGroundTheForceReachesTheTargetSpeedInOneStepForAUnitMass) {
  struct Case {
    const char* name;
    float mass;
    Vector3 direction;
    Vector3 afterOneStep;  // metres per second, horizontal
  };
  // The force is sized to close the whole gap in one step for mass 1, so the speed gained is gap /
  // mass: 10 / 4 = 2.5 for the last case. In the third, dropping y from (0.6, 5, 0) leaves 0.6 of
  // 10, which is 6; normalising what is left would give 10.
  const Case cases[] = {
      {"full deflection", 1, {1, 0, 0}, {10, 0, 0}},
      {"half deflection is half speed", 1, {0, 0, 0.5f}, {0, 0, 5}},
      {"the vertical part is dropped, not renormalised", 1, {0.6f, 5, 0}, {6, 0, 0}},
      {"a heavier body closes 1/mass of the gap", 4, {1, 0, 0}, {2.5f, 0, 0}},
  };
  Floor();
  std::vector<CharacterMovementController*> movers;
  // The rows stand 5 metres apart along z, far more than the 0.3 radius, so no body touches
  // another during the steps.
  for (size_t i = 0; i < std::size(cases); ++i)
    movers.push_back(&Mover({0, 0, 5.0f * float(i)}, cases[i].mass));
  // Forces act only on the ground, so the bodies must be resting on the floor before the one step
  // that is measured.
  for (int i = 0; i < 3; ++i) World::Frame(Time::kPhysicsStep);  // settle on the floor
  for (size_t i = 0; i < std::size(cases); ++i) movers[i]->SetMoveDirection(cases[i].direction);
  World::Frame(Time::kPhysicsStep);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(movers[i]->TargetXZVelocity().y, 0) << c.name;
    const Vector3 v = movers[i]->RB()->velocity();
    EXPECT_NEAR(v.x, c.afterOneStep.x, 0.05f) << c.name;
    EXPECT_NEAR(v.z, c.afterOneStep.z, 0.05f) << c.name;
    EXPECT_EQ(movers[i]->currentForceMultiplier(), 1) << c.name << ": the multiplier does not grow";
  }
}

TEST_F(CharacterMovementTest, InTheAirNoForceActsButTheBodyStillTurns) {
  // There is no floor in this test, so the mover has no ground at any point of the fall.
  CharacterMovementController& mover = Mover({0, 20, 0});
  mover.SetMoveDirection({1, 0, 0});
  // The 36 degrees are 360 x 0.1 seconds: five steps of 0.02.
  for (int i = 0; i < 5; ++i) World::Frame(Time::kPhysicsStep);  // at 360 degrees a second, 36 degrees
  EXPECT_NEAR(mover.RB()->velocity().x, 0, 1e-4f) << "gravity alone";
  EXPECT_LT(mover.RB()->velocity().y, -0.5f);
  EXPECT_NEAR(Heading(*mover.RB()), 36, 1) << "turned toward +x by the rotation speed";
}

TEST_F(CharacterMovementTest, ShortDirectionsDoNotTurnAndResetStopsAtOnce) {
  Floor();
  CharacterMovementController& mover = Mover({0, 0, 0});
  mover.SetMoveDirection({0.009f, 0, 0});
  Frames(10);
  EXPECT_NEAR(Heading(*mover.RB()), 0, 1e-3f) << "0.009 is below the turning threshold";
  // Builds up speed along +z, so that the reset has both a velocity and a target to clear.
  mover.SetMoveDirection({0, 0, 1});
  Frames(20);
  // The target must go as well as the velocity. If it stayed, the next physics step would push the
  // body back toward it, which the ten frames below would show.
  mover.ResetMovement();
  EXPECT_EQ(mover.RB()->velocity(), Vector3(0));
  EXPECT_EQ(mover.TargetXZVelocity(), Vector3(0));
  Frames(10);
  EXPECT_LT(glm::length(mover.RB()->velocity()), 1e-3f) << "and stays stopped";
}

TEST_F(CharacterMovementTest, RotationsFaceTheHorizontalForwardAtOnceOrByAtMostTheStep) {
  Floor();
  CharacterMovementController& mover = Mover({0, 0, 0});
  // The look direction points steeply down. Only its horizontal part (1, 0, 0) may count, or the
  // body would tilt.
  mover.SetRotation(LookRotation({1, -3, 0}));
  EXPECT_NEAR(Heading(*mover.RB()), 90, 1e-3f) << "upright, facing +x";
  EXPECT_NEAR((mover.RB()->rotation() * Vector3(0, 0, 1)).y, 0, 1e-5f);
  // The second argument is the largest turn in degrees for this call: from 90 toward 0 by 30 gives
  // 60.
  mover.SetRotationGradually(LookRotation({0, 0, 1}), 30);
  EXPECT_NEAR(Heading(*mover.RB()), 60, 1e-2f) << "30 degrees of the 90";
  // (0, 2, -1) flattens to -z, a heading of 180. From 60 that is 120 to go, and the limit of 90
  // stops it at 150.
  mover.SetRotationGradually(LookRotation({0, 2, -1}), 90);
  EXPECT_NEAR(Heading(*mover.RB()), 150, 1e-2f) << "90 of the 120 toward -z";
  // Only 30 degrees remain, so the limit of 90 does not apply and the turn must end on the target.
  // The absolute value accepts both 180 and -180 for -z.
  mover.SetRotationGradually(LookRotation({0, 0, -1}), 90);
  EXPECT_NEAR(std::abs(Heading(*mover.RB())), 180, 1e-2f) << "the rest of the way, and no further";
}

}  // namespace
