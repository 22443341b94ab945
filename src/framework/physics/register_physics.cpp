/*
 * Hands the physics classes to TypeRegistry, pairing each with the exact string that identifies it
 * there. RegisterFramework calls it after naming the module; it keeps no state of its own.
 */
#include "framework/physics/register_physics.h"

#include "engine/core/inspector_event.h"
#include "engine/core/type_registry.h"
#include "framework/physics/contact_relays.h"
#include "framework/physics/dragdoll_controller.h"
#include "framework/physics/force_based_character_controller.h"

namespace framework {

void RegisterPhysicsTypes() {
  using namespace engine;
  TypeRegistry::Component<OnTriggerCallback>("OnTriggerCallback");
  TypeRegistry::Component<OnCollisionCallback>("OnCollisionCallback");
  TypeRegistry::Component<TriggerEvent>("TriggerEvent");
  TypeRegistry::Component<ColliderEvent>("ColliderEvent");
  TypeRegistry::Value<TarnwickGames::HumanBone>("TarnwickGames.HumanBone");
  TypeRegistry::Component<TarnwickGames::DragdollController>("TarnwickGames.DragdollController");
  TypeRegistry::Component<TarnwickGames::ForceBasedCharacterController>(
      "TarnwickGames.ForceBasedCharacterController");
  // Link is a nested class, so its name joins owner and class with a plus sign where C++ writes a
  // double colon.
  TypeRegistry::Component<TarnwickGames::ForceBasedCharacterController::Link>(
      "TarnwickGames.ForceBasedCharacterController+Link");
}

}  // namespace framework
