#pragma once
// Colliders give a scene object a shape in the physics world. A collider under a Rigidbody (on its
// object or below it) moves with that body; one without a body is static and follows its transform when
// something moves it. A trigger collider reports what enters, stays in and leaves it, and pushes nothing.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/type_registry.h"
#include "engine/physics/geometry.h"

namespace engine {

class Rigidbody;
struct ColliderRecord;

class Collider : public Component {
 public:
  void Serialize(Archive& archive) override;

  bool isTrigger() const { return m_IsTrigger; }
  void setIsTrigger(bool trigger);
  /// The shape's centre in the object's own space.
  const Vector3& center() const { return m_Center; }
  void setCenter(const Vector3& center);
  /// The body this collider moves with, or null for a static collider.
  Rigidbody* attachedRigidbody() const;

  /// The shape where the physics world last placed it (its transform as of the last step or sync).
  WorldShape worldShape() const;
  /// The shape where its transform is now.
  virtual WorldShape ComputeWorldShape() const = 0;
  /// The smallest world box around the shape: minimum and maximum corners.
  void GetBounds(Vector3& min, Vector3& max) const;
  /// The point of the collider nearest to `position`; the position itself when it lies inside.
  Vector3 ClosestPoint(const Vector3& position) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  /// A changed size or centre reshapes the collider in the world.
  void Reshape();

 private:
  friend class PhysicsWorld;
  ColliderRecord* m_Record = nullptr;  // the physics world's entry while enabled
  bool m_IsTrigger = false;
  Vector3 m_Center{0, 0, 0};
};

class BoxCollider : public Collider {
 public:
  void Serialize(Archive& archive) override;
  const Vector3& size() const { return m_Size; }
  void setSize(const Vector3& size);
  WorldShape ComputeWorldShape() const override;

 private:
  Vector3 m_Size{1, 1, 1};  // metres, in the object's space
};

class SphereCollider : public Collider {
 public:
  void Serialize(Archive& archive) override;
  float radius() const { return m_Radius; }
  void setRadius(float radius);
  WorldShape ComputeWorldShape() const override;

 private:
  float m_Radius = 0.5f;  // metres; scaled by the largest axis of the object's scale
};

class CapsuleCollider : public Collider {
 public:
  void Serialize(Archive& archive) override;
  float radius() const { return m_Radius; }
  void setRadius(float radius);
  /// The whole length, caps included; never shorter than the diameter.
  float height() const { return m_Height; }
  void setHeight(float height);
  /// The axis of the capsule: 0 x, 1 y, 2 z.
  int direction() const { return m_Direction; }
  void setDirection(int direction);
  WorldShape ComputeWorldShape() const override;

 private:
  float m_Radius = 0.5f;  // metres
  float m_Height = 2;     // metres
  int m_Direction = 1;
};

}  // namespace engine
