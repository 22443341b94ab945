/*
 * Moves a weapon's tuning through the archive and answers two questions about its ranged options.
 * Serialize handles the base item first, then each field under a key equal to the member's name.
 * The two predicates combine a stored flag with the weapon type, so callers should ask them and
 * not read the flags alone.
 */
#include "gameplay/weapons/weapon_item_so.h"

#include "engine/animation/animator_controller.h"

void WeaponItemSO::Serialize(engine::Archive& archive) {
  ItemSO::Serialize(archive);
  // Each key ties a member to its stored content, so renaming a member calls for keeping the key.
  archive.Field("WeaponItemType", WeaponItemType);
  archive.Field("WeaponDamage", WeaponDamage);
  archive.Field("WeaponAttackRange", WeaponAttackRange);
  archive.Field("WeaponAttackRate", WeaponAttackRate);
  archive.Field("WeaponHandlePosition", WeaponHandlePosition);
  archive.Field("WeaponHandleEuler", WeaponHandleEuler);
  archive.Field("WeaponPrefab", WeaponPrefab);
  archive.Field("EnemyHitEffectPrefab", EnemyHitEffectPrefab);
  archive.Field("ObstacleHitEffectPrefab", ObstacleHitEffectPrefab);
  archive.Field("UsingMuzzleEffect", UsingMuzzleEffect);
  archive.Field("MuzzleEffectPrefab", MuzzleEffectPrefab);
  archive.Field("MuzzleEffectRotation", MuzzleEffectRotation);
  archive.Field("ProjectilePrefab", ProjectilePrefab);
  archive.Field("BurstAttack", BurstAttack);
  archive.Field("OverrideProjectileSpawnPosition", OverrideProjectileSpawnPosition);
  archive.Field("OverridingLocalPosition", OverridingLocalPosition);
  archive.Field("WeaponAnimator", WeaponAnimator);
  archive.Field("UsingInverseKinematicCorrection", UsingInverseKinematicCorrection);
  archive.Field("LeftHandPosition", LeftHandPosition);
  archive.Field("LeftHandEuler", LeftHandEuler);
  archive.Field("RightHandPosition", RightHandPosition);
  archive.Field("RightHandEuler", RightHandEuler);
  archive.Field("WeaponSFX", WeaponSFX);
  archive.Field("WeaponHitSFX", WeaponHitSFX);
}

bool WeaponItemSO::IsOverridingProjectileSpawnPosition() const {
  // With the flag set, a Range weapon gives true and a Melee one false.
  return OverrideProjectileSpawnPosition && WeaponItemType == WeaponType::Range;
}

bool WeaponItemSO::IsUsingMuzzle() const { return UsingMuzzleEffect && WeaponItemType == WeaponType::Range; }
