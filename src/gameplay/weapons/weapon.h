#pragma once
// A character's weapon, hung in its skin's right hand. Melee weapons land their strike when the wielder's
// attack animation sends "AttackStart"; ranged weapons fire pooled projectiles and deal the damage of what
// those report hitting. Hit effects come from two pools of particle systems that return themselves when
// their particles stop.

#include <memory>

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/data/object_pooling.h"
#include "gameplay/characters/animation_event_trigger.h"
#include "gameplay/weapons/weapon_item_so.h"

namespace engine {
class Collider;
class ParticleSystem;
class Transform;
}  // namespace engine
class WeaponProjectile;

/// Declared for callers that attack through an interface; nothing implements it.
class IWeapon {
 public:
  virtual ~IWeapon() = default;
  virtual void Attack() = 0;
};

class Weapon : public engine::Component {
 public:
  using ProjectilePool = TarnwickGames::Utils::ObjectPooling<engine::Ref<WeaponProjectile>>;
  using EffectPool = TarnwickGames::Utils::ObjectPooling<engine::Ref<engine::ParticleSystem>>;

  static constexpr int k_EffectPregenerate = 3;
  static constexpr float k_StrikeKnockBack = 10;  // metres per second along the wielder's forward

  void Serialize(engine::Archive& archive) override;

  /// Takes the record's tuning and the wielder's transform (its aim), masks and animation relay, and
  /// builds the pools.
  void InitWeapon(WeaponItemSO& weaponItemSO, engine::Transform& originTransform, int bulletInteractableMask,
                  int opponentLayer, AnimationEventTrigger* trigger);
  /// The rate gate: the first attack is always allowed.
  bool IsAttackable() const;
  /// Plays the sound; a ranged weapon fires (three projectiles in a burst).
  void Attack();
  /// The melee strike on "AttackStart", for every weapon type.
  virtual void HandleOnAnimEventTrigger(const AnimationEventTrigger::TriggeredEventData& data);

  WeaponType weaponType() const { return weaponType_; }
  WeaponItemSO* weaponItemSO() const;
  engine::Transform* shootPivot() const;
  float bulletSpeed() const { return m_BulletSpeed; }
  double lastAttackTime() const { return m_LastAttackTime; }
  engine::ParticleSystem* muzzle() const;

 protected:
  void OnDestroy() override;

 private:
  engine::Ref<engine::ParticleSystem> MakeEffect(const std::string& prefab, EffectPool* pool);
  /// Places and plays an effect from the pool; false when the pool gave none.
  bool TakeEffect(EffectPool* pool, const engine::Vector3& position, const engine::Vector3& facing);
  void HandleEnemyEffectStopped(engine::ParticleSystem& system);
  void HandleObstacleEffectStopped(engine::ParticleSystem& system);
  void ReturnEffect(engine::ParticleSystem& system, EffectPool* pool,
                    void (Weapon::*stopped)(engine::ParticleSystem&));
  void ParkProjectile(engine::Ref<WeaponProjectile>& projectile);
  void DepartProjectile(engine::Ref<WeaponProjectile>& projectile);
  void HandleProjectileHit(WeaponProjectile& projectile, engine::Collider& collider, engine::Vector3 velocity,
                           engine::Vector3 point);
  void HandleProjectileDisable(WeaponProjectile& projectile);
  void ReleaseProjectile(WeaponProjectile& projectile);
  engine::Transform* LevelTransform() const;

  int m_InteractableLayer = 0;
  engine::Ref<WeaponItemSO> m_WeaponItemSO;
  std::unique_ptr<ProjectilePool> m_ProjectilePool;
  std::unique_ptr<EffectPool> m_EnemyHitVFXPool, m_ObstacleHitVFXPool;
  engine::Ref<engine::Transform> m_ShootPivotTransform;  // the muzzle point; authored
  double m_LastAttackTime = 0;                           // game time in seconds
  float m_AttackRate = 0.5f;                             // seconds
  float m_BulletSpeed = 20;                              // metres per second; authored
  engine::Ref<engine::Transform> m_BaseForwardDirection;
  engine::Ref<AnimationEventTrigger> m_AnimationEventTrigger;
  WeaponType weaponType_ = WeaponType::Melee;
  float m_WeaponDamage = 0;
  bool m_IsWeaponBurst = false;
  int m_OpponentLayer = 0;
  engine::Ref<engine::ParticleSystem> muzzleVFX;
  engine::Ref<engine::Transform>
      m_LevelController;  // the level's transform: projectiles and effects live under it
  SFX m_WeaponSFX = SFX::WP, m_WeaponHitSFX = SFX::StabHit;
};
