/*
 * Passes the stick's normalised drag to the character as its move direction once per physics step,
 * and does nothing in a step where either reference is empty.
 */
#include "gameplay/input/dv_joystick_character_control.h"

#include "gameplay/characters/dv_character_controller.h"
#include "gameplay/input/virtual_joystick_shared_data.h"

void DVJoystickCharacterControl::Serialize(engine::Archive& archive) {
  archive.Field("input", input);
  archive.Field("controller", controller);
}

void DVJoystickCharacterControl::OnPhysicsStep() {
  VirtualJoyStickSharedData* shared = input.get();
  DVCharacterController* character = controller.get();
  if (shared && character) character->SetMoveDirection(shared->NormalizedDrag());
}
