/*
 * Feeds one drag reading per physics step to both movement and animation, so the blend value
 * follows the speed asked for.
 */
#include "gameplay/levels/joystick_character_control.h"

#include <glm/geometric.hpp>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "framework/physics/dragdoll_controller.h"
#include "framework/physics/force_based_character_controller.h"
#include "gameplay/input/virtual_joystick_shared_data.h"

namespace TarnwickGames::Template {

void JoystickCharacterControl::Serialize(engine::Archive& archive) {
  archive.Field("input", input);
  archive.Field("characterController", characterController);
  archive.Field("dragdollController", dragdollController);
  archive.Field("animator", animator);
  archive.Field("movingBlendKey", movingBlendKey);
}

// Starts in the controlled state: character controller and animator on, dragdoll off. No reference
// is checked here or in the physics step, so they must be assigned beforehand.
void JoystickCharacterControl::OnCreate() {
  characterController->setEnabled(true);
  dragdollController->setEnabled(false);
  animator->setEnabled(true);
}

void JoystickCharacterControl::OnPhysicsStep() {
  const engine::Vector3 drag = input->NormalizedDrag();
  // The screen's vertical axis becomes depth on the ground: a drag of (0.6, 0.8) gives the
  // direction (0.6, 0, 0.8) and a blend value of 1.
  characterController->SetMoveDirection(engine::Vector3(drag.x, 0, drag.y));
  animator->SetFloat(movingBlendKey, glm::length(drag));
}

}  // namespace TarnwickGames::Template
