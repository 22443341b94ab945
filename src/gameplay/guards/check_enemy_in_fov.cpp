/*
 * Casts a fan of rays to build the cone's mesh, then searches the same range for a player and
 * turns the outcome into blackboard values, aim, fire, marker and colour. Evaluate drives it all
 * through CheckEnemy, which draws first and looks second, and which sets the controller's target
 * that Evaluate reads back. The point, vertex, triangle and candidate buffers are static and
 * shared by every instance, so two evaluations must not overlap.
 */
#include "gameplay/guards/check_enemy_in_fov.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "gameplay/characters/character_movement_controller.h"
#include "gameplay/characters/extension_methods.h"
#include "gameplay/guards/guard_blackboard.h"
#include "gameplay/guards/npc_character_controller.h"
#include "gameplay/player/character_camouflage_controller.h"
#include "gameplay/player/player_character_controller.h"

using DesignPatterns::BehaviorTree::NodeState;

namespace {

namespace Ext = Duskvane::ExtensionMethods;
// A squared length of 1e-10 is a distance of 0.00001 metres from the world origin.
constexpr float kZeroPoint = 1e-10f;  // squared length below which an edge point was not found
const engine::Vector3 kLocalForward(0, 0, 1);

/// The angle between two directions in degrees; 0 when either is too short to have one.
float AngleBetween(const engine::Vector3& a, const engine::Vector3& b) {
  const engine::Vector3 u = Ext::SafeNormalize(a), v = Ext::SafeNormalize(b);
  // A target exactly at the eye has no direction, gets 0 degrees and so counts as straight ahead.
  if (u == engine::Vector3(0) || v == engine::Vector3(0)) return 0;
  // Rounding can push the dot product of two unit vectors slightly past 1, where acos would return
  // NaN; the clamp prevents that.
  return glm::degrees(std::acos(std::clamp(glm::dot(u, v), -1.0f, 1.0f)));
}

/// The player standing behind a collider, when he can be seen: alive and not hidden.
PlayerCharacterController* VisiblePlayer(const engine::Collider& collider) {
  auto* player = dynamic_cast<PlayerCharacterController*>(DVCharacterController::FromCollider(collider));
  if (!player || player->IsDead()) return nullptr;
  const CharacterCamouflageController* camouflage = player->CamouflageController();
  if (camouflage && camouflage->IsCamouflageActivated()) return nullptr;
  return player;
}

}  // namespace

CheckEnemyInFOV::CheckEnemyInFOV(NPCCharacterController& controller, engine::Transform& transform,
                                 engine::LayerMask targetLayer, engine::LayerMask obstacleLayer,
                                 float fovWideRange, float fovRadius, float resolution,
                                 engine::Color detectedColor, engine::Color undetectedColor)
    : viewRadius(fovRadius),
      viewAngle(fovWideRange),
      targetMask(targetLayer),
      obstacleMask(obstacleLayer),
      meshResolution(resolution),
      m_Transform(&transform),
      m_DetectedColor(detectedColor),
      m_UnDetectedColor(undetectedColor),
      m_Controller(&controller) {
  viewMeshFilter = transform.GetComponent<engine::MeshFilter>();
  viewMeshRenderer = transform.GetComponent<engine::MeshRenderer>();
  viewMesh = engine::Mesh::Create("View Mesh");
  if (engine::MeshFilter* filter = viewMeshFilter.get()) filter->setMesh(viewMesh);
  // With 90 degrees at 0.1 rays per degree there are 9 steps and 10 rays. Two edge points per step
  // give at most 28 points, 29 vertices and 81 indices, within the reserved 30, 31 and 90.
  const size_t points = size_t(StepCount(viewAngle, meshResolution)) + 1;
  s_Points.reserve(points * 3);  // every step may add two edge points
  s_Vertices.reserve(points * 3 + 1);
  s_Triangles.reserve(points * 9);
  viewMesh->Reserve(points * 3 + 1, points * 9);
}

int CheckEnemyInFOV::StepCount(float viewAngle, float meshResolution) {
  // Halves round to the even neighbour; a cone without steps would divide by zero, so it keeps one.
  const float steps = std::nearbyint(viewAngle * meshResolution);
  // The cap is applied before the cast, because converting a float too large for int is undefined;
  // NaN and infinity fall back to one step. A cone of 93 degrees at 0.5 gives 46.5 and so 46
  // steps.
  return std::isfinite(steps) ? std::max(1, int(std::min(steps, 3600.0f))) : 1;
}

