/*
 * Flies a projectile by its body's velocity and tells listeners when it launches, hits or runs out
 * of time. Launch sets the body moving and starts a timer, and the physics step sweeps a box along
 * the current velocity against the mask from SetInteractableLayer. The trail controller subscribes
 * to the three events and shows or clears its trail to match.
 */
#include "gameplay/weapons/weapon_projectile.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "gameplay/characters/extension_methods.h"

void WeaponProjectile::Serialize(engine::Archive& archive) {
  archive.Field("m_Rigidbody", m_Rigidbody);
  archive.Field("m_MaxBulletDistance", m_MaxBulletDistance);
}

engine::Rigidbody* WeaponProjectile::body() const { return m_Rigidbody.get(); }

void WeaponProjectile::Launch(const engine::Vector3& direction, float speed) {
  engine::Rigidbody* rigidbody = m_Rigidbody.get();
  // The force below adds to the current velocity, so leftover motion would change the launch: a
  // body still moving at 5 would leave at 25 for a speed of 20.
  if (rigidbody) rigidbody->setVelocity(engine::Vector3(0));
  m_LaunchDirection = direction;
  m_LaunchSpeed = speed;
  m_Launched = true;
  transform().setForward(direction);
  if (rigidbody) {
    // The sweep takes its box orientation from the body, so the body is turned along with the
    // transform.
    rigidbody->setRotation(transform().rotation());
    rigidbody->AddForce(direction * speed, engine::ForceMode::VelocityChange);
  }
  OnBulletLaunched.Raise(*this);
  // A timer left from an earlier launch would cut this flight short.
  StopRoutine(m_FlightTimer);
  // The distance limit is kept as time: 30 metres at a speed of 20 gives 1.5 seconds. The speed
  // must be above zero.
  m_FlightTimer = StartRoutine(FlightTimer(m_MaxBulletDistance / speed));
}

engine::Routine WeaponProjectile::FlightTimer(float seconds) {
  YIELD(engine::WaitForSeconds(seconds));
  // Resetting first means that listeners find the projectile at rest and launched() false.
  ResetBullet();
  OnBulletDisable.Raise(*this);
}

void WeaponProjectile::ResetBullet() {
  m_Launched = false;
  m_LaunchDirection = engine::Vector3(0);
  m_LaunchSpeed = 0;
  if (engine::Rigidbody* rigidbody = m_Rigidbody.get()) rigidbody->setVelocity(engine::Vector3(0));
}

void WeaponProjectile::OnPhysicsStep() {
  engine::Rigidbody* rigidbody = m_Rigidbody.get();
  if (!rigidbody) return;
  const engine::Vector3 velocity = rigidbody->velocity();
  const engine::Vector3 direction = Duskvane::ExtensionMethods::SafeNormalize(velocity);
  if (direction == engine::Vector3(0)) return;  // at rest a sweep has no way to go
  engine::RaycastHit hit;
  // The box is 1 metre wide and travels 0.8, so in straight flight it reaches 1.3 metres ahead of
  // the body's position.
  if (!engine::Physics::BoxCast(rigidbody->position(), engine::Vector3(k_SweepHalfExtent), direction, hit,
                                rigidbody->rotation(), k_SweepLength, m_InteractableLayer))
    return;
  engine::Collider* collider = hit.collider.get();
  if (!collider) return;
  // Raised before the reset, so listeners still see launched() true and receive the flight
  // velocity read above.
  OnProjectileHit.Raise(*this, *collider, velocity, hit.point);
  ResetBullet();
}

// Keeps a projectile that is disabled in mid-flight from raising OnBulletDisable later.
void WeaponProjectile::OnDisable() { StopRoutine(m_FlightTimer); }

void ShurikenTrailController::Serialize(engine::Archive& archive) {
  archive.Field("m_Projectile", m_Projectile);
  archive.Field("m_TrailRenderer", m_TrailRenderer);
}

void ShurikenTrailController::OnCreate() {
  WeaponProjectile* projectile = m_Projectile.get();
  if (!projectile) return;
  projectile->OnBulletLaunched.Subscribe(this, &ShurikenTrailController::HandleLaunched);
  projectile->OnProjectileHit.Subscribe(this, &ShurikenTrailController::HandleHit);
  projectile->OnBulletDisable.Subscribe(this, &ShurikenTrailController::HandleDisabled);
}

void ShurikenTrailController::OnDestroy() {
  WeaponProjectile* projectile = m_Projectile.get();
  if (!projectile) return;
  projectile->OnBulletLaunched.Unsubscribe(this, &ShurikenTrailController::HandleLaunched);
  projectile->OnProjectileHit.Unsubscribe(this, &ShurikenTrailController::HandleHit);
  projectile->OnBulletDisable.Unsubscribe(this, &ShurikenTrailController::HandleDisabled);
}

void ShurikenTrailController::HandleLaunched(WeaponProjectile&) {
  if (engine::TrailRenderer* trail = m_TrailRenderer.get()) {
    // Drops old points, which would otherwise join the last flight's end to this start.
    trail->Clear();
    trail->setEmitting(true);
  }
}

void ShurikenTrailController::HandleHit(WeaponProjectile&, engine::Collider&, engine::Vector3,
                                        engine::Vector3) {
  Stop();
}

void ShurikenTrailController::HandleDisabled(WeaponProjectile&) { Stop(); }

void ShurikenTrailController::Stop() {
  if (engine::TrailRenderer* trail = m_TrailRenderer.get()) {
    trail->Clear();
    trail->setEmitting(false);
  }
}
