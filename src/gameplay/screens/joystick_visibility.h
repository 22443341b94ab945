#pragma once
// The joystick's visibility through a level, and its drawing. The joystick reads input from Prepare on
// (so that the first drag can start play) but is drawn only from one frame after play begins; any state
// but Playing switches it off. Resuming a paused level brings it back.

#include <vector>

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
}  // namespace engine
namespace TarnwickGames {
class CanvasGroupVisibility;
class StateGameController;
}  // namespace TarnwickGames
class DVVirtualJoystickVisual;
class VirtualJoyStick;
class VirtualJoyStickSharedData;

class JoystickVisibility : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void HandleStateChanged();
  void HandlePlayButtonClicked();
  void SetInput(bool enabled);
  void SetDrawn(bool drawn);
  engine::Routine ShowNextFrame();

  engine::Ref<TarnwickGames::StateGameController> m_StateGameController;
  engine::Ref<VirtualJoyStick> m_VirtualJoyStick;
  engine::Ref<DVVirtualJoystickVisual> m_VirtualJoyStickVisual;
  engine::Ref<TarnwickGames::CanvasGroupVisibility> m_CanvasGroupVisibility;
  bool m_Paused = false;  // the last state change was to Pause
};

/// Draws the joystick's base at the press point and its knob at the clamped pointer while dragging.
class DVVirtualJoystickVisual : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  engine::Ref<VirtualJoyStickSharedData> data;
  engine::Ref<engine::Image> mouseDownImage;  // the base
  engine::Ref<engine::Image> mouseCurrImage;  // the knob
  engine::Ref<engine::Canvas> parentCanvas;
  engine::Ref<engine::RectTransform> mouseDownRectTransform, mouseCurrRectTransform;
  std::vector<engine::Ref<engine::Image>> mouseDownImageChilds;
};
