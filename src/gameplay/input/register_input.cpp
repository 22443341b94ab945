/*
 * Binds the input classes to names in the engine's type registry, each name spelled exactly as its
 * class; the shared settings go in as an asset, the three others as components.
 */
#include "gameplay/input/register_input.h"

#include "engine/core/type_registry.h"
#include "gameplay/input/dv_joystick_character_control.h"
#include "gameplay/input/virtual_joystick.h"
#include "gameplay/input/virtual_joystick_shared_data.h"
#include "gameplay/input/virtual_joystick_visual.h"

namespace gameplay {

void RegisterInputTypes() {
  using namespace engine;
  TypeRegistry::Asset<VirtualJoyStickSharedData>("VirtualJoyStickSharedData");
  TypeRegistry::Component<VirtualJoyStick>("VirtualJoyStick");
  TypeRegistry::Component<VirtualJoyStickVisual>("VirtualJoyStickVisual");
  TypeRegistry::Component<DVJoystickCharacterControl>("DVJoystickCharacterControl");
}

}  // namespace gameplay
