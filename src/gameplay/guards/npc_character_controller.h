#pragma once
// A guard's body, which its behaviour tree drives once per physics step: it walks or runs along fresh
// navigation paths with force tuning per gait, keeps its own hit points with an overhead bar, shows a
// detected or investigating marker, aims at and fires on its target, and dies into a ragdoll pushed by the
// last hit. It decides nothing by itself.

#include <memory>
#include <optional>

#include "engine/core/archive.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"
#include "engine/navigation/nav_mesh.h"
#include "framework/data/value_data_changed.h"
#include "gameplay/characters/dv_character_controller.h"

namespace engine {
class NavMeshAgent;
class Sprite;
class SpriteRenderer;
}  // namespace engine
template <typename T>
class RangeProgress;
class RangeFloatProgressSO;
class HUDBarUI;

ENGINE_ENUM(MarkerType, int, Detected = 0, Investigate = 1)
/// Idle is a patrol-point kind; for steering everything but Walk runs.
ENGINE_ENUM(NPCMovementType, int, Walk = 0, Run = 1, Idle = 2)

class NPCCharacterController : public DVCharacterController {
 public:
  static constexpr float k_WalkForward = 0.5f;     // the forward parameter while walking; running is 1
  static constexpr float k_OnMeshDistance = 0.5f;  // metres: how far off the mesh a point is still reachable

  void Serialize(engine::Archive& archive) override;

  /// One step toward the point along a fresh path: the gait's tuning, the forward parameter, and the
  /// direction to the path's second corner. Without a path, or with a path of one corner, it stops.
  void SetNavMeshDestination(engine::Vector3 targetPosition, NPCMovementType moveType);
  /// Stops the body and sets the forward parameter to 0.
  void ResetMovement();
  /// A path to the point exists and is at most half the detect radius long.
  bool IsReachedDestination(engine::Vector3 targetPosition);
  /// A path to the point exists and is at most `stopDistance` long.
  bool IsReachedDestination(engine::Vector3 targetPosition, float stopDistance);
  /// The mesh has a point within k_OnMeshDistance of the target.
  bool IsReachableDestination(engine::Vector3 targetPosition) const;
  /// The navigation agent currently has a path.
  bool IsReachableDestination() const;
  /// The path's length when a path exists and is at most `stopDistance` long, else -1.
  float GetPathDistance(engine::Vector3 targetPosition, float stopDistance = 0);
  /// Picks the marker's picture, then shows or hides the marker.
  void ShowHUDMarker(bool show, MarkerType markerType);
  /// While held, the marker takes its last wish, picture and all, only on release: a step of the tree
  /// that hides it and then shows it (the view check fails, the investigation goes on) switches nothing
  /// on or off.
  void HoldMarker();
  void ReleaseMarker();
  /// Null clears the target.
  void SetTargeted(DVCharacterController* targeted);
  /// Fires when a target is held.
  void AttackPlayer();

  void HandleOnCharacterSkinInitialized(const Kestrune::Events::ObjectArray& parameters) override;
  void InitWeapon() override;
  /// The base's aiming without its firing.
  void AimingAtTarget() override;
  /// Takes the damage off the hit points (clamped to the range); the hit that reaches 0 kills.
  void Hit(float hitDamage, engine::Vector3 hitVelocity) override;
  void SetCharacterDie(engine::Vector3 hitVelocity) override;
  /// The weapon's rate gate alone: the caller has checked the target.
  void Fire() override;
  bool AcquireEnemy() override;

  bool IsHit() const { return m_IsHit; }
  float walkSpeed() const { return m_WalkSpeed; }
  float runSpeed() const { return m_RunSpeed; }
  RangeProgress<float>* HealthProgress() const { return m_HealthProgress.get(); }
  engine::SpriteRenderer* MarkerHUD() const;
  const engine::Vector3& RecentHitVelocity() const { return m_RecentHitVelocity; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void HandleHPChanged(Kestrune::Events::ValueDataChanged<float> changed);
  /// A path from the guard to the point into m_Path; false when there is none.
  bool PathTo(const engine::Vector3& from, const engine::Vector3& target);
  void SetMarker(engine::SpriteRenderer& marker, const std::shared_ptr<engine::Sprite>* sprite, bool show);

  float m_WalkSpeed = 2;  // metres per second
  float m_RunSpeed = 4;
  int m_AvoidancePriority = 50;  // authored; the steering does not consult it
  float m_WalkForceMultiplierMax = 5;
  float m_RunForceMultiplierMax = 5;
  float m_WalkIncreaseSpeed = 2;
  float m_RunIncreaseSpeed = 2;
  engine::Ref<engine::NavMeshAgent> m_Agent;
  engine::Ref<RangeFloatProgressSO> m_CharacterHealthSO;
  engine::Ref<HUDBarUI> m_HealthBar;
  engine::Ref<engine::SpriteRenderer> m_MarkerHUD;
  std::shared_ptr<engine::Sprite> m_DetectedSprite, m_InvestigateSprite;
  engine::Ref<WeaponItemSO> m_CharacterWeaponSO;
  engine::Ref<CharacterSkinSO> m_EnemySkinSO;
  engine::Vector3 m_RecentHitVelocity{0, 0, 0};  // metres per second
  bool m_IsHit = false;
  std::shared_ptr<RangeProgress<float>> m_HealthProgress;  // run time only

  bool m_MarkerHeld = false, m_MarkerWanted = false;
  const std::shared_ptr<engine::Sprite>* m_SpriteWanted = nullptr;  // while held: the last one asked for
  // The marker as this controller last left it, which alone changes it: a step that says what the
  // marker already shows does not visit it. Unknown until first set or read.
  std::optional<const engine::Sprite*> m_MarkerSprite;
  std::optional<bool> m_MarkerShown;
  engine::NavMeshPath m_Path;  // reused every step
};
