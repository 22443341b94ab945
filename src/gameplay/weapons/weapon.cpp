/*
 * Runs an attack from the rate gate to the damage, for melee and ranged weapons alike.
 * InitWeapon() must come first: it copies the record's tuning, subscribes to the wielder's
 * animation relay and builds the pools. A ranged Attack() takes projectiles from their pool and
 * launches them, and their hit or disable event brings them back. A melee Attack() only plays the
 * sound and stamps the time, as the damage waits for the animation event. Both paths draw hit
 * effects through TakeEffect() and share m_LastAttackTime, which IsAttackable() reads.
 */
#include "gameplay/weapons/weapon.h"

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "gameplay/characters/dv_character_controller.h"
#include "gameplay/characters/extension_methods.h"
#include "gameplay/characters/level_lookup.h"
#include "gameplay/characters/template_instance.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/weapons/particle_stop_action_callback.h"
#include "gameplay/weapons/weapon_projectile.h"
#include "ui/audio/sound_manager.h"

namespace {

namespace Ext = Duskvane::ExtensionMethods;

constexpr float kBurstMinAngle = 5;   // degrees off the aim of each side projectile
constexpr float kBurstMaxAngle = 25;  // degrees

void PlaySound(SFX sound) {
  if (auto* sounds = TarnwickGames::Template::SoundManager::Instance()) sounds->PlaySFX(sound, 1);
}

// Rotates a direction about an axis of unit length; glm::angleAxis takes radians, hence the
// conversion. Turning (0,0,1) by 90 degrees about (0,1,0) gives (1,0,0).
engine::Vector3 Turned(const engine::Vector3& direction, float degrees, const engine::Vector3& axis) {
  return glm::angleAxis(glm::radians(degrees), axis) * direction;
}

}  // namespace

void Weapon::Serialize(engine::Archive& archive) {
  archive.Field("m_ShootPivotTransform", m_ShootPivotTransform);
  archive.Field("m_BulletSpeed", m_BulletSpeed);
  archive.Field("m_AttackRate", m_AttackRate);
}

WeaponItemSO* Weapon::weaponItemSO() const { return m_WeaponItemSO.get(); }
engine::Transform* Weapon::shootPivot() const { return m_ShootPivotTransform.get(); }
engine::ParticleSystem* Weapon::muzzle() const { return muzzleVFX.get(); }

engine::Transform* Weapon::LevelTransform() const { return m_LevelController.get(); }

engine::Ref<engine::ParticleSystem> Weapon::MakeEffect(const std::string& prefab, EffectPool* /*pool*/) {
  return gameplay::InstantiateTemplate<engine::ParticleSystem>(prefab, LevelTransform(), this);
}

