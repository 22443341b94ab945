#pragma once
// Moves a character (player or guard) as a rigid body pushed by forces. When created, the body leaves the
// character and the character follows it through a parent constraint; the body's object carries a Link
// back to the mover, so that casts that hit the body find the character. Once per physics step, while
// grounded, the body is pushed toward speed × the move direction and turns toward its motion.

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Rigidbody;
class ParentConstraint;
class Collider;
}  // namespace engine

class CharacterMovementController : public engine::Component {
 public:
  /// On the detached body's object: the mover that owns the body.
  class Link : public engine::Component {
   public:
    void Serialize(engine::Archive& archive) override;
    engine::Ref<CharacterMovementController> Controller;
  };

  void Serialize(engine::Archive& archive) override;

  engine::Rigidbody* RB() const;
  const engine::Vector3& TargetXZVelocity() const { return targetXZVelocity; }

  /// Keeps the move vector without its vertical part, unnormalised: length 0.5 asks for half speed.
  void SetMoveDirection(const engine::Vector3& moveVector);
  engine::Vector3 ConvertToMoveDirection(const engine::Vector3& moveVector) const;
  void SetLookAtMoveDirection(bool value) { m_LookAtMoveDirection = value; }
  void SetMovementSpeed(float value) { speed = value; }
  void SetAdaptiveForceMultiplierMax(float value) { adaptiveForceMultiplierMax = value; }
  void SetAdaptiveForceIncreaseSpeed(float value) { adaptiveForceIncreaseSpeed = value; }
  /// Stops the body and forgets the move direction.
  void ResetMovement();
  /// Faces the horizontal part of the rotation's forward at once.
  void SetRotation(const engine::Quaternion& quaternion);
  /// Turns toward the horizontal part of the rotation's forward by at most `speed` degrees.
  void SetRotationGradually(const engine::Quaternion& quaternion, float speed);
  /// A short sphere cast down from just above the character's feet.
  bool OnGround() const;

  bool lookAtMoveDirection() const { return m_LookAtMoveDirection; }
  float movementSpeed() const { return speed; }
  float currentForceMultiplier() const { return currentAdaptiveForceMultiplier; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnPhysicsStep() override;

 private:
  engine::Ref<engine::Rigidbody> rb;
  float speed = 10;  // metres per second for a move direction of length 1
  float adaptiveForceMultiplierMax = 5;
  float adaptiveForceIncreaseSpeed = 2;  // times the physics step length gives the multiplier
  float rotationSpeed = 360;             // degrees per second
  float currentAdaptiveForceMultiplier = 1;
  engine::Vector3 targetXZVelocity{0, 0, 0};
  bool m_LookAtMoveDirection = true;
  engine::Ref<engine::ParentConstraint> constraint;
};
