#pragma once
// Keeps an interface element inside the screen while it follows its parent: after every frame's
// updates it goes back to its authored local position and then clamps its world position to the chosen
// screen edges. Meant for screen-space canvases, whose world units are screen pixels.

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

class ScreenClampedUI : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override {
    archive.Field("clampTop", clampTop);
    archive.Field("clampBottom", clampBottom);
    archive.Field("clampLeft", clampLeft);
    archive.Field("clampRight", clampRight);
  }

  bool clampTop = false;
  bool clampBottom = false;
  bool clampLeft = false;
  bool clampRight = false;

 protected:
  void OnCreate() override;
  void OnLateFrame() override;

 private:
  engine::Vector3 localPos{0, 0, 0};  // captured when created
};