void Weapon::InitWeapon(WeaponItemSO& weaponItemSO, engine::Transform& originTransform,
                        int bulletInteractableMask, int opponentLayer, AnimationEventTrigger* trigger) {
  // The level's transform is stored before any pool is built, because MakeEffect() hangs new
  // effects under it. Without a level it is null.
  TarnwickGames::LevelController* level = gameplay::FindLevelController(nullptr);
  m_LevelController = level ? &level->transform() : nullptr;
  m_WeaponItemSO = weaponItemSO;
  m_BaseForwardDirection = originTransform;
  m_WeaponSFX = weaponItemSO.WeaponSFX;
  m_WeaponHitSFX = weaponItemSO.WeaponHitSFX;
  m_AttackRate = weaponItemSO.WeaponAttackRate;
  m_InteractableLayer = bulletInteractableMask;
  m_OpponentLayer = opponentLayer;
  m_IsWeaponBurst = weaponItemSO.BurstAttack;
  weaponType_ = weaponItemSO.WeaponItemType;
  m_WeaponDamage = weaponItemSO.WeaponDamage;
  // A repeated call first drops the subscription to the previous trigger, so one animation event
  // cannot strike twice and an old wielder's trigger no longer reaches this weapon.
  if (AnimationEventTrigger* previous = m_AnimationEventTrigger.get())
    previous->OnAnimationEventTriggered.Unsubscribe(this, &Weapon::HandleOnAnimEventTrigger);
  m_AnimationEventTrigger = trigger;
  if (trigger) trigger->OnAnimationEventTriggered.Subscribe(this, &Weapon::HandleOnAnimEventTrigger);

  // Builds one effect pool for a prefab. The stop handler is a parameter because each pool needs
  // its own, which returns effects to that same pool.
  const auto makeEffectPool = [this](std::string prefab, void (Weapon::*stopped)(engine::ParticleSystem&)) {
    // The prefab name is captured by value, since the factory is kept in the pool and outlives
    // this call's parameter.
    auto pool = std::make_unique<EffectPool>(
        [this, prefab] { return MakeEffect(prefab, nullptr); }, [](engine::Ref<engine::ParticleSystem>&) {},
        [](engine::Ref<engine::ParticleSystem>& effect) {
          if (engine::ParticleSystem* system = effect.get()) system->Stop();
        },
        [](engine::Ref<engine::ParticleSystem>& effect) {
          if (engine::ParticleSystem* system = effect.get())
            system->transform().setPosition(engine::Vector3(0));
        },
        [this, stopped](engine::Ref<engine::ParticleSystem>& effect) {
          engine::ParticleSystem* system = effect.get();
          if (!system) return;
          // Effects return themselves only through this component; a prefab without a
          // ParticleStopActionCallback gets no subscription and does not come back by itself.
          if (auto* callback = system->GetComponent<ParticleStopActionCallback>())
            callback->OnParticleStop.Subscribe(this, stopped);
        });
    pool->SetPregenerateOffset(k_EffectPregenerate);
    return pool;
  };
  m_EnemyHitVFXPool = makeEffectPool(weaponItemSO.EnemyHitEffectPrefab, &Weapon::HandleEnemyEffectStopped);
  m_ObstacleHitVFXPool =
      makeEffectPool(weaponItemSO.ObstacleHitEffectPrefab, &Weapon::HandleObstacleEffectStopped);

  if (weaponItemSO.UsingMuzzleEffect) {
    // The flash hangs under the shoot pivot, or under the weapon itself when no pivot was
    // authored, and so moves with the weapon.
    engine::Transform* pivot = m_ShootPivotTransform ? m_ShootPivotTransform.get() : &transform();
    engine::ParticleSystem* flash =
        gameplay::InstantiateTemplate<engine::ParticleSystem>(weaponItemSO.MuzzleEffectPrefab, pivot, this);
    muzzleVFX = flash;
    if (flash) {
      flash->transform().setLocalPosition(engine::Vector3(0));
      flash->transform().setLocalEulerAngles(weaponItemSO.MuzzleEffectRotation);
    }
  }

  // Only ranged weapons get a projectile pool; Attack() and ReleaseProjectile() test for it.
  if (weaponType_ == WeaponType::Range) {
    m_ProjectilePool = std::make_unique<ProjectilePool>(
        [this] {
          engine::Transform* pivot = m_ShootPivotTransform ? m_ShootPivotTransform.get() : &transform();
          WeaponProjectile* made =
              gameplay::InstantiateTemplate<WeaponProjectile>(m_WeaponItemSO->ProjectilePrefab, pivot, this);
          // The mask is handed over once, when the projectile is made, and is not set again on
          // reuse.
          if (made) made->SetInteractableLayer(m_InteractableLayer);
          return engine::Ref<WeaponProjectile>(made);
        },
        [](engine::Ref<WeaponProjectile>&) {},
        [](engine::Ref<WeaponProjectile>& projectile) {
          if (WeaponProjectile* bullet = projectile.get()) bullet->ResetBullet();
        },
        [this](engine::Ref<WeaponProjectile>& projectile) { ParkProjectile(projectile); },
        [this](engine::Ref<WeaponProjectile>& projectile) { DepartProjectile(projectile); });
  }
}

// A particle system does not tell which pool it came from, so enemy and obstacle effects have
// separate handlers.
void Weapon::HandleEnemyEffectStopped(engine::ParticleSystem& system) {
  ReturnEffect(system, m_EnemyHitVFXPool.get(), &Weapon::HandleEnemyEffectStopped);
}

void Weapon::HandleObstacleEffectStopped(engine::ParticleSystem& system) {
  ReturnEffect(system, m_ObstacleHitVFXPool.get(), &Weapon::HandleObstacleEffectStopped);
}

// The handler comes off before the effect goes back. The pool's callbacks, one of which calls
// Stop(), then cannot lead back here through it, and a reused effect does not collect a second
// subscription.
void Weapon::ReturnEffect(engine::ParticleSystem& system, EffectPool* pool,
                          void (Weapon::*stopped)(engine::ParticleSystem&)) {
  if (auto* callback = system.GetComponent<ParticleStopActionCallback>())
    callback->OnParticleStop.Unsubscribe(this, stopped);
  if (pool) pool->Add(engine::Ref<engine::ParticleSystem>(system));
}

