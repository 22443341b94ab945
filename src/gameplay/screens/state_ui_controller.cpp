/*
 * Switches the end panel by level state and links the screens after a level through their finish
 * events. In the template class SetState() picks a virtual method, and each of the four ends in
 * ShowGameOverPanel(). DVStateUIController overrides all four, so that only Prepare still has an
 * effect there. Its end panel is opened by the progress track's finish event instead, and every
 * later step waits for the event of the screen before it. The subscriptions from OnCreate() carry
 * this chain until OnDestroy() removes them.
 */
#include "gameplay/screens/state_ui_controller.h"

#include "engine/core/scene_object.h"
#include "gameplay/screens/boss_card_ui.h"
#include "gameplay/screens/game_over_ui.h"
#include "gameplay/screens/infinity_animation_controller.h"
#include "gameplay/screens/level_progress_ui.h"
#include "gameplay/screens/new_character_ui.h"
#include "ui/visibility/canvas_group_visibility.h"

namespace TarnwickGames::Template {

void StateUIController::Serialize(engine::Archive& archive) { archive.Field("gameOverUI", gameOverUI); }

Template::GameOverUI* StateUIController::GameOverUI() const { return gameOverUI.get(); }

void StateUIController::SetState(State state) {
  switch (state) {
    case State::Prepare:
      SetPrepareUI();
      break;
    case State::Playing:
      SetPlayingUI();
      break;
    case State::Pause:
      SetPauseUI();
      break;
    case State::GameEnded:
      SetGameOverUI();
      break;
  }
}

// Searches the components on the end panel's own object for the first live IUIVisibilityController
// and switches that one alone. With none found, nothing changes. gameOverUI must be set before
// this runs.
void StateUIController::ShowGameOverPanel(bool show) {
  for (engine::Component* component : gameOverUI->sceneObject().components()) {
    auto* panel = dynamic_cast<IUIVisibilityController*>(component);
    // A component already being destroyed is passed over, so a live controller further down the
    // list can still be found.
    if (!panel || component->IsDestroying()) continue;
    if (show) {
      panel->Show();
    } else {
      panel->Hide();
    }
    return;
  }
}

void StateUIController::SetGameOverUI() { ShowGameOverPanel(true); }
void StateUIController::SetPauseUI() { ShowGameOverPanel(false); }
void StateUIController::SetPlayingUI() { ShowGameOverPanel(false); }
void StateUIController::SetPrepareUI() { ShowGameOverPanel(false); }

}  // namespace TarnwickGames::Template

void DVStateUIController::Serialize(engine::Archive& archive) {
  StateUIController::Serialize(archive);
  archive.Field("m_InfinityAnimationController", m_InfinityAnimationController);
  archive.Field("m_LevelProgressUI", m_LevelProgressUI);
  archive.Field("m_BossCardUIManager", m_BossCardUIManager);
  archive.Field("m_NewCharacterUI", m_NewCharacterUI);
  archive.Field("m_SettingButton", m_SettingButton);
}

void DVStateUIController::OnCreate() {
  m_LevelProgressUI->OnUIFinishAction.Subscribe(this, &DVStateUIController::HandleLevelProgressUIFinish);
  // The reference cast requires gameOverUI to be a DVGameOverUI; any other type throws
  // std::bad_cast here at creation, before a level can reach the chain.
  dynamic_cast<DVGameOverUI&>(*gameOverUI)
      .OnUIFinishAction.Subscribe(this, &DVStateUIController::HandleGameOverUIFinish);
  m_BossCardUIManager->OnUIFinishAction.Subscribe(this, &DVStateUIController::HandleNewBossUIFinish);
  m_NewCharacterUI->OnUIFinishAction.Subscribe(this, &DVStateUIController::HandleOnNewCharacterUIFinish);
}

void DVStateUIController::OnDestroy() {
  // Panels can be gone before this controller at teardown, so each is tested first. The pointer
  // cast below gives null for a wrong type where the reference cast in OnCreate() would throw.
  if (m_LevelProgressUI)
    m_LevelProgressUI->OnUIFinishAction.Unsubscribe(this, &DVStateUIController::HandleLevelProgressUIFinish);
  if (auto* panel = dynamic_cast<DVGameOverUI*>(gameOverUI.get()))
    panel->OnUIFinishAction.Unsubscribe(this, &DVStateUIController::HandleGameOverUIFinish);
  if (m_BossCardUIManager)
    m_BossCardUIManager->OnUIFinishAction.Unsubscribe(this, &DVStateUIController::HandleNewBossUIFinish);
  if (m_NewCharacterUI)
    m_NewCharacterUI->OnUIFinishAction.Unsubscribe(this, &DVStateUIController::HandleOnNewCharacterUIFinish);
}

void DVStateUIController::SetPrepareUI() {
  m_InfinityAnimationController->Show();
  m_LevelProgressUI->CheckBossLevelAvailable();
  m_LevelProgressUI->Show();
  m_SettingButton->Show();
}

void DVStateUIController::HandleLevelProgressUIFinish() {
  dynamic_cast<DVGameOverUI&>(*gameOverUI).DisplayGameOverUI(true);
}

// The chain goes on only when m_BossCardUIManager raises OnUIFinishAction. If that event stayed
// away, the new character would not be shown and EndFlowAction would not be raised.
void DVStateUIController::HandleGameOverUIFinish() { m_BossCardUIManager->SetBossEliminated(); }

void DVStateUIController::HandleNewBossUIFinish() { m_NewCharacterUI->Show(); }

void DVStateUIController::HandleOnNewCharacterUIFinish() { EndFlowAction.Raise(); }
