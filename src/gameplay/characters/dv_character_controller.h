#pragma once
// The base of every fighting character, the player and each guard. It dresses the character (the skin of
// its skin record as a child, the weapon of its weapon record in the skin's right hand) and offers what
// both sides share: animator parameters, aiming with a forward box cast that locks onto an opponent,
// firing, taking a hit and dying into a ragdoll. When to attack and whom to look for is the subclasses'.

#include <string>

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/layer_mask.h"
#include "framework/events/object_array.h"
#include "gameplay/characters/animation_event_trigger.h"

namespace engine {
class Animator;
class AnimatorController;
class Collider;
}  // namespace engine
namespace TarnwickGames {
class CanvasGroupVisibility;
class DragdollController;
}  // namespace TarnwickGames
class CharacterMovementController;
class CharacterSkin;
class CharacterSkinSO;
class Weapon;
class WeaponItemSO;

class DVCharacterController : public engine::Component {
 public:
  static constexpr float k_CastHeight = 0.5f;  // world height of aiming, targeting and strike casts
  static constexpr int k_ArmedLayer = 1;       // the animator layer of the armed upper body
  static constexpr float k_DeadBodyMass = 0.1f;

  /// Raised when the character dies, before IsDead turns true.
  engine::Event<DVCharacterController&> OnCharacterDefeated;
  /// (damage, hit velocity) on every hit.
  engine::Event<float, engine::Vector3> OnCharacterHit;

  void Serialize(engine::Archive& archive) override;

  DVCharacterController* TargetedEnemy() const { return m_TargetedEnemy.get(); }
  engine::Animator* ControllerAnimator() const;
  ::CharacterMovementController* CharacterMovementController() const;
  int EnemyLayer() const { return m_opponentLayer; }
  int ObstacleLayer() const { return m_ObstacleLayer; }
  int BulletInteractableMask() const { return m_BulletInteractableMask; }
  Weapon* CurrentUsingWeapon() const;
  float AimingTurnSpeed() const { return m_AimingTurnSpeed; }
  bool IsMeleeAttacking() const { return m_IsMeleeAttacking; }
  bool IsDead() const { return m_IsDead; }
  float DetectRadius() const { return m_DetectRadius; }
  void SetDetectRadius(float radius) { m_DetectRadius = radius; }
  const engine::Vector3& MoveDirection() const { return m_MoveDirection; }
  void SetMoveDirection(const engine::Vector3& direction) { m_MoveDirection = direction; }
  CharacterSkin* CurrentUsingSkin() const;
  CharacterSkinSO* CharacterSkinRecord() const;
  WeaponItemSO* WeaponRecord() const;
  TarnwickGames::DragdollController* RagdollController() const;

  void ArmedAnimation(bool value);
  void MoveForwardAnimation(float value);
  void MoveTurnAnimation(float value);

  /// A skin was put in use: [manager, skin record]. Rebuilds skin and weapon in place.
  virtual void HandleOnCharacterSkinUsed(const Kestrune::Events::ObjectArray& parameters);
  /// The skin is ready: [ragdoll controller, animator].
  virtual void HandleOnCharacterSkinInitialized(const Kestrune::Events::ObjectArray& parameters);
  virtual void HandleOnAnimEventTrigger(const AnimationEventTrigger::TriggeredEventData& data);
  /// Spawns the weapon record's weapon in the right hand; the detection radius becomes its reach.
  virtual void InitWeapon();
  /// In the physics step: turns toward the target, may lock a new one with the forward box cast, fires.
  virtual void AimingAtTarget();
  virtual void Hit(float hitDamage, engine::Vector3 hitVelocity);
  virtual void SetCharacterDie(engine::Vector3 hitVelocity);
  virtual void Fire();
  /// Whether an opponent is targeted; the base never has one.
  virtual bool AcquireEnemy();

  /// The character behind a collider that casts hit: through the body's link to its mover.
  static DVCharacterController* FromCollider(const engine::Collider& collider);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

  /// Aiming without firing: the gradual turn, the turn parameter and the box cast that may lock a target.
  void AimAtTarget();
  /// What firing does once it is allowed: melee faces the target, the "Attack" trigger, the weapon attacks.
  void FireWeapon();
  /// Spawns the skin record's template under this object; `atOrigin` places it at local zero, identity.
  void SpawnSkin(bool atOrigin);
  engine::AnimatorController* SkinController() const;
  void SetLayerOneWeight(float weight);

  engine::Ref<::CharacterMovementController> m_characterMovementController;
  float m_AimingTurnSpeed = 360;  // degrees per second
  float m_DetectRadius = 10;      // metres
  engine::LayerMask m_opponentLayer;
  engine::LayerMask m_ObstacleLayer;
  engine::LayerMask m_BulletInteractableMask;
  engine::Ref<engine::Animator> m_Animator;
  engine::Ref<engine::AnimatorController> m_DefaultAnimator;
  std::string m_ForwardAnimationKey = "Forward";
  std::string m_TurnAnimationKey = "Turn";
  engine::Ref<AnimationEventTrigger> m_AnimationEventTrigger;
  float m_RagdollHitVelocityMultiplier = 1;
  float m_RagdollFallOff = 1;  // metres
  engine::Ref<TarnwickGames::CanvasGroupVisibility> m_CanvasGroupVisibility;
  engine::Ref<TarnwickGames::DragdollController> m_dragdollController;
  engine::Ref<CharacterSkin> m_CurrentUsingSkin;
  engine::Ref<CharacterSkinSO> m_CharacterSkinSO;
  engine::Ref<WeaponItemSO> m_WeaponSO;
  engine::Ref<DVCharacterController> m_TargetedEnemy;
  engine::Vector3 m_MoveDirection{0, 0,
                                  0};  // for the player the joystick's drag: x screen right, y screen up
  engine::Ref<Weapon> m_CurrentUsingWeapon;
  bool m_IsMeleeAttacking = false;
  bool m_IsDead = false;
  bool m_CanTriggerHitAnim = true;
};
