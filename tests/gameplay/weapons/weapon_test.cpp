// Weapons on the game's own records: a melee strike lands on the animation's "AttackStart", projectiles
// fly, hit or miss and come back to their pool once, and a burst fans out three.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/characters/character_movement_controller.h"
#include "gameplay/gameplay_fixture.h"
#include "gameplay/weapons/weapon.h"
#include "gameplay/weapons/weapon_projectile.h"

namespace {

using namespace engine;
using gameplay_testing::TestCharacter;

// Each test arms one character, places targets or walls on chosen layers, and reads the outcome
// from hit events and the state of the projectiles.
class WeaponTest : public gameplay_testing::GameplayTest {
 protected:
  void SetUp() override {
    GameplayTest::SetUp();
    Floor();
  }
  // The text sets the fields of the character's record. The masks decide what can be struck:
  // opponents are on the Character layer, while bullets also stop at HighCover, which the crate
  // test relies on.
  TestCharacter& Armed(const char* name, Vector3 at, const char* weapon) {
    return Character(
        name, at, kPlayerLayer,
        fmt::format("m_CharacterSkinSO: items/skins/agent\nm_WeaponSO: items/weapons/{}\n"
                    "m_opponentLayer: [Character]\nm_BulletInteractableMask: [Character, HighCover]",
                    weapon));
  }
  // Has no weapon or skin of its own and stands on the layer that an armed character attacks.
  TestCharacter& Target(const char* name, Vector3 at) { return Character(name, at, kCharacterLayer, ""); }
  /// Counts the hits a character takes.
  void CountHits(TestCharacter& character, std::vector<Vector3>& velocities) {
    // The damage is ignored; each hit adds its velocity, so the size of the list is the number of
    // hits. The list is held by reference and must outlive the hits.
    character.OnCharacterHit.Subscribe(
        this, [&velocities](float, Vector3 velocity) { velocities.push_back(velocity); });
  }
  static std::vector<WeaponProjectile*> Flying() {
    std::vector<WeaponProjectile*> flying;
    // Passing true includes inactive objects, so projectiles resting in the pool are returned too.
    // Callers check activeSelf to find those in the air.
    for (WeaponProjectile* p : SceneObject::FindObjectsOfType<WeaponProjectile>(true)) flying.push_back(p);
    return flying;
  }
};

TEST_F(WeaponTest, AKnifeStrikesTheCharacterInReachWhenTheSwingSendsAttackStart) {
  TestCharacter& hero = Armed("Hero", {0, 0, 0}, "knife");
  TestCharacter& guard = Target("Guard", {0, 0, 1});
  std::vector<Vector3> hits;
  CountHits(guard, hits);
  Frames(2);
  hero.opponent = &guard;
  hero.Fire();
  EXPECT_TRUE(hits.empty()) << "a melee attack deals nothing at once";
  bool sawSwing = false;
  for (int i = 0; i < 40; ++i) {
    Frames(1);
    // Sampled every frame and remembered, because the swing starts and ends within the 40 frames.
    sawSwing = sawSwing || hero.IsMeleeAttacking();
  }
  EXPECT_TRUE(sawSwing);
  // Asserted before the first element is read. The hero faces along z, so the whole knock-back of
  // 10 lies in that component.
  ASSERT_EQ(hits.size(), 1u) << "one strike in the swing";
  EXPECT_NEAR(hits[0].z, Weapon::k_StrikeKnockBack, 1e-3f) << "the wielder's forward times 10";
  EXPECT_FALSE(hero.CurrentUsingWeapon()->IsAttackable()) << "the rate gate closed after the strike";
  EXPECT_TRUE(Errors().empty());
}

TEST_F(WeaponTest, AStrikeHitsOnlyOneOfTwoInReachAndSetsTheGateEvenWhenItMisses) {
  TestCharacter& hero = Armed("Hero", {0, 0, 0}, "knife");
  Weapon& knife = *hero.CurrentUsingWeapon();
  EXPECT_TRUE(knife.IsAttackable()) << "the first attack is always allowed";
  Frames(30);
  // Sends the animation's event by hand, which tests the strike without waiting for a swing.
  hero.m_AnimationEventTrigger->TriggerAnimationEvent("AttackStart");
  EXPECT_NEAR(knife.lastAttackTime(), Time::time(), 1e-6) << "a swing at nobody still counts";
  // The targets are made only now, so the first strike had nobody to hit. They mirror each other
  // at about 0.94 from the hero, so neither is favoured by distance.
  TestCharacter& left = Target("Left", {-0.5f, 0, 0.8f});
  TestCharacter& right = Target("Right", {0.5f, 0, 0.8f});
  std::vector<Vector3> hits;
  CountHits(left, hits);
  CountHits(right, hits);
  Frames(2);
  // This comes two frames after the first strike closed the gate and still lands, so the gate does
  // not hold back the event itself.
  hero.m_AnimationEventTrigger->TriggerAnimationEvent("AttackStart");
  EXPECT_EQ(hits.size(), 1u);
}

TEST_F(WeaponTest, AMissedProjectileComesBackAfterItsFlightTimeAndOnlyOnceAfterItWasReused) {
  TestCharacter& hero = Armed("Hero", {0, 0, 0}, "gun");
  Wall("Crate", {0, 1, 4}, {2, 2, 1}, LayerMask::NameToLayer("HighCover"));
  Frames(2);
  Weapon& gun = *hero.CurrentUsingWeapon();
  gun.Attack();
  std::vector<WeaponProjectile*> all = Flying();
  ASSERT_EQ(all.size(), 10u) << "the pool made its first ten";
  std::map<WeaponProjectile*, int> ended, struck;
  for (WeaponProjectile* p : all) {
    // Which projectile was taken is not known yet, so all ten are watched. No frame has run since
    // the attack, so no event is missed.
    p->OnBulletDisable.Subscribe(this, [&ended](WeaponProjectile& q) { ++ended[&q]; });
    p->OnProjectileHit.Subscribe(
        this, [&struck](WeaponProjectile& q, Collider&, Vector3, Vector3) { ++struck[&q]; });
  }
  WeaponProjectile* shot = nullptr;
  for (WeaponProjectile* p : all)
    if (p->sceneObject().activeSelf()) shot = p;
  ASSERT_NE(shot, nullptr);
  Frames(20);
  EXPECT_EQ(struck[shot], 1) << "the crate stopped it";
  EXPECT_FALSE(shot->sceneObject().activeSelf()) << "back in the pool";
  EXPECT_EQ(shot->transform().parent(), gun.shootPivot());

  // Turns away from the crate, so the second shot meets nothing and has to end by its flight time.
  hero.CharacterMovementController()->SetRotation(LookRotation({1, 0, 0}));
  Frames(2);
  gun.Attack();
  EXPECT_TRUE(shot->sceneObject().activeSelf()) << "the last one back is the next one out";
  // Time is range over speed. A range of 30 at speed 20 would give 1.5 s, or 90 frames at 60 a
  // second, so the checks would fall at frames 88 and 92.
  const float flight = shot->maxBulletDistance() / gun.bulletSpeed();
  Frames(int(std::floor(flight * 60)) - 2);
  EXPECT_TRUE(shot->sceneObject().activeSelf()) << "still flying just before its flight time";
  Frames(4);
  EXPECT_FALSE(shot->sceneObject().activeSelf());
  Frames(120);
  // The count covers both flights, and the 120 extra frames give a timer left from the first one
  // the chance to raise it again.
  EXPECT_EQ(ended[shot], 1) << "returned once, not twice";
  EXPECT_TRUE(Errors().empty());
}

TEST_F(WeaponTest, AProjectileThatHitsACharacterDealsTheRecordsDamageWithItsVelocity) {
  TestCharacter& hero = Armed("Hero", {0, 0, 0}, "gun");
  TestCharacter& guard = Target("Guard", {0, 0, 5});
  std::vector<Vector3> hits;
  CountHits(guard, hits);
  Frames(2);
  hero.CurrentUsingWeapon()->Attack();
  Frames(20);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_GT(hits[0].z, 20) << "the bullet's velocity is the knock-back";
}

TEST_F(WeaponTest, ABurstFiresThreeOneStraightAndOneToEachSide) {
  TestCharacter& hero = Armed("Hero", {0, 0, 0}, "shuriken");
  Frames(2);
  hero.CurrentUsingWeapon()->Attack();
  Frames(1);
  std::vector<float> headings;
  for (WeaponProjectile* p : Flying()) {
    // Skips the pool's resting projectiles, which have no heading to measure.
    if (!p->sceneObject().activeSelf()) continue;
    const Vector3 v = p->body()->velocity();
    // The angle is measured from straight ahead, z, and is positive towards x: a velocity of (1,
    // 0, 10) would give about 5.7 degrees.
    headings.push_back(glm::degrees(std::atan2(v.x, v.z)));
  }
  ASSERT_EQ(headings.size(), 3u);
  // The search returns projectiles in no useful order; sorting puts the left one first, the
  // straight one in the middle and the right one last.
  std::sort(headings.begin(), headings.end());
  // Each side shot may lie between 5 and 25 degrees off centre, and the 0.01 allows for rounding
  // at both limits.
  EXPECT_LE(headings[0], -5 + 0.01f);
  EXPECT_GE(headings[0], -25 - 0.01f);
  EXPECT_NEAR(headings[1], 0, 0.01f);
  EXPECT_GE(headings[2], 5 - 0.01f);
  EXPECT_LE(headings[2], 25 + 0.01f);
}

}  // namespace