NodeState CheckEnemyInFOV::Evaluate() {
  NPCCharacterController& controller = *m_Controller;
  engine::Transform* target = nullptr;
  CheckEnemy(target);
  ::CharacterMovementController* mover = controller.CharacterMovementController();
  // A player who is seen but stands too far from the navigation mesh is handled as unseen here,
  // although CheckEnemy has already made him the controller's target.
  if (!target || !controller.IsReachableDestination(target->position())) {
    // While the tree holds the marker this is only a request, which a later node in the same step
    // may replace.
    controller.ShowHUDMarker(false, MarkerType::Detected);
    if (mover) mover->SetLookAtMoveDirection(true);
    SetConeColor(m_UnDetectedColor);
    m_State = NodeState::Failure;
    return m_State;
  }
  const engine::Vector3 seen = target->position();
  // CheckEnemy has just stored this target, so it must have run before this read.
  auto* player = dynamic_cast<PlayerCharacterController*>(controller.TargetedEnemy());
  SetSharedValue(GuardBlackboard::k_TargetController, engine::Ref<PlayerCharacterController>(player));
  SetSharedValue(GuardBlackboard::k_LastKnownPosition, seen);
  SetSharedValue(GuardBlackboard::k_DetectedPosition, seen);
  if (mover) mover->SetLookAtMoveDirection(false);
  controller.ArmedAnimation(true);
  controller.AimingAtTarget();

  // The chase keeps its surprise flag on the alert selector, three levels up.
  const Node* alert = Parent && Parent->Parent ? Parent->Parent->Parent : nullptr;
  const std::any surprised = alert ? alert->GetLocalData(GuardBlackboard::k_Surprised) : std::any();
  // The type is tested first because any_cast throws on an empty or differently typed value. A
  // stored false permits fire at any distance in the cone; a stored true or no flag at all leaves
  // the decision to the distance test.
  const bool calm = surprised.type() == typeid(bool) && !std::any_cast<bool>(surprised);
  const bool inReach = glm::length(seen - controller.transform().position()) <= controller.DetectRadius();
  if (calm || inReach) {
    controller.AimingAtTarget();
    controller.AttackPlayer();
  }
  controller.ShowHUDMarker(true, MarkerType::Detected);
  SetConeColor(m_DetectedColor);
  m_State = NodeState::Success;
  return m_State;
}

bool CheckEnemyInFOV::CheckEnemy(engine::Transform*& hitTarget) {
  DrawFieldOfView();
  hitTarget = FindVisibleTargets();
  NPCCharacterController& controller = *m_Controller;
  if (!hitTarget) {
    controller.SetTargeted(nullptr);
    return false;
  }
  // The transform found belongs to a collider, which is why the component is dereferenced without
  // a test.
  controller.SetTargeted(DVCharacterController::FromCollider(*hitTarget->GetComponent<engine::Collider>()));
  return true;
}

engine::Transform* CheckEnemyInFOV::FindVisibleTargets() {
  const engine::Transform& eye = *m_Transform;
  const engine::Vector3 e = eye.position();
  // The query fills at most the 16 slots of the array, and entries past count are left over from
  // earlier queries, so the loop's span stops at count.
  const int count = engine::Physics::OverlapSphereNonAlloc(e, viewRadius, s_Candidates, targetMask);
  for (engine::Collider* collider : std::span(s_Candidates.data(), size_t(count))) {
    const engine::Vector3 t = collider->transform().position();
    const engine::Vector3 toTarget = t - e;
    // A 90 degree cone accepts angles below 45 to either side. The test is negated so that a NaN
    // angle is rejected too. The angle is measured in three dimensions, so height counts, while
    // the drawn rays stay level.
    if (!(AngleBetween(eye.forward(), toTarget) < viewAngle / 2)) continue;
    const float distance = glm::length(toTarget);
    // The ray ends at the target's position, so an obstacle behind him does not hide him. A zero
    // distance skips the cast, since the division would give no valid direction.
    if (distance > 0 && engine::Physics::Raycast(e, toTarget / distance, distance, obstacleMask)) continue;
    if (!VisiblePlayer(*collider)) continue;
    return &collider->transform();
  }
  return nullptr;
}

engine::Vector3 CheckEnemyInFOV::DirFromAngle(float angleInDegrees, bool angleIsGlobal) const {
  if (!angleIsGlobal) angleInDegrees += m_Transform->eulerAngles().y;
  const float radians = glm::radians(angleInDegrees);
  // Heading 0 gives (0, 0, 1) and heading 90 gives (1, 0, 0), matching a yaw that turns from +Z
  // toward +X.
  return {std::sin(radians), 0, std::cos(radians)};
}

