#pragma once
// The template's sample of direct joystick control: the drag steers a force-driven mover and sets the
// animator's blend parameter, with the ragdoll off.

#include <string>

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
}
namespace TarnwickGames {
class DragdollController;
class ForceBasedCharacterController;
}  // namespace TarnwickGames
class VirtualJoyStickSharedData;

namespace TarnwickGames::Template {

class JoystickCharacterControl : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

 protected:
  void OnCreate() override;
  void OnPhysicsStep() override;

 private:
  engine::Ref<VirtualJoyStickSharedData> input;
  engine::Ref<TarnwickGames::ForceBasedCharacterController> characterController;
  engine::Ref<TarnwickGames::DragdollController> dragdollController;
  engine::Ref<engine::Animator> animator;
  std::string movingBlendKey = "MovingBlendKey";
};

}  // namespace TarnwickGames::Template
