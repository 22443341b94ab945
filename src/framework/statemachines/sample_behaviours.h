#pragma once
// Sample behaviours of the component state machine for a simple walking character that moves through
// the force-driven controller and tells its animator how fast it goes: stand still, patrol a closed
// route, chase the first tagged collider seen on entry. Both walkers follow a path on the navigation
// mesh, or head straight for their goal while their agent is off the mesh.

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh.h"
#include "framework/statemachines/component_state_machine.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine
class PolyPath;
class TriggerEvent;
namespace TarnwickGames {
class ForceBasedCharacterController;
}

namespace TarnwickGames::StateMachineBehaviour {

class Idle : public StateBehaviour {
 public:
  void Serialize(engine::Archive& archive) override;
  void UpdateBehaviour() override;

  engine::Ref<ForceBasedCharacterController> characterController;
  engine::Ref<engine::Animator> animator;
  std::string MovingBlendKey = "MovingBlendKey";
};

class Patrol : public StateBehaviour {
 public:
  void Serialize(engine::Archive& archive) override;
  void UpdateBehaviour() override;

  engine::Ref<PolyPath> patrolRoute;
  float reachCheckPointThreshold = 1;  // metres
  engine::Ref<engine::NavMeshAgent> navMeshAgent;
  engine::Ref<ForceBasedCharacterController> characterController;
  engine::Ref<engine::Animator> animator;
  std::string MovingBlendKey = "MovingBlendKey";
  float PatrolSpeed = 0.2f;  // length of the move vector

  engine::Vector3 TargetPosition{0, 0, 0};  // world space, run time only
  bool reachTarget() const { return m_ReachTarget; }

 protected:
  void OnCreate() override;

 private:
  void UpdateTargetPoint();
  /// The index of the point nearest to the object, the first on a tie; -1 for none.
  int ClosestPointIndex(const std::vector<engine::Vector3>& points) const;

  bool m_ReachTarget = false;
  engine::NavMeshPath navMeshPath;
};

class Chasing : public StateBehaviour {
 public:
  void Serialize(engine::Archive& archive) override;
  void UpdateBehaviour() override;
  /// Picks the target, once: the first collider inside the vision relay whose tag is `enemyTag`.
  void OnBehaviourEnable() override;

  engine::Ref<::TriggerEvent> visionTrigger;
  std::string enemyTag;
  engine::Ref<engine::NavMeshAgent> navMeshAgent;
  engine::Ref<ForceBasedCharacterController> characterController;
  engine::Ref<engine::Animator> animator;
  std::string MovingBlendKey = "MovingBlendKey";
  float ChasingSpeed = 1;  // length of the move vector

  engine::Transform* target() const { return m_Target.get(); }

 private:
  engine::NavMeshPath navMeshPath;
  engine::Ref<engine::Transform> m_Target;
};

}  // namespace TarnwickGames::StateMachineBehaviour
