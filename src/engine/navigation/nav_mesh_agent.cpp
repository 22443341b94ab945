/*
 * Moves an object along a path over the navigation mesh at a set speed. SetDestination asks
 * NavMesh for the path, and OnFrame walks m_Position along its corners, then copies the result to
 * the transform if m_UpdatePosition is set. m_Corner is the next corner to reach, and the
 * distance, steering and velocity queries all read from it.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include <cmath>
#include <limits>

#include "engine/core/archive.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace engine {

void NavMeshAgent::Serialize(Archive& archive) {
  archive.Field("m_Speed", m_Speed);
  archive.Field("m_AngularSpeed", m_AngularSpeed);
  archive.Field("m_StoppingDistance", m_StoppingDistance);
  archive.Field("m_Radius", m_Radius);
  archive.Field("m_Height", m_Height);
  archive.Field("m_UpdatePosition", m_UpdatePosition);
  archive.Field("m_UpdateRotation", m_UpdateRotation);
  archive.Field("m_AreaMask", m_AreaMask);
}

// The agent keeps its own position from here on; moving the transform directly does not move
// m_Position.
void NavMeshAgent::OnEnable() { m_Position = transform().position(); }

bool NavMeshAgent::isOnNavMesh() const {
  if (!isActiveAndEnabled()) return false;
  NavMeshHit hit;
  return NavMesh::SamplePosition(m_Position, hit, kOnMeshDistance, m_AreaMask);
}

bool NavMeshAgent::Warp(const Vector3& position) {
  NavMeshHit hit;
  if (!isActiveAndEnabled() || !NavMesh::SamplePosition(position, hit, kOnMeshDistance, m_AreaMask))
    return false;
  m_Position = hit.position;
  m_Velocity = Vector3(0);
  ResetPath();
  if (m_UpdatePosition && transform().position() != position) transform().setPosition(position);
  return true;
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
  m_Destination = target;
  // An inactive agent records the target but keeps whatever path it had.
  if (!isActiveAndEnabled()) return false;
  m_HasPath = NavMesh::CalculatePath(m_Position, target, m_AreaMask, m_Path);
  m_Corner = 1;
  return m_HasPath;
}

bool NavMeshAgent::CalculatePath(const Vector3& target, NavMeshPath& path) const {
  return NavMesh::CalculatePath(m_Position, target, m_AreaMask, path);
}

void NavMeshAgent::ResetPath() {
  m_HasPath = false;
  m_Path.ClearCorners();
  m_Corner = 1;
}

float NavMeshAgent::remainingDistance() const {
  if (!m_HasPath) return std::numeric_limits<float>::infinity();
  const auto& corners = m_Path.corners();
  // All corners are reached, or the path holds only its start.
  if (m_Corner >= corners.size()) return 0;
  float distance = glm::length(corners[m_Corner] - m_Position);
  for (size_t i = m_Corner + 1; i < corners.size(); ++i) distance += glm::length(corners[i] - corners[i - 1]);
  return distance;
}

Vector3 NavMeshAgent::steeringTarget() const {
  const auto& corners = m_Path.corners();
  if (!m_HasPath || corners.empty()) return m_Position;
  return corners[std::min(m_Corner, corners.size() - 1)];
}

Vector3 NavMeshAgent::desiredVelocity() const {
  if (!m_HasPath || m_IsStopped || remainingDistance() <= m_StoppingDistance) return Vector3(0);
  const Vector3 to = steeringTarget() - m_Position;
  const float length = glm::length(to);
  return length > 1e-5f ? to / length * m_Speed : Vector3(0);
}

void NavMeshAgent::OnFrame() {
  m_Velocity = Vector3(0);
  if (!m_HasPath || m_IsStopped) return;
  const auto& corners = m_Path.corners();
  float step = m_Speed * Time::deltaTime();
  // One frame may pass several corners: with a step of 0.5 and the next corner 0.2 away, the
  // remaining 0.3 goes into the following segment.
  while (step > 0 && m_Corner < corners.size() && remainingDistance() > m_StoppingDistance) {
    const Vector3 to = corners[m_Corner] - m_Position;
    const float length = glm::length(to);
    // Keeps the agent from overshooting its stopping distance: with 1.0 left and a stopping
    // distance of 0.8, it moves at most 0.2.
    const float allowed = std::min(step, remainingDistance() - m_StoppingDistance);
    if (length <= allowed) {
      m_Position = corners[m_Corner++];
      step -= length;
      continue;
    }
    m_Position += to / length * allowed;
    step -= allowed;
  }
  // Taken after the move, so it points to the next corner and is zero on arrival.
  if (Time::deltaTime() > 0) m_Velocity = desiredVelocity();
  if (m_UpdatePosition) transform().setPosition(m_Position);
  if (m_UpdateRotation && glm::length(m_Velocity) > 1e-4f) {
    // Height is dropped so that slopes do not tilt the agent.
    const Vector3 flat(m_Velocity.x, 0, m_Velocity.z);
    if (glm::length(flat) > 1e-4f) {
      const Quaternion target = LookRotation(flat);
      const Quaternion now = transform().rotation();
      // A quaternion and its negative are the same rotation, hence abs; min keeps rounding above 1
      // from turning acos into NaN.
      const float angle = glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(now, target)))));
      const float allowed = m_AngularSpeed * Time::deltaTime();
      // With 90 degrees to turn and 12 allowed, slerp goes 12/90 of the way.
      transform().setRotation(angle <= allowed ? target : glm::slerp(now, target, allowed / angle));
    }
  }
}

}  // namespace engine