bool Weapon::IsAttackable() const {
  // Zero stands for "not attacked yet" and opens the gate. Otherwise m_AttackRate is the pause in
  // seconds: after an attack at 10.0 with a rate of 0.5 the next is allowed from 10.5.
  const double threshold = m_LastAttackTime == 0 ? 0 : m_LastAttackTime + m_AttackRate;
  return engine::Time::time() >= threshold;
}

void Weapon::Attack() {
  PlaySound(m_WeaponSFX);
  if (weaponType_ == WeaponType::Range && m_ProjectilePool) {
    engine::Transform& aim = m_BaseForwardDirection ? *m_BaseForwardDirection : transform();
    engine::Ref<WeaponProjectile> first = m_ProjectilePool->Get();
    // Parked projectiles are inactive, so each is switched on before its launch. The pool may also
    // hand out an empty reference, which is skipped.
    if (WeaponProjectile* p = first.get()) p->sceneObject().SetActive(true);
    if (m_IsWeaponBurst) {
      engine::Ref<WeaponProjectile> second = m_ProjectilePool->Get();
      engine::Ref<WeaponProjectile> third = m_ProjectilePool->Get();
      for (const engine::Ref<WeaponProjectile>& side : {second, third})
        if (WeaponProjectile* p = side.get()) p->sceneObject().SetActive(true);
      // One angle falls in 5 to 25 degrees and the other in -25 to -5, so the side projectiles
      // always leave on opposite sides of the middle one and at least 5 degrees off it.
      const float a1 = engine::Random::Range(kBurstMinAngle, kBurstMaxAngle);
      const float a2 = engine::Random::Range(-kBurstMaxAngle, -kBurstMinAngle);
      if (WeaponProjectile* p = second.get()) p->Launch(Turned(aim.forward(), a1, aim.up()), m_BulletSpeed);
      if (WeaponProjectile* p = third.get()) p->Launch(Turned(aim.forward(), a2, aim.up()), m_BulletSpeed);
    }
    WeaponItemSO* record = m_WeaponItemSO.get();
    engine::ParticleSystem* flash = muzzleVFX.get();
    // A flash that is still playing is left to finish, so rapid fire does not restart it.
    if (record && record->UsingMuzzleEffect && flash && !flash->isPlaying()) flash->Play();
    if (WeaponProjectile* p = first.get()) p->Launch(aim.forward(), m_BulletSpeed);
  }
  // Melee attacks are stamped here too, which closes the gate while the animation is still on its
  // way to "AttackStart".
  m_LastAttackTime = engine::Time::time();
}

// Callers use the result to play the hit sound only when an effect was really shown.
bool Weapon::TakeEffect(EffectPool* pool, const engine::Vector3& position, const engine::Vector3& facing) {
  if (!pool) return false;
  engine::Ref<engine::ParticleSystem> effect = pool->Get();
  engine::ParticleSystem* system = effect.get();
  if (!system) return false;
  engine::Transform& placed = system->transform();
  placed.setPosition(position);
  placed.setRotation(engine::LookRotation(facing, placed.up()));
  system->Play();
  return true;
}

void Weapon::HandleOnAnimEventTrigger(const AnimationEventTrigger::TriggeredEventData& data) {
  if (data.stringParam != "AttackStart") return;
  engine::Transform& wielder = m_BaseForwardDirection ? *m_BaseForwardDirection : transform();
  const engine::Vector3 at = wielder.position();
  // Range is read from the record at each strike, while the damage was copied in InitWeapon();
  // changing the record later affects only the former.
  const float range = m_WeaponItemSO ? m_WeaponItemSO->WeaponAttackRange : 0;
  // The sphere is centred at the fixed cast height, not at the wielder's own height, so only the
  // wielder's x and z matter.
  for (engine::Collider* collider : engine::Physics::OverlapSphere(
           {at.x, DVCharacterController::k_CastHeight, at.z}, range, m_OpponentLayer)) {
    DVCharacterController* struck = DVCharacterController::FromCollider(*collider);
    if (!struck) continue;
    const engine::Vector3 p = collider->transform().position();
    if (TakeEffect(m_EnemyHitVFXPool.get(), {p.x, DVCharacterController::k_CastHeight, p.z},
                   -wielder.forward()))
      PlaySound(m_WeaponHitSFX);
    // The push follows the wielder's forward: (0,0,1) becomes (0,0,10).
    struck->Hit(m_WeaponDamage, wielder.forward() * k_StrikeKnockBack);
    // A strike lands on one character at most, the first one in the order the query returns;
    // colliders without a character were skipped above.
    break;
  }
  // The pause is counted again from the strike, even when it hit nobody, so a melee weapon waits
  // m_AttackRate from this moment and not from Attack().
  m_LastAttackTime = engine::Time::time();
}

