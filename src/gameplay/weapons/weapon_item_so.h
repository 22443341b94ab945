#pragma once
// The weapon record: its type and tuning, the templates of the weapon, its projectile and its effects, the
// animator graph its wielder uses, and its sounds. Melee weapons strike on an animation event; ranged
// weapons fire pooled projectiles.

#include <string>

#include "economy/items/item_so.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"
#include "ui/audio/sound_ids.h"

namespace engine {
class AnimatorController;
}

ENGINE_ENUM(WeaponType, int, Melee = 0, Range = 1)

class WeaponItemSO : public ItemSO {
 public:
  void Serialize(engine::Archive& archive) override;

  /// Both flags, and only for a ranged weapon.
  bool IsOverridingProjectileSpawnPosition() const;
  bool IsUsingMuzzle() const;

  WeaponType WeaponItemType = WeaponType::Melee;
  float WeaponDamage = 0;       // per strike or projectile
  float WeaponAttackRange = 0;  // metres: the strike sphere's radius and the wielder's detection radius
  float WeaponAttackRate = 0;   // seconds between two attacks
  engine::Vector3 WeaponHandlePosition{0, 0, 0};  // under the right-hand bone
  engine::Vector3 WeaponHandleEuler{0, 0, 0};     // degrees
  // Templates by content path.
  std::string WeaponPrefab;                                   // its root carries a Weapon
  std::string EnemyHitEffectPrefab, ObstacleHitEffectPrefab;  // roots carry a ParticleSystem
  bool UsingMuzzleEffect = false;
  std::string MuzzleEffectPrefab;
  engine::Vector3 MuzzleEffectRotation{0, 0, 0};  // degrees
  std::string ProjectilePrefab;                   // its root carries a WeaponProjectile
  bool BurstAttack = false;                       // a ranged attack fires three projectiles
  bool OverrideProjectileSpawnPosition = false;
  engine::Vector3 OverridingLocalPosition{0, 0, 0};  // where a pooled projectile waits, under the wielder
  engine::Ref<engine::AnimatorController> WeaponAnimator;
  // Hand placement carried for the content; nothing reads it.
  bool UsingInverseKinematicCorrection = false;
  engine::Vector3 LeftHandPosition{0, 0, 0}, LeftHandEuler{0, 0, 0};
  engine::Vector3 RightHandPosition{0, 0, 0}, RightHandEuler{0, 0, 0};
  SFX WeaponSFX = SFX::WP;
  SFX WeaponHitSFX = SFX::StabHit;
};
