/*
 * Forwards the loop's state changes to the screens and the end screens' actions back to the loop.
 * The subscriptions are made in OnCreate and the first level is requested in OnStart, so the
 * listeners are in place before that request changes any state. Both references are used there
 * without a check and must be set by then.
 */
#include "gameplay/levels/state_based_game_loop_manager.h"

#include "gameplay/levels/level_controller.h"
#include "gameplay/levels/state_game_controller.h"
#include "gameplay/screens/game_over_ui.h"
#include "gameplay/screens/state_ui_controller.h"

namespace TarnwickGames::Template {

void StateBasedGameLoopManager::Serialize(engine::Archive& archive) {
  archive.Field("gameController", gameController);
  archive.Field("stateUI", stateUI);
}

void StateBasedGameLoopManager::Validate() {
  if (!gameController) gameController = GetComponent<TarnwickGames::StateGameController>();
}

void StateBasedGameLoopManager::OnCreate() {
  gameController->StateChanged.Subscribe(this, &StateBasedGameLoopManager::ShowState);
  gameController->StateChanged.Subscribe(this, &StateBasedGameLoopManager::SetButtonGroup);
  stateUI->GameOverUI()->Replay.Subscribe(this, &StateBasedGameLoopManager::ReplayLevel);
  stateUI->GameOverUI()->Next.Subscribe(this, &StateBasedGameLoopManager::StartNextLevel);
}

void StateBasedGameLoopManager::OnStart() { gameController->StartNextLevel(); }

void StateBasedGameLoopManager::ShowState() { stateUI->SetState(gameController->CurrentState()); }

// The two flags exclude each other: a lost level gives (true, false), a won one (false, true), and
// no session yet gives (false, false).
void StateBasedGameLoopManager::SetButtonGroup() {
  GameSession* session = gameController->CurrentSession();
  const bool won = session && session->LevelController() && session->LevelController()->IsVictory();
  stateUI->GameOverUI()->SetButtonGroup(session && !won, won);
}

// Needs a current session, so it must not be called before a level has loaded.
void StateBasedGameLoopManager::ReplayLevel() {
  gameController->StartLevel(gameController->CurrentSession()->LevelAsset());
}

void StateBasedGameLoopManager::StartNextLevel() { gameController->StartNextLevel(); }

}  // namespace TarnwickGames::Template

// Replaces the base wiring instead of extending it: SetButtonGroup is not subscribed, nor is Next.
// The reference cast throws when stateUI holds another controller type.
void DVStateBasedGameLoopManager::OnCreate() {
  gameController->StateChanged.Subscribe(this, [this] { ShowState(); });
  stateUI->GameOverUI()->Replay.Subscribe(this, [this] { ReplayLevel(); });
  // The game's end panel credits the reward first; the whole chain of screens ends in EndFlowAction.
  dynamic_cast<DVStateUIController&>(*stateUI).EndFlowAction.Subscribe(this, [this] { StartNextLevel(); });
}

void DVStateBasedGameLoopManager::OnStart() { StateBasedGameLoopManager::OnStart(); }