// Makes a projectile ready for its next shot: inactive, and placed where it will leave from. The
// parent is set before the local position, which is measured from that parent.
void Weapon::ParkProjectile(engine::Ref<WeaponProjectile>& projectile) {
  WeaponProjectile* bullet = projectile.get();
  if (!bullet) return;
  bullet->sceneObject().SetActive(false);
  WeaponItemSO* record = m_WeaponItemSO.get();
  engine::Transform& placed = bullet->transform();
  // The record can move the starting point to an offset from the wielder; this needs the wielder's
  // transform, or the shoot pivot is used.
  if (record && record->OverrideProjectileSpawnPosition && m_BaseForwardDirection) {
    placed.SetParent(m_BaseForwardDirection.get(), false);
    placed.setLocalPosition(record->OverridingLocalPosition);
  } else {
    placed.SetParent(m_ShootPivotTransform ? m_ShootPivotTransform.get() : &transform(), false);
    placed.setLocalPosition(engine::Vector3(0));
  }
}

// Prepares a projectile for flight. The two subscriptions last for one flight, and whichever event
// comes first removes both.
void Weapon::DepartProjectile(engine::Ref<WeaponProjectile>& projectile) {
  WeaponProjectile* bullet = projectile.get();
  if (!bullet) return;
  bullet->OnProjectileHit.Subscribe(this, &Weapon::HandleProjectileHit);
  bullet->OnBulletDisable.Subscribe(this, &Weapon::HandleProjectileDisable);
  // Under the level the projectile no longer follows the wielder's hand while it flies.
  bullet->transform().SetParent(LevelTransform(), true);
}

void Weapon::HandleProjectileHit(WeaponProjectile& projectile, engine::Collider& collider,
                                 engine::Vector3 velocity, engine::Vector3 point) {
  // Both handlers come off before the release. Parking deactivates the projectile, and a disable
  // event raised by that would otherwise release it a second time.
  projectile.OnProjectileHit.Unsubscribe(this, &Weapon::HandleProjectileHit);
  projectile.OnBulletDisable.Unsubscribe(this, &Weapon::HandleProjectileDisable);
  // A collider outside the mask takes no damage and shows no effect, yet the projectile is still
  // released below.
  if (Ext::IsGameObjectLayerInMask(collider.sceneObject(), m_InteractableLayer)) {
    // The effect looks back along the flight: a velocity of (0,0,20) gives a facing of (0,0,-1).
    const engine::Vector3 facing = -Ext::SafeNormalize(velocity);
    if (DVCharacterController* struck = DVCharacterController::FromCollider(collider)) {
      if (TakeEffect(m_EnemyHitVFXPool.get(), point, facing)) PlaySound(m_WeaponHitSFX);
      // The full velocity is passed as the push, so a faster projectile passes on a larger one.
      struck->Hit(m_WeaponDamage, velocity);
    } else {
      TakeEffect(m_ObstacleHitVFXPool.get(), point, facing);
    }
  }
  ReleaseProjectile(projectile);
}

// Ends a flight that hit nothing; the projectile goes back without damage or effect.
void Weapon::HandleProjectileDisable(WeaponProjectile& projectile) {
  projectile.OnProjectileHit.Unsubscribe(this, &Weapon::HandleProjectileHit);
  projectile.OnBulletDisable.Unsubscribe(this, &Weapon::HandleProjectileDisable);
  ReleaseProjectile(projectile);
}

void Weapon::ReleaseProjectile(WeaponProjectile& projectile) {
  if (m_ProjectilePool) m_ProjectilePool->Add(engine::Ref<WeaponProjectile>(projectile));
}

void Weapon::OnDestroy() {
  // The pools are emptied here because their instances hang under other objects, such as the
  // level, and do not have to go when the weapon does.
  if (m_ProjectilePool) m_ProjectilePool->DestroyPool();
  if (m_EnemyHitVFXPool) m_EnemyHitVFXPool->DestroyPool();
  if (m_ObstacleHitVFXPool) m_ObstacleHitVFXPool->DestroyPool();
  if (AnimationEventTrigger* trigger = m_AnimationEventTrigger.get())
    trigger->OnAnimationEventTriggered.Unsubscribe(this, &Weapon::HandleOnAnimEventTrigger);
}
