#pragma once
// How a guard sees: at every evaluation it rebuilds its visible view cone (a fan of sight rays cut by
// obstacles, with the corners of what they hit refined), looks for the player inside the cone and, when
// it finds him, writes his position to the blackboard, raises and aims its weapon, fires when it may, and
// shows the detected marker and colour.

#include <array>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/layer_mask.h"
#include "gameplay/behaviour/node.h"

namespace engine {
class Collider;
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class Transform;
}  // namespace engine
class NPCCharacterController;

class CheckEnemyInFOV : public DesignPatterns::BehaviorTree::Node {
 public:
  /// One sight ray: where it stopped and how far it went, in world space.
  struct ViewCastInfo {
    bool hit = false;
    engine::Vector3 point{0, 0, 0};
    float dst = 0;    // metres
    float angle = 0;  // heading in degrees
  };
  /// The points that edge refinement found on either side of an edge; zero where it found none.
  struct EdgeInfo {
    engine::Vector3 pointA{0, 0, 0};
    engine::Vector3 pointB{0, 0, 0};
  };

  static constexpr int k_MaxCandidates = 16;  // colliders of the target layers looked at per evaluation

  CheckEnemyInFOV(NPCCharacterController& controller, engine::Transform& transform,
                  engine::LayerMask targetLayer, engine::LayerMask obstacleLayer, float fovWideRange,
                  float fovRadius, float resolution, engine::Color detectedColor,
                  engine::Color undetectedColor);

  DesignPatterns::BehaviorTree::NodeState Evaluate() override;

  /// Draws the cone, then looks; the guard's target follows what it found (none clears it).
  bool CheckEnemy(engine::Transform*& hitTarget);
  /// The first collider in the cone whose character is the visible, living player.
  engine::Transform* FindVisibleTargets();
  void DrawFieldOfView();
  ViewCastInfo ViewCast(float globalAngle) const;
  EdgeInfo FindEdge(ViewCastInfo minViewCast, ViewCastInfo maxViewCast) const;
  /// (sin a, 0, cos a); a local angle is turned by the eye's heading first.
  engine::Vector3 DirFromAngle(float angleInDegrees, bool angleIsGlobal) const;

  /// The cone's steps: the angle times the resolution, rounded, and never fewer than one.
  static int StepCount(float viewAngle, float meshResolution);

  float viewRadius;  // metres
  float viewAngle;   // degrees, the full angle
  engine::LayerMask targetMask;
  engine::LayerMask obstacleMask;
  float meshResolution;  // rays per degree
  int edgeResolveIterations = 2;
  float edgeDstThreshold = 0.8f;  // metres
  float maskCutawayDst = 0.1f;    // metres the fan is pushed forward from the eye
  engine::Ref<engine::MeshFilter> viewMeshFilter;
  engine::Ref<engine::MeshRenderer> viewMeshRenderer;
  std::shared_ptr<engine::Mesh> viewMesh;

 private:
  void AddEdgePoint(const engine::Vector3& point);
  void SetConeColor(const engine::Color& color);

  engine::Ref<engine::Transform> m_Transform;
  engine::Color m_DetectedColor, m_UnDetectedColor;
  engine::Ref<NPCCharacterController> m_Controller;
  std::shared_ptr<engine::Material> m_ConeMaterial;

  // One set for every cone, which each uses in one go: warm, it allocates nothing, and a crowd's cones
  // reuse the same memory rather than each its own.
  static inline std::vector<engine::Vector3> s_Points, s_Vertices;
  static inline std::vector<int> s_Triangles;
  static inline std::array<engine::Collider*, k_MaxCandidates> s_Candidates{};
};
