// The player on its own template and the game's content: it hides on low and high cover from the
// joystick's push and is not hurt there, slides along a wall, leaves when pushed away or out of energy,
// aims only at an opponent in sight, dies once, and stays idle until it may act.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/content/content.h"
#include "engine/content/resources.h"
#include "engine/core/input.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "framework/data/range_progress.h"
#include "framework/data/range_progress_so.h"
#include "framework/physics/dragdoll_controller.h"
#include "gameplay/characters/character_movement_controller.h"
#include "gameplay/characters/character_skin.h"
#include "gameplay/characters/circle_line_renderer.h"
#include "gameplay/gameplay_fixture.h"
#include "gameplay/input/virtual_joystick.h"
#include "gameplay/player/character_camouflage_controller.h"
#include "gameplay/player/player_character_controller.h"
#include "gameplay/weapons/weapon_item_so.h"

namespace {

using namespace engine;

// Plays the player template through simulated pointer input in a small scene and checks its state,
// body, look and stats after a number of frames. SetUp leaves the player unable to act, so a test
// that needs movement calls SetControllable first. Push and Let hold and release the joystick,
// HighWall and LowCover place cover ahead on +z, and health and energy are the progress objects of
// the content's stats assets.
class PlayerTest : public gameplay_testing::GameplayTest {
 protected:
  static constexpr Vector2 kCentre{270, 300};  // where the finger goes down

  void SetUp() override {
    GameplayTest::SetUp();
    Floor();
    {
      InstantiationScope scope;
      VirtualJoyStick& joystick = SceneObject::Create("Joystick").AddComponent<VirtualJoyStick>();
      gameplay_testing::Author(joystick, "data: input/joystick");
    }
    SceneObject& level = SceneObject::Create("Level");
    player = Instantiate(*Content::FindTemplate("templates/characters/player"), &level.transform())
                 .GetComponent<PlayerCharacterController>();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the pointer
    // unchecked.
    ASSERT_NE(player, nullptr);
    health = dynamic_cast<RangeFloatProgressSO*>(Content::FindAsset("characters/player_stats#Health"))
                 ->rangeProgress();
    energy = dynamic_cast<RangeFloatProgressSO*>(Content::FindAsset("characters/player_stats#Energy"))
                 ->rangeProgress();
    Frames(2);
  }

  /// A cover whose near face is at z = `face`, on the cover layer named.
  SceneObject& HighWall(float face) {
    // The wall is 1 deep, so its centre lies half of that behind the face: for a face at 1.0 the
    // centre is at z = 1.5.
    return Wall("High Wall", {0, 1, face + 0.5f}, {8, 2, 1}, LayerMask::NameToLayer("HighCover"));
  }
  SceneObject& LowCover(float face) {
    SceneObject& cover =
        Wall("Low Cover", {0, 0.45f, face + 0.3f}, {3, 0.9f, 0.6f}, LayerMask::NameToLayer("LowCover"));
    // A second collider, wider and deeper than the solid block and set as a trigger, forms the
    // area in which the player can hide.
    BoxCollider& area = cover.AddComponent<BoxCollider>();
    area.setIsTrigger(true);
    area.setSize({4, 2, 2.6f});
    return cover;
  }
  /// The joystick held at this drag from the centre, in pixels (x right, y up).
  void Push(Vector2 drag) {
    // The finger goes down at the centre and rests for a frame before the first drag. Later calls
    // just move the held finger, so a test can change direction without letting go.
    if (!pressed) {
      Input::PointerMove(kCentre);
      Input::PointerDown(kCentre);
      Frames(1);
      pressed = true;
    }
    // Measured from the centre, not from the last position: {200, 0} after {0, 200} is a push
    // straight to the right.
    Input::PointerMove(kCentre + drag);
    Frames(1);
  }
  void Let() {
    Input::PointerUp();
    // Without this the next Push would move a pointer that is no longer down.
    pressed = false;
    Frames(1);
  }
  // Reads the camouflage value from the first material on the current skin's body: 1 when hidden,
  // 0 in the open.
  float CamouflageLook() {
    Renderer* body = player->CurrentUsingSkin()
                         ->sceneObject()
                         .transform()
                         .Find("Body")
                         ->sceneObject()
                         .GetComponent<Renderer>();
    return body->materials().front()->GetFloat(CharacterCamouflageController::k_CamouflageProperty);
  }
  Rigidbody& Body() { return *player->CharacterMovementController()->RB(); }

