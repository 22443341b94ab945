/*
 * Enters the character types in the type registry under text names, each as an enum, component,
 * value or asset. Code that finds a type by name depends on the exact spelling, so a name changed
 * here must change there too.
 */
#include "gameplay/characters/register_characters.h"

#include "engine/core/type_registry.h"
#include "gameplay/characters/animation_event_trigger.h"
#include "gameplay/characters/character_movement_controller.h"
#include "gameplay/characters/character_skin.h"
#include "gameplay/characters/character_skin_so.h"
#include "gameplay/characters/circle_line_renderer.h"
#include "gameplay/characters/dv_character_controller.h"

namespace gameplay {

void RegisterCharacterTypes() {
  using namespace engine;
  TypeRegistry::Enum<CharacterSkinEventCode>("CharacterSkinEventCode");
  TypeRegistry::Component<DVCharacterController>("DVCharacterController");
  TypeRegistry::Component<CharacterSkin>("CharacterSkin");
  TypeRegistry::Component<CharacterMovementController>("CharacterMovementController");
  // A nested type carries its outer type's name before a plus sign, which keeps the short name
  // Link from standing alone in the registry.
  TypeRegistry::Component<CharacterMovementController::Link>("CharacterMovementController+Link");
  // The returned type info is kept because the next call attaches a method to it, making
  // TriggerAnimationEvent known by name as well.
  TypeInfo& trigger = TypeRegistry::Component<AnimationEventTrigger>("AnimationEventTrigger");
  TypeRegistry::Method(trigger, "TriggerAnimationEvent", &AnimationEventTrigger::TriggerAnimationEvent);
  TypeRegistry::Component<AnimationEventListener>("AnimationEventListener");
  TypeRegistry::Value<AnimationEventListener::EventTuple>("AnimationEventListener+EventTuple");
  TypeRegistry::Component<CircleLineRenderer>("CircleLineRenderer");
  TypeRegistry::Asset<CharacterSkinSO>("CharacterSkinSO");
  TypeRegistry::Asset<CharacterSkinLoadoutSO>("CharacterSkinLoadoutSO");
}

}  // namespace gameplay
