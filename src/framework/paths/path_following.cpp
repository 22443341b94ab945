/*
 * Steers an actor by giving it a move vector on each update; the actor does the moving itself.
 * When the agent is on the mesh, it is warped to the actor and used to plan a path, whose second
 * corner becomes the steering point; otherwise the goal itself is. Distances to the goal are
 * compared after projection onto the ground, so the height of a pivot or marker matters less. Init
 * has to supply the actor first, as the updates do nothing without one.
 */
#include "framework/paths/path_following.h"

#include <algorithm>
#include <limits>

#include "engine/core/archive.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics.h"
#include "framework/paths/poly_path.h"

namespace {

using engine::Vector3;

constexpr float kMinDirection = 1e-5f;  // metres: closer than this there is no direction to go
constexpr float kFullMove = 1;          // metres from the steering point beyond which the move is full length
constexpr float kRunDistance = 0.1f;    // metres: a move longer than this may run
constexpr float kSamePoint = 0.01f;     // metres: a path that ends this close to the goal reaches it
constexpr float kRaise = 0.1f;          // metres above a path's end from which the ground is found

/// The ground below a point: a ray straight down against the default layers, or the point itself.
Vector3 ProjectPosition(const Vector3& position) {
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(position, {0, -1, 0}, hit)) return hit.point;
  return position;
}

/// Towards the steering point: unit length beyond a metre from it, shorter inside.
Vector3 MoveTowards(const Vector3& steer, const Vector3& position) {
  const Vector3 d = steer - position;
  const float length = glm::length(d);
  // Below the minimum the direction is zero, which avoids dividing by a length of zero. A point 3
  // m away gives a move of length 1, one 0.25 m away a move of length 0.25.
  const Vector3 direction = length > kMinDirection ? d / length : Vector3(0);
  return direction * std::min(length, kFullMove);
}

bool OnMesh(const engine::NavMeshAgent* agent) { return agent && agent->isOnNavMesh(); }

}  // namespace

namespace TarnwickGames::StateMachine {

void FollowPath::Serialize(engine::Archive& archive) {
  archive.Field("movingPath", movingPath);
  archive.Field("targetReachThreshold", targetReachThreshold);
  archive.Field("navMeshAgent", navMeshAgent);
  archive.Field("loop", loop);
}

void FollowPath::Init(IMovingActor* actor) {
  movingActor.Set(actor);
  navMeshPath = {};
}

void FollowPath::Enable() {
  Behaviour::Enable();
  UpdateTargetPosition();
}

void FollowPath::Disable() {
  Behaviour::Disable();
  if (IMovingActor* actor = movingActor.get()) actor->SetMoveDirection(Vector3(0));
}

void FollowPath::UpdateTargetPosition() {
  IMovingActor* actor = movingActor.get();
  if (!actor) return;
  const Vector3 position = ProjectPosition(actor->GetPosition());
  // The path is dereferenced unchecked, so movingPath must be set before the behaviour is enabled
  // with an actor.
  std::vector<Vector3> points = movingPath->GetWorldPosition();
  if (points.empty()) return;  // nowhere to go: the target stays
  for (Vector3& point : points) point = ProjectPosition(point);
  size_t nearest = 0;
  float best = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < points.size(); ++i) {
    const float distance = glm::distance(points[i], position);
    // Strictly less, so of two equally near points the earlier one in the list wins.
    if (distance < best) {
      best = distance;
      nearest = i;
    }
  }
  if (best < targetReachThreshold) {
    // With three points and the last one reached, looping gives (2 + 1) % 3 = 0, while otherwise
    // min(3, 2) = 2 keeps the last point as the target.
    nearest = loop ? (nearest + 1) % points.size() : std::min(nearest + 1, points.size() - 1);
  }
  targetPosition = points[nearest];
}

bool FollowPath::ReachCurrentTarget() {
  IMovingActor* actor = movingActor.get();
  if (!actor) return false;
  return glm::distance(ProjectPosition(actor->GetPosition()), ProjectPosition(targetPosition)) <
         targetReachThreshold;
}

