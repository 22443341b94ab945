#pragma once
// A pooled projectile: launched by a velocity change, it sweeps a box ahead of itself every physics step
// and reports the first thing hit; its flight ends after its distance at its speed.

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Collider;
class Rigidbody;
class TrailRenderer;
}  // namespace engine

class WeaponProjectile : public engine::Component {
 public:
  static constexpr float k_SweepHalfExtent = 0.5f;  // metres
  static constexpr float k_SweepLength = 0.8f;      // metres

  /// (projectile, collider hit, velocity, point hit)
  engine::Event<WeaponProjectile&, engine::Collider&, engine::Vector3, engine::Vector3> OnProjectileHit;
  /// The flight ended without a hit.
  engine::Event<WeaponProjectile&> OnBulletDisable;
  engine::Event<WeaponProjectile&> OnBulletLaunched;

  void Serialize(engine::Archive& archive) override;

  void Launch(const engine::Vector3& direction, float speed);
  void ResetBullet();
  void SetInteractableLayer(int layerMask) { m_InteractableLayer = layerMask; }

  bool launched() const { return m_Launched; }
  engine::Rigidbody* body() const;
  float maxBulletDistance() const { return m_MaxBulletDistance; }

 protected:
  void OnPhysicsStep() override;
  void OnDisable() override;

 private:
  engine::Routine FlightTimer(float seconds);

  engine::Ref<engine::Rigidbody> m_Rigidbody;
  engine::Vector3 m_LaunchDirection{0, 0, 0};
  float m_LaunchSpeed = 0;  // metres per second
  bool m_Launched = false;
  float m_MaxBulletDistance = 30;  // metres
  engine::RoutineHandle m_FlightTimer;
  int m_InteractableLayer = 0;
};

/// Switches a projectile's trail on for its flight and off when it ends.
class ShurikenTrailController : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void HandleLaunched(WeaponProjectile& projectile);
  void HandleHit(WeaponProjectile& projectile, engine::Collider& collider, engine::Vector3 velocity,
                 engine::Vector3 point);
  void HandleDisabled(WeaponProjectile& projectile);
  void Stop();

  engine::Ref<WeaponProjectile> m_Projectile;
  engine::Ref<engine::TrailRenderer> m_TrailRenderer;
};