CheckEnemyInFOV::ViewCastInfo CheckEnemyInFOV::ViewCast(float globalAngle) const {
  const engine::Vector3 direction = DirFromAngle(globalAngle, true);
  const engine::Vector3 eye = m_Transform->position();
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(eye, direction, hit, viewRadius, obstacleMask))
    return {true, hit.point, hit.distance, globalAngle};
  // A miss reports the full radius as its distance, so the point lies on the cone's rim and two
  // misses never differ in distance.
  return {false, eye + direction * viewRadius, viewRadius, globalAngle};
}

// Bisects the angle between two neighbouring rays. For rays at 0 and 10 degrees the first cast is
// at 5; if that matches the first ray the second is at 7.5, leaving the edge within 2.5 degrees.
// When every cast falls on one side, the other side's point stays zero.
CheckEnemyInFOV::EdgeInfo CheckEnemyInFOV::FindEdge(ViewCastInfo minViewCast,
                                                    ViewCastInfo maxViewCast) const {
  float minAngle = minViewCast.angle, maxAngle = maxViewCast.angle;
  EdgeInfo edge;
  for (int i = 0; i < edgeResolveIterations; ++i) {
    const float angle = (minAngle + maxAngle) / 2;
    const ViewCastInfo cast = ViewCast(angle);
    // Every refinement is compared with the cast the search began from.
    const bool sameSide =
        cast.hit == minViewCast.hit && std::abs(minViewCast.dst - cast.dst) <= edgeDstThreshold;
    if (sameSide) {
      minAngle = angle;
      edge.pointA = cast.point;
    } else {
      maxAngle = angle;
      edge.pointB = cast.point;
    }
  }
  return edge;
}

void CheckEnemyInFOV::AddEdgePoint(const engine::Vector3& point) {
  // Zero marks a point that was not found; adding it would stretch the fan to the world origin.
  if (glm::dot(point, point) >= kZeroPoint) s_Points.push_back(point);
}

void CheckEnemyInFOV::DrawFieldOfView() {
  const engine::Transform& eye = *m_Transform;
  const int steps = StepCount(viewAngle, meshResolution);
  const float stepAngle = viewAngle / float(steps);
  const float yaw = eye.eulerAngles().y;
  s_Points.clear();
  ViewCastInfo previous;
  for (int i = 0; i <= steps; ++i) {
    // Both ends of the cone are cast, so there is one ray more than there are steps: a yaw of 0
    // with 90 degrees runs from -45 to +45.
    const ViewCastInfo cast = ViewCast(yaw - viewAngle / 2 + stepAngle * float(i));
    if (i > 0) {
      // A hit beside a miss is always an edge. Two hits form one only when their distances differ
      // by more than the threshold: 3 and 4 metres do at 0.8, 3 and 3.5 do not.
      const bool edgeBetween =
          previous.hit != cast.hit ||
          (previous.hit && cast.hit && std::abs(previous.dst - cast.dst) > edgeDstThreshold);
      if (edgeBetween) {
        const EdgeInfo edge = FindEdge(previous, cast);
        AddEdgePoint(edge.pointA);
        AddEdgePoint(edge.pointB);
      }
    }
    // The edge points go in before this ray's own point, which keeps the list ordered by angle, as
    // the triangle fan requires.
    s_Points.push_back(cast.point);
    previous = cast;
  }

  s_Vertices.clear();
  s_Triangles.clear();
  // Vertex 0 is the eye and stays at the local origin; the forward offset below moves only the
  // outer points, which are converted from world to local space.
  s_Vertices.emplace_back(0, 0, 0);
  for (const engine::Vector3& point : s_Points)
    s_Vertices.push_back(eye.InverseTransformPoint(point) + kLocalForward * maskCutawayDst);
  // Point k is vertex k + 1, so three points give the triangles (0, 1, 2) and (0, 2, 3).
  for (int k = 0; k + 2 <= int(s_Points.size()); ++k)
    s_Triangles.insert(s_Triangles.end(), {0, k + 1, k + 2});
  // The number of points changes between evaluations, so the old triangles go first; otherwise
  // they could index vertices that no longer exist.
  viewMesh->Clear();
  viewMesh->SetVertices(std::span<const engine::Vector3>(s_Vertices));
  viewMesh->SetTriangles(std::span<const int>(s_Triangles));
  viewMesh->RecalculateNormals();
}

void CheckEnemyInFOV::SetConeColor(const engine::Color& color) {
  if (!m_ConeMaterial) {
    engine::MeshRenderer* renderer = viewMeshRenderer.get();
    // Leaving without a material keeps the member empty, so the next call tries again.
    if (!renderer || !renderer->sharedMaterial()) return;
    m_ConeMaterial = renderer->material();  // the cone's own copy, made once
  }
  if (m_ConeMaterial->color() != color) m_ConeMaterial->setColor(color);
}
