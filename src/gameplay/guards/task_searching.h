#pragma once
// Searching: at the last known position the guard stands and looks around in random turns with short
// rests, then removes both positions from the blackboard, for every guard of the level.

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "gameplay/behaviour/node.h"

class NPCCharacterController;

class TaskSearching : public DesignPatterns::BehaviorTree::Node {
 public:
  static constexpr float k_FirstTurnMin = 30, k_FirstTurnMax = 335;  // degrees
  static constexpr float k_TurnMin = 30, k_TurnMax = 330;
  static constexpr float k_MinWait = 1, k_MaxWait = 3;  // seconds a search lasts
  static constexpr float k_MinRest = 0.1f;              // seconds
  static constexpr float k_Facing = 0.9f;               // dot: near enough to the look direction
  static constexpr float k_TurnSpeed = 90;              // degrees per second

  explicit TaskSearching(NPCCharacterController& controller);

  DesignPatterns::BehaviorTree::NodeState Evaluate() override;

  float currentActionWaitTime() const { return m_CurrentActionWaitTime; }
  const engine::Vector3& lookDirection() const { return m_LastPosLookDir; }

 private:
  engine::Ref<NPCCharacterController> m_Controller;
  engine::Vector3 m_LastPosLookDir{0, 0, 0};
  float m_CurrentActionWaitTime = k_MaxWait;  // seconds
  float m_CurrentActionTimeCounter = 0;
  bool m_RandomizedRotation = false;
  float m_RestTimeCounter = 0, m_RestTime = 0;  // seconds
  engine::Vector3 m_LastKnownPosition{0, 0, 0};
};
