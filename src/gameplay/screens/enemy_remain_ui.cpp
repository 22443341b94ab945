/*
 * Keeps a label equal to the loaded level's count of remaining enemies. HandleStateChanged binds
 * to the level when the state becomes Playing and lets go of it in other states; while bound, each
 * defeat re-reads the count. Visibility is driven apart from the binding: the play button or a
 * resume shows the counter, and leaving Playing hides it.
 */
#include "gameplay/screens/enemy_remain_ui.h"

#include <string>

#include "engine/canvas/text.h"
#include "framework/events/game_event_handler.h"
#include "gameplay/levels/custom_level_controller.h"
#include "gameplay/levels/state_game_controller.h"
#include "gameplay/screens/screen_helpers.h"
#include "ui/visibility/canvas_group_visibility.h"

using Kestrune::Events::GameEventHandler;
using State = TarnwickGames::StateGameController::State;

void EnemyRemainUI::Serialize(engine::Archive& archive) {
  archive.Field("m_EnemiesRemainText", m_EnemiesRemainText);
  archive.Field("m_StateGameController", m_StateGameController);
  archive.Field("m_CanvasGroupVisibility", m_CanvasGroupVisibility);
}

void EnemyRemainUI::OnCreate() {
  m_StateGameController->StateChanged.Subscribe(this, &EnemyRemainUI::HandleStateChanged);
  GameEventHandler::AddActionEvent(GameplayEventCode::OnPlayButtonClicked, this,
                                   &EnemyRemainUI::HandlePlayButtonClicked);
}

void EnemyRemainUI::OnDestroy() {
  if (m_StateGameController)
    m_StateGameController->StateChanged.Unsubscribe(this, &EnemyRemainUI::HandleStateChanged);
  GameEventHandler::RemoveActionEvent(GameplayEventCode::OnPlayButtonClicked, this,
                                      &EnemyRemainUI::HandlePlayButtonClicked);
  Unbind();
}

void EnemyRemainUI::SetRemainText(int remainValue) {
  m_EnemiesRemainText->setText(std::to_string(remainValue));
}

void EnemyRemainUI::HandlePlayButtonClicked() { m_CanvasGroupVisibility->Show(); }

// Can be called with nothing bound. The unsubscribe has to precede the reset, which drops the
// reference it needs.
void EnemyRemainUI::Unbind() {
  if (m_CustomLevelController)
    m_CustomLevelController->OnAnyEnemyDefeated.Unsubscribe(this, &EnemyRemainUI::UpdateRemainEnemy);
  m_CustomLevelController.reset();
}

void EnemyRemainUI::HandleStateChanged() {
  if (m_StateGameController->CurrentState() != State::Playing) {
    m_Paused = m_StateGameController->CurrentState() == State::Pause;
    Unbind();
    m_CanvasGroupVisibility->Hide();
    return;
  }
  if (CustomLevelController* level = screens::FindLoadedLevel()) {
    // Drops an earlier binding first, so two Playing changes in a row do not subscribe twice.
    Unbind();
    m_CustomLevelController = level;
    level->OnAnyEnemyDefeated.Subscribe(this, &EnemyRemainUI::UpdateRemainEnemy);
    // Fills in the starting count, since the event brings nothing until an enemy falls.
    UpdateRemainEnemy();
  }
  // Resuming a paused level brings the counter back; after a load it waits for play to begin.
  if (m_Paused) m_CanvasGroupVisibility->Show();
  m_Paused = false;
}

// Dereferences the level without a test, so it may run only while one is bound.
void EnemyRemainUI::UpdateRemainEnemy() { SetRemainText(m_CustomLevelController->RemainEnemyCount()); }
