#pragma once
// An agent on the navigation mesh: it can be warped onto the mesh, plans a path to its destination and,
// while it moves its own transform, walks that path at its speed until it is within the stopping distance.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/navigation/nav_mesh.h"

namespace engine {

class NavMeshAgent : public Component {
 public:
  void Serialize(Archive& archive) override;

  float speed() const { return m_Speed; }  // metres per second
  void setSpeed(float speed) { m_Speed = speed; }
  float angularSpeed() const { return m_AngularSpeed; }  // degrees per second
  void setAngularSpeed(float speed) { m_AngularSpeed = speed; }
  float stoppingDistance() const { return m_StoppingDistance; }
  void setStoppingDistance(float distance) { m_StoppingDistance = distance; }
  float radius() const { return m_Radius; }
  float height() const { return m_Height; }
  bool updatePosition() const { return m_UpdatePosition; }
  void setUpdatePosition(bool update) { m_UpdatePosition = update; }
  bool updateRotation() const { return m_UpdateRotation; }
  void setUpdateRotation(bool update) { m_UpdateRotation = update; }
  int areaMask() const { return m_AreaMask; }
  void setAreaMask(int mask) { m_AreaMask = mask; }
  bool isStopped() const { return m_IsStopped; }
  void setIsStopped(bool stopped) { m_IsStopped = stopped; }

  /// Enabled, and a point of the mesh lies near the agent.
  bool isOnNavMesh() const;
  /// Moves the agent to the point of the mesh nearest to `position`; false when it is off the mesh.
  bool Warp(const Vector3& position);
  /// Plans a path there; false when no path was found.
  bool SetDestination(const Vector3& target);
  Vector3 destination() const { return m_Destination; }
  void setDestination(const Vector3& target) { SetDestination(target); }
  bool CalculatePath(const Vector3& target, NavMeshPath& path) const;
  void ResetPath();

  bool hasPath() const { return m_HasPath; }
  bool pathPending() const { return false; }  // paths are planned at once
  const NavMeshPath& path() const { return m_Path; }
  NavMeshPathStatus pathStatus() const { return m_Path.status(); }
  /// Along the path from the agent to its end; infinite without a path.
  float remainingDistance() const;
  /// Where the agent wants to go: towards its next corner at its speed, zero once it has arrived.
  Vector3 desiredVelocity() const;
  Vector3 velocity() const { return m_Velocity; }
  /// The agent's place on the mesh.
  const Vector3& nextPosition() const { return m_Position; }
  Vector3 steeringTarget() const;

 protected:
  void OnEnable() override;
  void OnFrame() override;

 private:
  static constexpr float kOnMeshDistance = 1;  // metres from the agent to the mesh

  float m_Speed = 3.5f;
  float m_AngularSpeed = 120;
  float m_StoppingDistance = 0;
  float m_Radius = 0.5f;
  float m_Height = 2;
  bool m_UpdatePosition = true;
  bool m_UpdateRotation = true;
  int m_AreaMask = NavMesh::kAllAreas;

  bool m_IsStopped = false;
  bool m_HasPath = false;
  Vector3 m_Destination{0};
  Vector3 m_Position{0};
  Vector3 m_Velocity{0};
  size_t m_Corner = 1;  // the corner being walked to
  NavMeshPath m_Path;
};

}  // namespace engine
