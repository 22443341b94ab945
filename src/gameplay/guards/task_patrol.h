#pragma once
// Patrolling: the route in order, for ever, with the weapon lowered. Walk and Run points are passed
// through and the guard is set down on them; at an Idle point it turns to the point's look direction.

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "gameplay/behaviour/node.h"
#include "gameplay/guards/patrol_behavior.h"

class NPCCharacterController;

class TaskPatrol : public DesignPatterns::BehaviorTree::Node {
 public:
  static constexpr float k_ArriveDistance = 0.1f;  // metres of path left at a point
  static constexpr float k_Facing = 0.99999f;      // dot: the guard faces an Idle point's direction

  /// The route is the tree's list, read where it lies.
  TaskPatrol(NPCCharacterController& controller, const std::vector<PatrolBehavior>& patrolBehaviors);

  /// Always running.
  DesignPatterns::BehaviorTree::NodeState Evaluate() override;

  int currentWayPointIndex() const { return m_CurrentWayPointIndex; }
  bool isWaiting() const { return m_IsWaiting; }

 private:
  void StartWaiting(float seconds);
  void Advance();
  DesignPatterns::BehaviorTree::NodeState Running();

  engine::Ref<NPCCharacterController> m_Controller;
  const std::vector<PatrolBehavior>& m_PatrolBehaviors;
  int m_CurrentWayPointIndex = 0;
  float m_WaitTime = 1;  // seconds
  float m_WaitCounter = 0;
  bool m_IsWaiting = false;
  bool m_IsRandomizedLookingRot = false;
  engine::Vector3 m_RandomLookRot{0, 0, 0};
};
