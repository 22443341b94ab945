/*
 * Keeps a joint in the physics world in step with the component's fields. Enabling adds it and
 * disabling removes it; in between, the setters store their value and call `Rebuild`, which acts
 * if `m_Record` is set and a physics world exists. Otherwise the new value just stays in the
 * field.
 */
#include "engine/physics/character_joint.h"

#include "engine/core/archive.h"
#include "engine/physics/physics_world_private.h"
#include "engine/physics/rigidbody.h"

namespace engine {

void CharacterJoint::Serialize(Archive& archive) {
  archive.Field("m_ConnectedBody", m_ConnectedBody);
  archive.Field("m_Anchor", m_Anchor);
  archive.Field("m_Axis", m_Axis);
  archive.Field("m_SwingAxis", m_SwingAxis);
  archive.Field("m_LowTwistLimit", m_LowTwistLimit);
  archive.Field("m_HighTwistLimit", m_HighTwistLimit);
  archive.Field("m_Swing1Limit", m_Swing1Limit);
  archive.Field("m_Swing2Limit", m_Swing2Limit);
  archive.Field("m_EnableCollision", m_EnableCollision);
}

void CharacterJoint::OnEnable() { PhysicsWorld::Get().AddJoint(*this); }

void CharacterJoint::OnDisable() {
  // The record is cleared even when the physics world is already gone, so no pointer to a dead
  // entry remains.
  if (m_Record && PhysicsWorld::Exists()) PhysicsWorld::Get().RemoveJoint(*this);
  m_Record = nullptr;
}

void CharacterJoint::Rebuild() {
  if (m_Record && PhysicsWorld::Exists()) PhysicsWorld::Get().RebuildJoint(*m_Record);
}

void CharacterJoint::setConnectedBody(Rigidbody* body) {
  m_ConnectedBody = Ref<Rigidbody>(body);
  Rebuild();
}

void CharacterJoint::setAnchor(const Vector3& anchor) {
  m_Anchor = anchor;
  Rebuild();
}

void CharacterJoint::setAxis(const Vector3& axis) {
  m_Axis = axis;
  Rebuild();
}

void CharacterJoint::setSwingAxis(const Vector3& axis) {
  m_SwingAxis = axis;
  Rebuild();
}

// Takes all four limits together, so that changing them costs one rebuild and no half-changed set
// reaches the joint.
void CharacterJoint::setLimits(float lowTwist, float highTwist, float swing1, float swing2) {
  m_LowTwistLimit = lowTwist;
  m_HighTwistLimit = highTwist;
  m_Swing1Limit = swing1;
  m_Swing2Limit = swing2;
  Rebuild();
}

void CharacterJoint::setEnableCollision(bool enable) {
  m_EnableCollision = enable;
  Rebuild();
}

}  // namespace engine
