#pragma once
// One entry of a guard's patrol route: a point to pass through (walking or running) or to stand at and
// look in a given direction (Idle), and the pause after it.

#include "engine/core/archive.h"
#include "engine/core/ref.h"
#include "gameplay/guards/npc_character_controller.h"

namespace engine {
class Transform;
}

class PatrolBehavior {
 public:
  void Serialize(engine::Archive& archive);

  /// Which fields an editor shows: the movement's for Walk and Run, the look's for Idle.
  bool MovementVisibility() const;
  bool IdleVisibility() const;

  NPCMovementType patrolMovementType = NPCMovementType::Walk;
  /// For Idle its forward and up axes give the look direction.
  engine::Ref<engine::Transform> patrolPoint;
  float waitAfterCompletion = 0;  // seconds
  float lookToAngle = 330;        // degrees about the point's up axis, from its forward
  float lookRotateSpeed = 3;      // degrees per second
};
