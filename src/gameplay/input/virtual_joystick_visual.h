#pragma once
// Draws the joystick's base at the press point and its knob at the clamped pointer while a drag is under
// way.

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
}  // namespace engine
class VirtualJoyStickSharedData;

class VirtualJoyStickVisual : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  engine::Ref<VirtualJoyStickSharedData> data;
  engine::Ref<engine::Image> mouseDownImage, mouseCurrImage;
  engine::Ref<engine::Canvas> parentCanvas;
  engine::Ref<engine::RectTransform> mouseDownRectTransform, mouseCurrRectTransform;
};
