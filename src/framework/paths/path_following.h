#pragma once
// Two state behaviours that walk an actor over the navigation mesh: FollowPath from point to point of a
// poly path, GoToTargetPosition to a target transform. Each frame they hand the actor a move vector:
// towards the next corner of a path on the mesh (or straight at the goal when the actor is off the
// mesh), of full length beyond one metre from that corner and shorter inside it. The actor is known
// only through a two-operation interface; its owner calls Init once, then runs the behaviour in a state.

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "framework/paths/poly_path.h"
#include "framework/statemachines/state_machine_behaviour.h"

namespace path_following_detail {

/// The actor a behaviour steers: held with its object's handle when it is an engine object, so that a
/// destroyed actor reads as none.
template <typename Actor>
class ActorLink {
 public:
  void Set(Actor* actor) {
    m_Actor = actor;
    const auto* object = dynamic_cast<const engine::Object*>(actor);
    m_Handle = object ? object->handle() : engine::ObjectHandle{};
  }
  Actor* get() const {
    if (m_Handle && !engine::Object::IsAlive(m_Handle)) return nullptr;
    return m_Actor;
  }

 private:
  Actor* m_Actor = nullptr;
  engine::ObjectHandle m_Handle;
};

}  // namespace path_following_detail

namespace TarnwickGames::StateMachine {

class FollowPath : public Behaviour {
 public:
  class IMovingActor {
   public:
    virtual void SetMoveDirection(engine::Vector3 moveVector) = 0;
    virtual engine::Vector3 GetPosition() = 0;

   protected:
    ~IMovingActor() = default;
  };

  void Serialize(engine::Archive& archive);

  /// Once, before the behaviour is first enabled.
  void Init(IMovingActor* movingActor);

  /// Picks the first target point.
  void Enable() override;
  /// Stops the actor.
  void Disable() override;
  /// One steering step; moves on to the next point once the current one is reached.
  void Update() override;

  /// Within `targetReachThreshold` of the current point, both projected onto the ground.
  bool ReachCurrentTarget();

  const engine::Vector3& TargetPosition() const { return targetPosition; }
  PolyPath* MovingPath() const { return movingPath.get(); }
  engine::NavMeshAgent* NavMeshAgent() const { return navMeshAgent.get(); }
  /// The last update's path ended at the target (or the actor was off the mesh).
  bool FoundPath() const { return foundPath; }
  /// The last update's steering point was more than 0.1 m away.
  bool CanRun() const { return canRun; }

  engine::Ref<PolyPath> movingPath;
  float targetReachThreshold = 0.4f;  // metres
  engine::Ref<engine::NavMeshAgent> navMeshAgent;
  bool loop = false;

 private:
  /// The point nearest to the actor, or the one after it when that one is already reached.
  void UpdateTargetPosition();

  path_following_detail::ActorLink<IMovingActor> movingActor;
  engine::Vector3 targetPosition{0, 0, 0};
  engine::NavMeshPath navMeshPath;
  bool foundPath = true;
  bool canRun = true;
};

}  // namespace TarnwickGames::StateMachine

class GoToTargetPosition : public TarnwickGames::StateMachine::Behaviour {
 public:
  class IMoveActor {
   public:
    virtual void SetMoveDirection(engine::Vector3 moveVector) = 0;
    virtual engine::Vector3 GetPosition() = 0;

   protected:
    ~IMoveActor() = default;
  };

  void Serialize(engine::Archive& archive);

  /// Once, before the behaviour is first enabled.
  void Init(IMoveActor* actor);

  void Enable() override;
  /// Stops the actor.
  void Disable() override;
  void Update() override;

  /// Whether a path on the mesh leads all the way to the target (true off the mesh, false while the
  /// agent is switched off).
  bool IsClearPathFound();
  /// Where a path on the mesh towards the target ends; the actor's position when there is none.
  engine::Vector3 GetNavMeshEndPoint();

  /// The target transform's position projected onto the ground.
  engine::Vector3 TargetPosition() { return GetTargetPosition(); }
  engine::NavMeshAgent* NavMeshAgent() const { return navMeshAgent.get(); }

  // What the last update found.
  bool ReachTargetPosition() const { return m_ReachTargetPosition; }
  bool CanRun() const { return m_CanRun; }
  bool PathFound() const { return m_PathFound; }

  engine::Ref<engine::Transform> targetPosition;
  engine::Ref<engine::NavMeshAgent> navMeshAgent;
  float reachThreshold = 0.4f;  // metres

 private:
  engine::Vector3 GetTargetPosition() const;
  /// Warps the agent to the actor and plans a path to the target; false when either step fails.
  bool PlanFromActor(IMoveActor& actor);

  path_following_detail::ActorLink<IMoveActor> actor;
  engine::NavMeshPath navMeshPath;
  bool m_ReachTargetPosition = false;
  bool m_CanRun = false;
  bool m_PathFound = false;
};
