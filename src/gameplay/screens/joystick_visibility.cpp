/*
 * Switches reading input and drawing separately, driven by two signals: the state controller's
 * StateChanged and the OnPlayButtonClicked event. In Playing, drawing comes from the play event,
 * or from the state handler after a pause; in other states the state handler turns it off.
 * DVVirtualJoystickVisual then places the base and knob images from the shared drag data on its
 * frames. Subscriptions made in OnCreate are undone in OnDestroy.
 */
#include "gameplay/screens/joystick_visibility.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/scene_object.h"
#include "framework/events/game_event_handler.h"
#include "gameplay/input/virtual_joystick.h"
#include "gameplay/input/virtual_joystick_shared_data.h"
#include "gameplay/levels/custom_level_controller.h"
#include "gameplay/levels/state_game_controller.h"
#include "ui/visibility/canvas_group_visibility.h"

using Kestrune::Events::GameEventHandler;
using State = TarnwickGames::StateGameController::State;

void JoystickVisibility::Serialize(engine::Archive& archive) {
  archive.Field("m_VirtualJoyStick", m_VirtualJoyStick);
  archive.Field("m_VirtualJoyStickVisual", m_VirtualJoyStickVisual);
  archive.Field("m_CanvasGroupVisibility", m_CanvasGroupVisibility);
}

void JoystickVisibility::OnCreate() {
  m_StateGameController = engine::SceneObject::FindObjectOfType<TarnwickGames::StateGameController>();
  if (m_StateGameController)
    m_StateGameController->StateChanged.Subscribe(this, &JoystickVisibility::HandleStateChanged);
  GameEventHandler::AddActionEvent(GameplayEventCode::OnPlayButtonClicked, this,
                                   &JoystickVisibility::HandlePlayButtonClicked);
}

void JoystickVisibility::OnDestroy() {
  if (m_StateGameController)
    m_StateGameController->StateChanged.Unsubscribe(this, &JoystickVisibility::HandleStateChanged);
  GameEventHandler::RemoveActionEvent(GameplayEventCode::OnPlayButtonClicked, this,
                                      &JoystickVisibility::HandlePlayButtonClicked);
}

void JoystickVisibility::SetInput(bool enabled) { m_VirtualJoyStick->setEnabled(enabled); }

void JoystickVisibility::SetDrawn(bool drawn) {
  m_VirtualJoyStickVisual->setEnabled(drawn);
  if (drawn) {
    m_CanvasGroupVisibility->ShowImmediately();
  } else {
    m_CanvasGroupVisibility->HideImmediately();
  }
}

// For the run Prepare, Playing, Pause, Playing: Prepare leaves input on and drawing off, the first
// Playing changes neither, Pause turns both off and sets m_Paused, and the second Playing turns
// both on and clears it.
void JoystickVisibility::HandleStateChanged() {
  const State state = m_StateGameController->CurrentState();
  if (state == State::Playing) {
    // Resuming a paused level brings the joystick back; the change to Playing after a load does not.
    if (m_Paused) {
      SetInput(true);
      SetDrawn(true);
    }
    m_Paused = false;
    return;
  }
  // A state other than Pause clears the flag, so going from Pause to Prepare and then to Playing
  // does not count as a resume.
  m_Paused = state == State::Pause;
  SetInput(false);
  SetDrawn(false);
  // The first drag, outside the interface, starts play: the joystick reads it but is not drawn yet.
  if (state == State::Prepare) SetInput(true);
}

void JoystickVisibility::HandlePlayButtonClicked() { StartRoutine(ShowNextFrame()); }

engine::Routine JoystickVisibility::ShowNextFrame() {
  // Input needs no call here, since Prepare has already turned it on; only the drawing waits for
  // the next frame.
  YIELD(nullptr);
  SetDrawn(true);
}

// --- drawing ---

void DVVirtualJoystickVisual::Serialize(engine::Archive& archive) {
  archive.Field("data", data);
  archive.Field("mouseDownImage", mouseDownImage);
  archive.Field("mouseCurrImage", mouseCurrImage);
}

void DVVirtualJoystickVisual::OnCreate() {
  parentCanvas = GetComponentInParent<engine::Canvas>(true);
  // Both images must sit on a RectTransform: the anchor loop below uses the cast results directly.
  mouseDownRectTransform = dynamic_cast<engine::RectTransform*>(&mouseDownImage->transform());
  mouseCurrRectTransform = dynamic_cast<engine::RectTransform*>(&mouseCurrImage->transform());
  mouseDownImageChilds.clear();
  for (engine::Image* image : mouseDownImage->sceneObject().GetComponentsInChildren<engine::Image>(true))
    mouseDownImageChilds.emplace_back(image);
  // Anchored positions are then positions on the canvas, from its lower left corner.
  for (engine::RectTransform* rect : {mouseDownRectTransform.get(), mouseCurrRectTransform.get()}) {
    rect->setAnchorMin(engine::Vector2(0, 0));
    rect->setAnchorMax(engine::Vector2(0, 0));
  }
}

void DVVirtualJoystickVisual::OnFrame() {
  const bool dragging = data->Dragging();
  // The images are switched before the early return, so the frame that finds the drag ended also
  // hides them.
  mouseDownImage->setEnabled(dragging);
  for (const engine::Ref<engine::Image>& image : mouseDownImageChilds) {
    if (image) image->setEnabled(dragging);
  }
  mouseCurrImage->setEnabled(dragging);
  if (!dragging) return;
  // Dividing by the scale factor gives canvas units: a press at (540, 300) on a canvas scaled by
  // 1.5 anchors the base at (360, 200). Without a parent canvas the positions are used as they
  // are.
  const float scale = parentCanvas ? parentCanvas->scaleFactor() : 1.0f;
  const engine::Vector3 down = data->MouseDown();
  const engine::Vector3 knob = data->ClampedCurrentMouse();
  mouseDownRectTransform->setAnchoredPosition(engine::Vector2(down.x, down.y) / scale);
  mouseCurrRectTransform->setAnchoredPosition(engine::Vector2(knob.x, knob.y) / scale);
}
