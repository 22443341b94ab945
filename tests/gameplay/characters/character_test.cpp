// The character base on the game's own skin and weapons: dressing, re-dressing from the skin manager's
// event, the hit animation's gate, aiming's turn value and the order of a death.
#include <gtest/gtest.h>

#include <vector>

#include "economy/items/item_so.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/content/content.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "framework/events/game_event_handler.h"
#include "framework/physics/dragdoll_controller.h"
#include "gameplay/characters/character_movement_controller.h"
#include "gameplay/characters/character_skin.h"
#include "gameplay/characters/character_skin_so.h"
#include "gameplay/gameplay_fixture.h"
#include "gameplay/weapons/weapon.h"

namespace {

using namespace engine;
using gameplay_testing::TestCharacter;

// Field text for the hero in most tests here. Character appends it to its own fields, so it must
// stay plain top-level lines.
constexpr const char* kArmedAgent =
    "m_CharacterSkinSO: items/skins/agent\nm_WeaponSO: items/weapons/knife\n"
    "m_opponentLayer: [Character]\nm_BulletInteractableMask: [Character, HighCover]";

class CharacterTest : public gameplay_testing::GameplayTest {
 protected:
  // The floor is a scene object, so it can only be created once the base SetUp has prepared the
  // world.
  void SetUp() override {
    GameplayTest::SetUp();
    Floor();
  }
};

TEST_F(CharacterTest, ACharacterWearsItsSkinAndHoldsItsWeaponInTheRightHand) {
  TestCharacter& hero = Character("Hero", {0, 0, 0}, kPlayerLayer, kArmedAgent);
  CharacterSkin* skin = hero.CurrentUsingSkin();
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->transform().parent(), &hero.transform());
  EXPECT_EQ(hero.ControllerAnimator(), skin->SkinAnimator()) << "known before the creation hook returned";
  ASSERT_NE(hero.RagdollController(), nullptr);
  EXPECT_FALSE(hero.RagdollController()->enabled());
  // Layer 1 has full weight while the character lives; the death test expects it to drop to 0.
  EXPECT_EQ(hero.ControllerAnimator()->GetLayerWeight(1), 1);
  Weapon* weapon = hero.CurrentUsingWeapon();
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(weapon->transform().parent(),
            hero.ControllerAnimator()->GetBoneTransform(HumanBodyBones::RightHand));
  EXPECT_EQ(weapon->transform().localPosition(), Vector3(0, -0.06f, 0.02f));
  EXPECT_FLOAT_EQ(hero.DetectRadius(), 1.3f) << "the weapon's reach";
  EXPECT_TRUE(Errors().empty());
}

TEST_F(CharacterTest, WithoutRecordsNothingIsWornAndTheDetectRadiusStays) {
  // The radius is authored as 7 because no weapon is there to replace it, unlike the armed hero,
  // whose radius becomes the knife's 1.3.
  TestCharacter& bare = Character("Bare", {0, 0, 0}, kPlayerLayer, "m_DetectRadius: 7");
  EXPECT_EQ(bare.CurrentUsingSkin(), nullptr);
  EXPECT_EQ(bare.ControllerAnimator(), nullptr);
  EXPECT_FLOAT_EQ(bare.DetectRadius(), 7);
  // Without a skin there is no animator and without a weapon nothing to fire, so both calls must
  // cope with the null pointers and log no error.
  bare.Fire();
  bare.Hit(5, {0, 0, 1});
  EXPECT_TRUE(Errors().empty());
}

TEST_F(CharacterTest, PuttingASkinInUseRebuildsSkinAndWeaponAtTheOrigin) {
  TestCharacter& hero = Character("Hero", {0, 0, 0}, kPlayerLayer, kArmedAgent);
  CharacterSkin* first = hero.CurrentUsingSkin();
  Weapon* firstWeapon = hero.CurrentUsingWeapon();
  // Handles are kept because the raw pointers must not be dereferenced once the old skin and
  // weapon have been destroyed.
  const ObjectHandle firstSkinHandle = first->handle(), firstWeaponHandle = firstWeapon->handle();
  // Moves the old skin off the origin, so the zero position checked below shows that the new one
  // does not inherit its place.
  first->transform().setLocalPosition({0.5f, 0, 0});
  auto* agent = dynamic_cast<ItemSO*>(Content::FindAsset("items/skins/agent"));
  // The handler looks for the skin in the second slot, held as a Ref<ItemSO>. The first slot may
  // stay empty.
  const Kestrune::Events::ObjectArray used{std::any(), std::any(Ref<ItemSO>(agent))};
  Kestrune::Events::GameEventHandler::Invoke(CharacterSkinEventCode::OnCharacterSkinUsed, used);
  CharacterSkin* second = hero.CurrentUsingSkin();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(second->transform().localPosition(), Vector3(0));
  EXPECT_NE(hero.CurrentUsingWeapon(), nullptr);
  EXPECT_NE(hero.CurrentUsingWeapon()->handle(), firstWeaponHandle);
  // The new skin and weapon are in use as soon as the event returns, but the old objects are
  // checked for only after a frame, which gives their destruction time to take effect.
  Frames(1);
  EXPECT_FALSE(Object::IsAlive(firstSkinHandle));
  EXPECT_FALSE(Object::IsAlive(firstWeaponHandle));
  // The int in the skin's slot must be turned down by type, before the current skin is given up.
  const Kestrune::Events::ObjectArray notASkin{std::any(), std::any(42)};
  Kestrune::Events::GameEventHandler::Invoke(CharacterSkinEventCode::OnCharacterSkinUsed, notASkin);
  EXPECT_EQ(hero.CurrentUsingSkin(), second) << "a payload without a skin record changes nothing";
  EXPECT_TRUE(Errors().empty());
}

