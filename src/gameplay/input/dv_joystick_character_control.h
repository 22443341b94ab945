#pragma once
// Hands the joystick's normalized drag to a character as its move direction every physics step.

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

class DVCharacterController;
class VirtualJoyStickSharedData;

class DVJoystickCharacterControl : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

 protected:
  void OnPhysicsStep() override;

 private:
  engine::Ref<VirtualJoyStickSharedData> input;
  engine::Ref<DVCharacterController> controller;
};
