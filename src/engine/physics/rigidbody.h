#pragma once
// A body that the physics world moves: by gravity, forces and contacts, or, when kinematic, by its
// owner through MovePosition and MoveRotation, pushing dynamic bodies out of its way. Its colliders are
// those on its object and below it, down to the next body.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/type_registry.h"

namespace engine {

struct BodyRecord;

ENGINE_ENUM(ForceMode, int, Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5)
ENGINE_ENUM(RigidbodyInterpolation, int, None = 0, Interpolate, Extrapolate)
ENGINE_ENUM(CollisionDetectionMode, int, Discrete = 0, Continuous, ContinuousDynamic, ContinuousSpeculative)
ENGINE_ENUM(RigidbodyConstraints, int, None = 0, FreezePositionX = 2, FreezePositionY = 4,
            FreezePositionZ = 8, FreezeRotationX = 16, FreezeRotationY = 32, FreezeRotationZ = 64,
            FreezePosition = 14, FreezeRotation = 112, FreezeAll = 126)

class Rigidbody : public Component {
 public:
  void Serialize(Archive& archive) override;

  float mass() const { return m_Mass; }  // kilograms
  void setMass(float mass);
  float drag() const { return m_Drag; }  // per second
  void setDrag(float drag);
  float angularDrag() const { return m_AngularDrag; }
  void setAngularDrag(float drag);
  bool useGravity() const { return m_UseGravity; }
  void setUseGravity(bool use);
  bool isKinematic() const { return m_IsKinematic; }
  void setIsKinematic(bool kinematic);
  RigidbodyInterpolation interpolation() const { return m_Interpolate; }
  void setInterpolation(RigidbodyInterpolation interpolation) { m_Interpolate = interpolation; }
  CollisionDetectionMode collisionDetectionMode() const { return m_CollisionDetection; }
  void setCollisionDetectionMode(CollisionDetectionMode mode);
  /// RigidbodyConstraints bits: frozen position and rotation axes, in world space.
  int constraints() const { return m_Constraints; }
  void setConstraints(int constraints);
  void setConstraints(RigidbodyConstraints constraints) { setConstraints(int(constraints)); }
  /// A body that detects no collisions passes through everything; queries still see it.
  bool detectCollisions() const { return m_DetectCollisions; }
  void setDetectCollisions(bool detect);

  Vector3 velocity() const;  // metres per second
  void setVelocity(const Vector3& velocity);
  Vector3 angularVelocity() const;  // radians per second, world axes
  void setAngularVelocity(const Vector3& velocity);

  /// The body's pose in the physics world (its transform after the last step).
  Vector3 position() const;
  Quaternion rotation() const;
  /// Places the body at once, as a teleport.
  void setPosition(const Vector3& position);
  void setRotation(const Quaternion& rotation);
  /// Moves a kinematic body to the pose over the next step, pushing what is in the way; a dynamic
  /// body is placed there.
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  /// The pose to draw: between the last two steps when interpolating, else the pose of the last step.
  Vector3 interpolatedPosition() const;
  Quaternion interpolatedRotation() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class Collider;
  BodyRecord* m_Record = nullptr;  // the physics world's entry while enabled
  float m_Mass = 1;
  float m_Drag = 0;
  float m_AngularDrag = 0.05f;
  bool m_UseGravity = true;
  bool m_IsKinematic = false;
  RigidbodyInterpolation m_Interpolate = RigidbodyInterpolation::None;
  CollisionDetectionMode m_CollisionDetection = CollisionDetectionMode::Discrete;
  int m_Constraints = 0;
  bool m_DetectCollisions = true;
  // Kept while the body is outside the world (disabled, or switched off without colliders).
  Vector3 m_Velocity{0};
  Vector3 m_AngularVelocity{0};
};

}  // namespace engine