  PlayerCharacterController* player = nullptr;
  std::shared_ptr<RangeProgress<float>> health, energy;
  bool pressed = false;
};

TEST_F(PlayerTest, TheStateMachineIgnoresTheJoystickUntilThePlayerMayAct) {
  Push({0, 200});
  Frames(30);
  EXPECT_EQ(player->CurrentStateID(), PlayerStateID::Idle);
  EXPECT_LT(glm::length(Body().position()), 0.01f) << "not moved";
  // The joystick is still held from before, so the player sets off without a new press.
  player->SetControllable(true);
  Frames(30);
  EXPECT_EQ(player->CurrentStateID(), PlayerStateID::Move);
  EXPECT_GT(Body().position().z, 1) << "walks up the screen, along +z";
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PlayerTest, PushingTowardAHighWallHidesTheBackToItAndHitsChangeNothing) {
  HighWall(1.0f);
  player->SetControllable(true);
  Frames(2);
  EXPECT_EQ(player->CurrentStateID(), PlayerStateID::Idle) << "standing still by a wall does not hide";
  Push({0, 200});
  Frames(3);
  EXPECT_EQ(player->CurrentStateID(), PlayerStateID::Camouflage);
  EXPECT_TRUE(player->IsCamouflage());
  EXPECT_EQ(Body().sceneObject().layer(), LayerMask::NameToLayer("UnInteractable"));
  EXPECT_FLOAT_EQ(CamouflageLook(), 1);
  // The wall lies on +z, so a back against it means facing -z; the dot product of two unit vectors
  // is 1 when they point the same way.
  EXPECT_NEAR(glm::dot(player->transform().forward(), Vector3(0, 0, -1)), 1, 0.01f) << "the back to the wall";
  player->Hit(50, {0, 0, 5});
  // The same hit of 50 costs 50 once the player is in the open, so it is the hiding that stops it
  // here.
  EXPECT_FLOAT_EQ(health->value(), 100) << "hidden: no damage";

  Push({200, 0});  // along the wall
  // Taken after the frame that Push runs, so the distance covers just the thirty frames below.
  const float before = Body().position().x;
  Frames(30);
  EXPECT_EQ(player->CurrentStateID(), PlayerStateID::Camouflage);
  EXPECT_GT(Body().position().x, before + 0.5f) << "slides along the wall";
  // The wall's face is at z = 1, so the body keeps about 0.3 in front of it.
  EXPECT_NEAR(Body().position().z, 0.7f, 0.15f) << "and stays at it";

  Push({0, -200});  // away from the wall
  Frames(3);
  EXPECT_EQ(player->CurrentStateID(), PlayerStateID::Move);
  // The state is already Move after three frames; the flag, the layer and the look are checked
  // three frames later.
  Frames(3);
  EXPECT_FALSE(player->IsCamouflage());
  EXPECT_EQ(Body().sceneObject().layer(), LayerMask::NameToLayer("Player")) << "back on its own layer";
  EXPECT_FLOAT_EQ(CamouflageLook(), 0);
  player->Hit(50, {0, 0, 5});
  EXPECT_FLOAT_EQ(health->value(), 50) << "in the open it hurts";
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PlayerTest, WhenTheEnergyEndsThePlayerIsThrownOutAndTheGaugeRefillsInTwoSeconds) {
  HighWall(1.0f);
  player->SetControllable(true);
  Push({0, 200});
  Frames(3);
  ASSERT_TRUE(player->IsCamouflage());
  // Letting go does not end the hide. It goes on until the energy is used up.
  Let();
  Frames(150);  // 2.5 s of a 3 s hide
  EXPECT_TRUE(player->IsCamouflage());
  // A full gauge of 3 drains by about 1 a second, so 2.5 seconds leave 0.5. The tolerance takes in
  // the few frames spent hidden before the wait.
  EXPECT_NEAR(energy->value(), 0.5f, 0.1f);
  int hidden = 0;
  // The limit of 120 frames ends the loop even if the player never leaves cover, and the check
  // below then fails.
  while (player->IsCamouflage() && hidden < 120) {
    Frames(1);
    ++hidden;
  }
  EXPECT_NEAR(hidden, 30, 3) << "the rest of the three seconds";
  EXPECT_NE(player->CurrentStateID(), PlayerStateID::Camouflage) << "thrown out";
  player->Hit(30, {0, 0, -5});
  EXPECT_FLOAT_EQ(health->value(), 70);
  int refilling = 0;
  // From empty to 3 in 120 frames is 1.5 a second, faster than the drain. The limit again keeps a
  // stuck gauge from hanging the test.
  while (energy->value() < 3 && refilling < 300) {
    Frames(1);
    ++refilling;
  }
  EXPECT_NEAR(refilling, 120, 3) << "full two seconds after leaving empty";
}

TEST_F(PlayerTest, WalkingIntoALowCoversAreaWhilePushingTowardItHidesThePlayerProne) {
  LowCover(1.4f);
  player->SetControllable(true);
  Push({0, 200});
  // The player starts in the open and needs these frames to walk into the area.
  Frames(40);
  EXPECT_EQ(player->CurrentStateID(), PlayerStateID::Camouflage);
  ASSERT_TRUE(player->IsCamouflage());
  EXPECT_TRUE(player->ControllerAnimator()->GetBool("StealthProne"));
  EXPECT_EQ(Body().sceneObject().layer(), LayerMask::NameToLayer("Player")) << "a low cover leaves the layer";
  player->Hit(50, {0, 0, 5});
  // No damage although the layer is unchanged, so behind low cover the protection does not come
  // from the layer.
  EXPECT_FLOAT_EQ(health->value(), 100);
  Push({0, -200});  // crawl back out of its area
  Frames(60);
  EXPECT_NE(player->CurrentStateID(), PlayerStateID::Camouflage);
  EXPECT_FALSE(player->ControllerAnimator()->GetBool("StealthProne"));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PlayerTest, AnAttackStepThatHidesDoesNotWalkBackIntoTheOpenInTheSameStep) {
  HighWall(1.0f);
  player->SetControllable(true);
  Push({0, 200});
  // The state is forced while the joystick is pushed at the wall, so hiding and the lack of a
  // target meet in one step.
  player->CharacterFSM()->SetCurrentState(PlayerStateID::Attack);
  // Exactly one physics step: after several, a wrong change to Move could already have been undone
  // by hiding again.
  World::Frame(Time::kPhysicsStep);
  EXPECT_EQ(player->CurrentStateID(), PlayerStateID::Camouflage) << "no target, yet not sent on to Move";
  EXPECT_TRUE(player->IsCamouflage());
}

TEST_F(PlayerTest, ItTargetsTheNearestOpponentOnlyWhenNothingStandsBetween) {
  player->SetWeapon(dynamic_cast<WeaponItemSO*>(Content::FindAsset("items/weapons/gun")));
  // Both opponents are within this radius, at distances of 3 and about 5.7, so distance does not
  // rule either out.
  EXPECT_FLOAT_EQ(player->DetectRadius(), 9);
  gameplay_testing::TestCharacter& behindWall = Character("Near", {0, 0, 3}, kCharacterLayer, "");
  gameplay_testing::TestCharacter& inTheOpen = Character("Far", {4, 0, 4}, kCharacterLayer, "");
  // Stands on the straight line to the nearer opponent at z = 3. The line to the other one runs
  // diagonally past it.
  Wall("Pillar", {0, 1, 1.5f}, {1, 2, 0.4f});
  Frames(2);
  // A value other than 0, so that the reset expected at the end can be seen.
  player->ControllerAnimator()->SetFloat("Turn", 9);
  EXPECT_FALSE(player->AcquireEnemy()) << "the nearer one is hidden, so neither counts";
  EXPECT_EQ(player->TargetedEnemy(), nullptr);
  // With the hidden opponent gone the farther one becomes the nearest, and nothing stands in its
  // line.
  Destroy(&behindWall.sceneObject());
  Frames(2);
  EXPECT_TRUE(player->AcquireEnemy());
  EXPECT_EQ(player->TargetedEnemy(), &inTheOpen);
  Destroy(&inTheOpen.sceneObject());
  Frames(2);
  EXPECT_FALSE(player->AcquireEnemy());
  EXPECT_EQ(player->ControllerAnimator()->GetFloat("Turn"), 0) << "nobody in range";
}

TEST_F(PlayerTest, ALethalHitKillsOnceWithItsVelocity) {
  health->setValue(10);
  int deaths = 0;
  player->OnCharacterDefeated.Subscribe(this, [&deaths](DVCharacterController&) { ++deaths; });
  player->Hit(25, {30, 0, 0});
  // 10 minus 25 stops at 0 and does not go negative.
  EXPECT_FLOAT_EQ(health->value(), 0);
  EXPECT_TRUE(player->IsDead());
  // A hit on a dead player must not raise the defeat event again, or listeners would count two
  // deaths.
  player->Hit(25, {30, 0, 0});
  EXPECT_EQ(deaths, 1);
  EXPECT_GT(player->RagdollController()->mSpine->velocity().x, 1) << "the hit's velocity throws the body";
}

}  // namespace