void FollowPath::Update() {
  IMovingActor* actor = movingActor.get();
  if (!actor) return;
  // The next target is chosen before steering, so this update already heads for it.
  if (ReachCurrentTarget()) UpdateTargetPosition();
  Vector3 steer = targetPosition;
  foundPath = true;
  engine::NavMeshAgent* agent = navMeshAgent.get();
  if (OnMesh(agent)) {
    foundPath = false;
    // The agent does not drive the actor, so it is brought to the actor's position first;
    // otherwise the path would start from where the agent was left. Whether it is on the mesh is
    // asked again because the warp may change that.
    agent->Warp(actor->GetPosition());
    if (agent->isOnNavMesh() && agent->CalculatePath(targetPosition, navMeshPath)) {
      const auto& corners = navMeshPath.corners();
      // The first corner is where the path starts, so the second is the next place to head for.
      // With fewer corners the actor steers straight at the target.
      if (corners.size() > 1) steer = corners[1];
      // A path may end short of a goal that cannot be reached, so planning alone is not enough:
      // its last corner must lie within a centimetre of the target.
      if (!corners.empty()) foundPath = glm::distance(targetPosition, corners.back()) < kSamePoint;
    }
  }
  const Vector3 move = MoveTowards(steer, actor->GetPosition());
  canRun = glm::length(move) > kRunDistance;
  actor->SetMoveDirection(move);
}

}  // namespace TarnwickGames::StateMachine

void GoToTargetPosition::Serialize(engine::Archive& archive) {
  archive.Field("targetPosition", targetPosition);
  archive.Field("navMeshAgent", navMeshAgent);
  archive.Field("reachThreshold", reachThreshold);
}

void GoToTargetPosition::Init(IMoveActor* moveActor) {
  actor.Set(moveActor);
  navMeshPath = {};
}

void GoToTargetPosition::Enable() { Behaviour::Enable(); }

void GoToTargetPosition::Disable() {
  Behaviour::Disable();
  if (IMoveActor* moveActor = actor.get()) moveActor->SetMoveDirection(Vector3(0));
}

Vector3 GoToTargetPosition::GetTargetPosition() const { return ProjectPosition(targetPosition->position()); }

bool GoToTargetPosition::PlanFromActor(IMoveActor& moveActor) {
  // Dereferenced unchecked: callers make sure that there is an agent before coming here. Each call
  // moves the agent and overwrites navMeshPath, even when made from one of the queries below.
  engine::NavMeshAgent& agent = *navMeshAgent;
  agent.Warp(moveActor.GetPosition());
  return agent.isOnNavMesh() && agent.CalculatePath(GetTargetPosition(), navMeshPath);
}

void GoToTargetPosition::Update() {
  IMoveActor* moveActor = actor.get();
  if (!moveActor) return;
  const Vector3 target = GetTargetPosition();
  Vector3 steer = target;
  m_PathFound = true;
  if (OnMesh(navMeshAgent.get())) {
    m_PathFound = false;
    if (PlanFromActor(*moveActor)) {
      const auto& corners = navMeshPath.corners();
      if (corners.size() > 1) {
        steer = corners[1];
        engine::RaycastHit hit;
        // The end of the path is dropped onto the ground from slightly above, so that it is
        // compared with the target on the same surface. If the ray hits nothing, m_PathFound stays
        // false.
        if (engine::Physics::Raycast(corners.back() + Vector3(0, kRaise, 0), {0, -1, 0}, hit))
          m_PathFound = glm::distance(GetTargetPosition(), hit.point) < kSamePoint;
      }
    }
  }
  const Vector3 move = MoveTowards(steer, moveActor->GetPosition());
  moveActor->SetMoveDirection(move);
  // The position is asked for again after the move is handed over, so an actor that moves at once
  // is measured at its new place.
  m_ReachTargetPosition = glm::distance(ProjectPosition(moveActor->GetPosition()), target) < reachThreshold;
  m_CanRun = glm::length(move) > kRunDistance;
}

bool GoToTargetPosition::IsClearPathFound() {
  engine::NavMeshAgent* agent = navMeshAgent.get();
  if (!agent || !agent->enabled()) return false;
  // Off the mesh Update walks straight at the target, so there is no path that could be blocked.
  if (!agent->isOnNavMesh()) return true;
  IMoveActor* moveActor = actor.get();
  if (!moveActor || !PlanFromActor(*moveActor) || navMeshPath.corners().empty()) return false;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(navMeshPath.corners().back() + Vector3(0, kRaise, 0), {0, -1, 0}, hit))
    return false;
  return glm::distance(GetTargetPosition(), hit.point) < kSamePoint;
}

Vector3 GoToTargetPosition::GetNavMeshEndPoint() {
  engine::NavMeshAgent* agent = navMeshAgent.get();
  if (!agent) return Vector3(0);
  IMoveActor* moveActor = actor.get();
  // The order matters: the actor and the agent are checked before planning, and the corners are
  // read only after a plan has succeeded.
  if (moveActor && agent->isOnNavMesh() && PlanFromActor(*moveActor) && !navMeshPath.corners().empty())
    return navMeshPath.corners().back();
  return moveActor ? moveActor->GetPosition() : Vector3(0);
}
