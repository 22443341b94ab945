#pragma once
// What the contact hooks receive: the other collider of a collision, with its body, where the two touch
// and how fast they met.

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

struct ContactPoint {
  Vector3 point{0};
  Vector3 normal{0};     // from the other collider towards this one
  float separation = 0;  // metres; negative while they overlap
  Ref<Collider> thisCollider;
  Ref<Collider> otherCollider;
};

struct Collision {
  Ref<Collider> collider;    // the other collider
  Ref<Rigidbody> rigidbody;  // the other collider's body, if it has one
  Vector3 relativeVelocity{0};
  Vector3 impulse{0};  // the impulse of the contact's last step, newton-seconds
  std::vector<ContactPoint> contacts;

  /// The other collider's object and transform; null when it is gone.
  SceneObject* sceneObject() const;
  Transform* transform() const;
  int contactCount() const { return int(contacts.size()); }
  const ContactPoint& GetContact(int index) const { return contacts.at(size_t(index)); }

  /// Two records of the same contact are equal: they name the same other collider.
  friend bool operator==(const Collision& a, const Collision& b) { return a.collider == b.collider; }
};

}  // namespace engine
