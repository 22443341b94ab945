/*
 * Turns the first drag in Prepare into the event that begins play. A change to Prepare shows the
 * screen and starts a routine, which shows the hint, waits for a drag away from the interface,
 * invokes OnPlayButtonClicked and hides the hint. The settings button listens to that same event
 * and hides its own canvas group.
 */
#include "gameplay/screens/main_screen_ui.h"

#include "framework/events/game_event_handler.h"
#include "framework/helpers/extension_methods.h"
#include "gameplay/input/virtual_joystick_shared_data.h"
#include "gameplay/levels/custom_level_controller.h"
#include "gameplay/levels/state_game_controller.h"
#include "gameplay/screens/infinity_animation_controller.h"
#include "ui/visibility/canvas_group_visibility.h"

using Kestrune::Events::GameEventHandler;
using Kestrune::Events::ObjectArray;
using State = TarnwickGames::StateGameController::State;

void MainScreenUI::Serialize(engine::Archive& archive) {
  archive.Field("joyStickSharedData", joyStickSharedData);
  archive.Field("m_StateGameController", m_StateGameController);
  archive.Field("m_CanvasGroupVisibility", m_CanvasGroupVisibility);
}

void MainScreenUI::OnCreate() {
  m_StateGameController->StateChanged.Subscribe(this, &MainScreenUI::HandleStateChanged);
}

void MainScreenUI::OnDestroy() {
  if (m_StateGameController)
    m_StateGameController->StateChanged.Unsubscribe(this, &MainScreenUI::HandleStateChanged);
}

void MainScreenUI::HandleStateChanged() {
  if (m_StateGameController->CurrentState() != State::Prepare) return;
  m_CanvasGroupVisibility->ShowImmediately();
  // Entering Prepare again while a routine still waits would otherwise leave two of them waiting,
  // and one drag would announce play twice.
  StopRoutine(m_Waiting);
  m_Waiting = StartRoutine(WaitForFirstDrag());
}

engine::Routine MainScreenUI::WaitForFirstDrag() {
  YIELD(nullptr);
  if (InfinityAnimationController* hint = InfinityAnimationController::Instance()) hint->Show();
  // A drag that starts on the interface (the settings button) does not start play.
  engine::Ref<VirtualJoyStickSharedData> joystick = joyStickSharedData;
  // The condition captures its own Ref to the shared data, so testing it does not go through this
  // component.
  YIELD(engine::WaitUntil(
      [joystick] { return joystick->Dragging() && !ExtensionMethods::IsPointerOverUIObject(); }));
  GameEventHandler::Invoke(GameplayEventCode::OnPlayButtonClicked, ObjectArray{});
  // The hint is looked up again, because the wait can be long and the instance found before it may
  // be gone.
  if (InfinityAnimationController* hint = InfinityAnimationController::Instance()) hint->Hide();
}

void SettingButtonUI::Serialize(engine::Archive& archive) {
  archive.Field("m_StateGameController", m_StateGameController);
  archive.Field("m_CanvasGroupVisibility", m_CanvasGroupVisibility);
}

void SettingButtonUI::OnCreate() {
  GameEventHandler::AddActionEvent(GameplayEventCode::OnPlayButtonClicked, this,
                                   &SettingButtonUI::HandlePlayButtonClicked);
}

void SettingButtonUI::OnDestroy() {
  GameEventHandler::RemoveActionEvent(GameplayEventCode::OnPlayButtonClicked, this,
                                      &SettingButtonUI::HandlePlayButtonClicked);
}

void SettingButtonUI::HandlePlayButtonClicked() { m_CanvasGroupVisibility->Hide(); }