TEST_F(CharacterTest, AHitRaisesItsEventAlwaysButTheHitAnimationOnlyOutsideOne) {
  TestCharacter& hero = Character("Hero", {0, 0, 0}, kPlayerLayer, kArmedAgent);
  std::vector<float> damage;
  hero.OnCharacterHit.Subscribe(this, [&damage](float amount, Vector3) { damage.push_back(amount); });
  Animator& animator = *hero.ControllerAnimator();
  // Sent through the skin's own trigger, which TestCharacter subscribed to
  // HandleOnAnimEventTrigger. HitStart closes the gate for new hit animations and HitEnd opens it
  // again.
  hero.m_AnimationEventTrigger->TriggerAnimationEvent("HitStart");
  hero.Hit(10, {0, 0, 1});
  EXPECT_FALSE(animator.GetBool("Hit")) << "inside a hit animation no new one starts";
  hero.m_AnimationEventTrigger->TriggerAnimationEvent("HitEnd");
  hero.Hit(15, {0, 0, 1});
  EXPECT_TRUE(animator.GetBool("Hit"));
  // Both hits are there, the one inside the animation too: the gate holds back only the animator
  // flag and not the event.
  EXPECT_EQ(damage, (std::vector<float>{10, 15}));
}

TEST_F(CharacterTest, AimingAtATargetStraightBehindWhileStandingStillTurnsZero) {
  TestCharacter& hero = Character("Hero", {0, 0, 0}, kPlayerLayer, kArmedAgent);
  // The hero stands unrotated and faces +z, so a target at z -3 is exactly 180 degrees away, where
  // left and right turns are equally short.
  TestCharacter& guard = Character("Guard", {0, 0, -3}, kCharacterLayer, "");
  // `opponent` is what AcquireEnemy would hand out. Setting m_TargetedEnemy as well gives the aim
  // a target without waiting for a search.
  hero.opponent = &guard;
  hero.m_TargetedEnemy = &guard;
  // Starts from a value other than 0, so the check passes only if AimingAtTarget really writes the
  // parameter.
  hero.ControllerAnimator()->SetFloat("Turn", 5);
  hero.AimingAtTarget();
  EXPECT_EQ(hero.ControllerAnimator()->GetFloat("Turn"), 0);
}

TEST_F(CharacterTest, ADeathIsAnnouncedAliveThenTheBodyFallsAsARagdoll) {
  TestCharacter& hero = Character("Hero", {0, 0, 0}, kPlayerLayer, kArmedAgent);
  Frames(5);
  // Stores IsDead as each announcement sees it. The expected single `false` means one
  // announcement, made before the character counts as dead, so subscribers can still treat it as
  // living.
  std::vector<bool> deadWhenAnnounced;
  hero.OnCharacterDefeated.Subscribe(
      this, [&deadWhenAnnounced](DVCharacterController& who) { deadWhenAnnounced.push_back(who.IsDead()); });
  hero.SetCharacterDie({0, 0, 8});
  EXPECT_EQ(deadWhenAnnounced, std::vector<bool>{false});
  EXPECT_TRUE(hero.IsDead());
  EXPECT_TRUE(hero.RagdollController()->enabled());
  // The mover and the animator must both stop, and the mover's body turn kinematic, so that they
  // do not work against the ragdoll that now moves the bones.
  EXPECT_FALSE(hero.CharacterMovementController()->enabled());
  EXPECT_TRUE(hero.CharacterMovementController()->RB()->isKinematic());
  EXPECT_FALSE(hero.ControllerAnimator()->enabled());
  EXPECT_EQ(hero.ControllerAnimator()->GetLayerWeight(1), 0);
  // ASSERT follows because every later check reads this body.
  Rigidbody* chest = hero.RagdollController()->mSpine.get();
  ASSERT_NE(chest, nullptr);
  EXPECT_FLOAT_EQ(chest->mass(), DVCharacterController::k_DeadBodyMass);
  EXPECT_GT(chest->velocity().z, 0.5f) << "pushed along the hit";
  // Two seconds for the fall. A chest below 0.6 has come down from standing height.
  Frames(120);
  EXPECT_LT(chest->position().y, 0.6f) << "lying on the floor";
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
