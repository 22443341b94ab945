/*
 * Makes the guard types known to the engine under fixed names, adds the route check to the content
 * rules, and ends with the security cameras, so that one call sets up both.
 */
#include "gameplay/guards/register_guards.h"

#include "engine/content/content.h"
#include "engine/core/type_registry.h"
#include "gameplay/cameras/register_security_cameras.h"
#include "gameplay/guards/guard_route_check.h"
#include "gameplay/guards/npc_behavior_tree.h"
#include "gameplay/guards/npc_character_controller.h"
#include "gameplay/guards/patrol_behavior.h"

namespace gameplay {

void RegisterGuardTypes() {
  using engine::TypeRegistry;
  // The names are literals, so renaming a C++ type leaves its registered name unchanged.
  TypeRegistry::Enum<MarkerType>("MarkerType");
  TypeRegistry::Enum<NPCMovementType>("NPCMovementType");
  TypeRegistry::Value<PatrolBehavior>("PatrolBehavior");
  TypeRegistry::Component<NPCCharacterController>("NPCCharacterController");
  TypeRegistry::Component<NPCBehaviorTree>("NPCBehaviorTree");
  engine::Content::AddRule("guard routes", CheckGuardRoutes);
  RegisterSecurityCameraTypes();
}

}  // namespace gameplay
