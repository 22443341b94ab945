#pragma once
// A ball joint with a twist and a swing limit, as between the bones of a ragdoll. It binds its object's
// body to `connectedBody` (or to its place in the world when none) while both bodies are in the world.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Rigidbody;
struct JointRecord;

class CharacterJoint : public Component {
 public:
  void Serialize(Archive& archive) override;

  Rigidbody* connectedBody() const { return m_ConnectedBody.get(); }
  void setConnectedBody(Rigidbody* body);
  /// The pivot, in the object's own space.
  const Vector3& anchor() const { return m_Anchor; }
  void setAnchor(const Vector3& anchor);
  /// The twist axis and the first swing axis, in the object's own space.
  const Vector3& axis() const { return m_Axis; }
  const Vector3& swingAxis() const { return m_SwingAxis; }
  void setAxis(const Vector3& axis);
  void setSwingAxis(const Vector3& axis);
  // Limits in degrees.
  float lowTwistLimit() const { return m_LowTwistLimit; }
  float highTwistLimit() const { return m_HighTwistLimit; }
  float swing1Limit() const { return m_Swing1Limit; }
  float swing2Limit() const { return m_Swing2Limit; }
  void setLimits(float lowTwist, float highTwist, float swing1, float swing2);
  bool enableCollision() const { return m_EnableCollision; }
  void setEnableCollision(bool enable);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  void Rebuild();
  JointRecord* m_Record = nullptr;
  Ref<Rigidbody> m_ConnectedBody;
  Vector3 m_Anchor{0, 0, 0};
  Vector3 m_Axis{1, 0, 0};
  Vector3 m_SwingAxis{0, 1, 0};
  float m_LowTwistLimit = -20;
  float m_HighTwistLimit = 70;
  float m_Swing1Limit = 40;
  float m_Swing2Limit = 0;
  bool m_EnableCollision = false;
};

}  // namespace engine
