#pragma once
// The condition that a guard has just been hit: once per hit it marks where the hit came from on the
// blackboard and turns the guard toward the shooter.

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "gameplay/behaviour/node.h"

class NPCCharacterController;

class CheckDamagedByEnemy : public DesignPatterns::BehaviorTree::Node {
 public:
  /// Listens to the guard's hits for the node's life.
  explicit CheckDamagedByEnemy(NPCCharacterController& controller);
  ~CheckDamagedByEnemy() override;

  DesignPatterns::BehaviorTree::NodeState Evaluate() override;

 private:
  void HandleHit(float damage, engine::Vector3 velocity);

  engine::Ref<NPCCharacterController> m_Controller;
  engine::Vector3 m_HitDirection{0, 0, 0};  // the last hit's velocity, metres per second
  bool m_GettingHit = false;
};
