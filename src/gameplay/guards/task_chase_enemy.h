#pragma once
// The chase: toward the detected position, after a surprise pause when it lies beyond the guard's weapon
// reach. The pause and whether it is over live on the alert selector, where the view check reads them.

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "gameplay/behaviour/node.h"

class NPCCharacterController;

/// The established name, spelling included.
class TaskaskChaseEnemy : public DesignPatterns::BehaviorTree::Node {
 public:
  static constexpr float k_HoldDistance = 20;   // metres: farther from the detected position, it holds
  static constexpr float k_FollowDistance = 1;  // metres the detected position must move to be followed
  static constexpr float k_CloseDistance = 3;   // metres: within it the guard closes in, calm
  static constexpr float k_MinSurprise = 0.5f;  // seconds
  static constexpr float k_MaxSurprise = 1.5f;

  explicit TaskaskChaseEnemy(NPCCharacterController& controller);

  /// Always running.
  DesignPatterns::BehaviorTree::NodeState Evaluate() override;

  float surprisedDuration() const { return m_SurprisedDuration; }
  bool surprised() const { return m_Surprised; }

 private:
  void SetAlertSurprised(bool surprised);
  void Reset();
  DesignPatterns::BehaviorTree::NodeState Running();

  engine::Ref<NPCCharacterController> m_Controller;
  engine::Vector3 m_LastKnownPosition{0, 0, 0};
  float m_SurprisedDuration = k_MinSurprise;  // seconds
  float m_SurprisedTimeCounter = 0;
  bool m_Surprised = false;
};
