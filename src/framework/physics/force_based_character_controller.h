#pragma once
// Moves a character by forces on a rigid body. On creation the body leaves the character's hierarchy
// and the character follows it through a parent constraint. Each physics step, while grounded, the body
// is pushed towards `speed` times the move vector; it turns to face its motion and never spins.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/constraints.h"
#include "engine/physics/rigidbody.h"
#include "framework/physics/force_drive.h"

namespace TarnwickGames {

class ForceBasedCharacterController : public engine::Component {
 public:
  /// On the detached body's object: the way back to its controller.
  class Link : public engine::Component {
   public:
    engine::Ref<ForceBasedCharacterController> Controller;
    void Serialize(engine::Archive& archive) override;
  };

  void Serialize(engine::Archive& archive) override;

  engine::Ref<engine::Rigidbody> rb;
  float speed = 10;  // metres per second for a move vector of length 1
  float adaptiveForceMultiplierMax = 5;
  float adaptiveForceIncreaseSpeed = 2;
  float rotationSpeed = 360;  // degrees per second

  /// The move vector without its vertical part; its length scales the speed.
  void SetMoveDirection(const engine::Vector3& moveVector);
  /// Turns the body at once to face the horizontal part of the rotation's forward, upright.
  void SetRotation(const engine::Quaternion& quaternion);
  /// A short sphere cast down from just above the character's feet.
  bool OnGround() const;

  const engine::Vector3& TargetXZVelocity() const { return targetXZVelocity; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnPhysicsStep() override;

 private:
  float currentAdaptiveForceMultiplier = 1;
  engine::Vector3 targetXZVelocity{0, 0, 0};
  engine::Ref<engine::ParentConstraint> constraint;
};

}  // namespace TarnwickGames
