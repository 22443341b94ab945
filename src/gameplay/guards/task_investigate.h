#pragma once
// Investigating: while a last known position is on the blackboard and nothing is sensed, the guard goes
// there, walking from afar and turning and running when close, until it is within its weapon's reach.

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "gameplay/behaviour/node.h"

class NPCCharacterController;

class TaskInvestigate : public DesignPatterns::BehaviorTree::Node {
 public:
  static constexpr float k_GiveUpDistance = 30;  // metres: farther, the guard holds where it is
  static constexpr float k_WalkDistance = 10;    // metres: from here on it walks
  static constexpr float k_TurnSpeed = 360;      // degrees per second while closing in
  static constexpr int k_RandomPointTries = 30;
  static constexpr float k_RandomPointSnap = 1;  // metres from the mesh

  explicit TaskInvestigate(NPCCharacterController& controller);

  DesignPatterns::BehaviorTree::NodeState Evaluate() override;

  /// A random point of the mesh within `range` of the centre, in up to 30 tries; false (and zero) after.
  static bool NavMeshRandomPoint(engine::Vector3 center, float range, engine::Vector3& result);

 private:
  engine::Ref<NPCCharacterController> m_Controller;
  engine::Vector3 m_Destination{0, 0, 0};
};
