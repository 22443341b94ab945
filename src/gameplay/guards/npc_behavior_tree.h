#pragma once
// A guard's behaviour tree, evaluated once per physics step: react to a hit, look for the player in the
// view cone (and draw it), chase and shoot, go to the last known position, look around there, and
// otherwise patrol the route. Guards and cameras of a level cooperate only through its blackboard.
//
//   root selector
//     alert selector
//       engage sequence: sense selector (damage check, view check), chase
//       follow-up selector: investigate, search
//     patrol

#include <memory>
#include <vector>

#include "engine/core/archive.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/layer_mask.h"
#include "gameplay/behaviour/tree.h"
#include "gameplay/guards/patrol_behavior.h"

namespace engine {
class Transform;
}
class BehaviorTreeDataSO;
class DVCharacterController;
class NPCCharacterController;

class NPCBehaviorTree : public DesignPatterns::FixedUpdateTree {
 public:
  void Serialize(engine::Archive& archive) override;

  /// The cone disappears and the tree stops for good.
  void HandleCharacterDefeated(DVCharacterController& controller);

  BehaviorTreeDataSO* sharedData() const;
  const std::vector<PatrolBehavior>& patrolBehaviours() const { return m_PatrolBehaviours; }
  engine::Transform* fieldOfViewRenderer() const;
  NPCCharacterController* Controller() const;
  /// How far the guard sees: the length of its cone.
  float DetectRadius() const { return m_DetectRadius; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnPhysicsStep() override;
  std::shared_ptr<DesignPatterns::BehaviorTree::Node> SetupTree() override;

 private:
  engine::Ref<BehaviorTreeDataSO> m_SharedDataSO;
  std::vector<PatrolBehavior> m_PatrolBehaviours;
  engine::Ref<engine::Transform> m_FieldOfViewRenderer;  // the eye: the cone's mesh, position and forward
  engine::Color m_UndetectedColor{1, 1, 1, 0.3f}, m_DetectedColor{1, 0, 0, 0.3f};
  engine::LayerMask m_TargetLayer;
  engine::LayerMask m_ObstacleLayer;
  float m_ViewWideRange = 90;     // degrees, the cone's full angle; authored between 90 and 360
  float m_DetectRadius = 5;       // metres the guard sees; not its weapon's reach
  float m_ViewResolution = 0.1f;  // rays per degree; authored between 0 and 0.5
  engine::Ref<NPCCharacterController> controller;
};
