/*
 * Runs a level as two chained routines. Loading runs on a separate child runner, which unloads the
 * old level, loads the new one and then starts GameLoopCR on this component. That routine
 * publishes the session, waits for the level's end and records a victory. The current session and
 * the current state are shared by both, and listeners read them whenever StateChanged is raised,
 * so each must be stored before the announcement.
 */
#include "gameplay/levels/state_game_controller.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "framework/core/coroutine_runner.h"
#include "framework/data/pref_variables.h"
#include "gameplay/levels/level_asset.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/levels/level_storage.h"

namespace TarnwickGames {

GameSession::GameSession(TarnwickGames::LevelAsset* asset, TarnwickGames::LevelController* controller)
    : levelController(controller), levelAsset(asset) {}

TarnwickGames::LevelController* GameSession::LevelController() const { return levelController.get(); }
TarnwickGames::LevelAsset* GameSession::LevelAsset() const { return levelAsset.get(); }

void StateGameController::Serialize(engine::Archive& archive) { archive.Field("levelStorage", levelStorage); }

TarnwickGames::LevelStorage* StateGameController::LevelStorage() const { return levelStorage.get(); }
void StateGameController::SetLevelStorage(TarnwickGames::LevelStorage* storage) { levelStorage = storage; }

void StateGameController::OnCreate() {
  CoroutineRunner& runner = CoroutineRunner::CreateCoroutineRunner(false);
  runner.transform().SetParent(&transform());
  levelLoadingRunner = &runner;
}

// Stores before raising, since listeners read the state back from the loop. The loop begins in
// GameEnded, so setting GameEnded before anything has been played raises nothing.
void StateGameController::SetCurrentState(State state) {
  if (state == currentState) return;
  currentState = state;
  StateChanged.Raise();
}

// The runner holds the loading routine only, not the play that follows. Ignore therefore drops a
// second request during loading, while a replay asked for after the level is accepted.
void StateGameController::RunOnLoader(engine::Routine routine) {
  levelLoadingRunner->StartManagedCoroutine(std::move(routine), CoroutineRunner::InteruptBehaviour::Ignore);
}

void StateGameController::StartLevel(TarnwickGames::LevelAsset* level) {
  if (!level) return;  // an empty level list has already warned
  RunOnLoader(StartGameLoop(engine::Ref<TarnwickGames::LevelAsset>(level)));
}

// The achieved level defaults to -1, so a new player asks for index 0. After the last level the
// index lies past the end of the list, which is why LoopBack is passed.
void StateGameController::StartNextLevel() {
  if (!levelStorage) {
    engine::Log::Warning("LevelStorage is null", this);
    return;
  }
  StartLevel(levelStorage->GetLevel(playerAchievedLevel.Value() + 1,
                                    TarnwickGames::LevelStorage::EndOfLevelBehaviour::LoopBack));
}

void StateGameController::Prepare() {
  if (currentState == State::GameEnded) SetCurrentState(State::Prepare);
}

// Playing is entered only after PlaySession has stored a session, so the state check also guards
// the session access. The controller is paused first, and listeners hear of it afterwards.
void StateGameController::Pause() {
  if (currentState != State::Playing) return;
  currentSession->LevelController()->PauseLevel();
  SetCurrentState(State::Pause);
}

void StateGameController::Resume() {
  if (currentState != State::Pause) return;
  currentSession->LevelController()->ResumeLevel();
  SetCurrentState(State::Playing);
}

// The first load has nothing to unload. The lambda's copy of the handle keeps it alive for as long
// as the wait runs. The session itself stays in place until PlaySession replaces it.
engine::Routine StateGameController::UnloadLevel() {
  if (!currentSession) co_return;
  std::shared_ptr<TarnwickGames::LevelAsset::IAsyncLevelUnload> unload =
      currentSession->LevelAsset()->UnLoadLevelAsync(currentSession->LevelController());
  YIELD(engine::WaitUntil([unload] { return unload->Finished(); }));
}

engine::Routine StateGameController::LoadLevel(engine::Ref<TarnwickGames::LevelAsset> level,
                                               bool enterPrepare) {
  YIELD(UnloadLevel());
  std::shared_ptr<TarnwickGames::LevelAsset::IAsyncLevelLoad> load = level->LoadLevelAsync();
  // Listeners of this Prepare still find the previous session in CurrentSession, or null on the
  // first load.
  if (enterPrepare) SetCurrentState(State::Prepare);
  YIELD(engine::WaitUntil([load] { return load->Finished(); }));
  // The controller is taken from the load only once it has finished.
  auto session = std::make_shared<GameSession>(level.get(), load->GetLevelController());
  // Started without waiting for it, so that the loading routine ends here and the loader is free
  // for the next request during play.
  StartRoutine(GameLoopCR(std::move(session)));
}

engine::Routine StateGameController::StartGameLoop(engine::Ref<TarnwickGames::LevelAsset> level) {
  YIELD(LoadLevel(level, false));
}

engine::Routine StateGameController::PlaySession(std::shared_ptr<GameSession> session) {
  // Must come before Playing is announced, because listeners look up the level through
  // CurrentSession.
  currentSession = session;
  SetCurrentState(State::Playing);
  // The flag lives on the heap because the handler and the wait condition each hold a copy of the
  // pointer.
  auto ended = std::make_shared<bool>(false);
  auto onEnded = [ended](TarnwickGames::LevelController&) { *ended = true; };
  session->LevelController()->LevelEnded.Subscribe(this, onEnded);
  YIELD(engine::WaitUntil([ended] { return *ended; }));
  session->LevelController()->LevelEnded.Unsubscribe(this, onEnded);
  // The listeners of GameEnded still read the achieved level of before the level.
  SetCurrentState(State::GameEnded);
}

// Stores the index of the level just won; a lost level leaves the stored value untouched, so
// StartNextLevel offers the same level again.
engine::Routine StateGameController::GameLoopCR(std::shared_ptr<GameSession> session) {
  YIELD(PlaySession(session));
  if (session->LevelController()->IsVictory())
    playerAchievedLevel.SetValue(levelStorage->GetLevelIndex(session->LevelAsset()));
}

}  // namespace TarnwickGames

void DVStateGameController::Serialize(engine::Archive& archive) {
  StateGameController::Serialize(archive);
  archive.Field("m_PlayerAchievedLevel", m_PlayerAchievedLevel);
}

PPrefIntVariable* DVStateGameController::PlayerAchievedLevel() const { return m_PlayerAchievedLevel.get(); }
void DVStateGameController::SetPlayerAchievedLevel(PPrefIntVariable* variable) {
  m_PlayerAchievedLevel = variable;
}

// Same steps as the base, but the achieved level comes from the variable asset, which must be
// assigned. The base's own stored value is not used by this class.
void DVStateGameController::StartNextLevel() {
  if (!levelStorage) {
    engine::Log::Warning("LevelStorage is null", this);
    return;
  }
  StartLevel(levelStorage->GetLevel(m_PlayerAchievedLevel->value() + 1,
                                    TarnwickGames::LevelStorage::EndOfLevelBehaviour::LoopBack));
}

engine::Routine DVStateGameController::StartGameLoop(engine::Ref<TarnwickGames::LevelAsset> level) {
  YIELD(LoadLevel(level, true));
}

// The count goes up by one per victory, not to the won level's index: with 4 stored, winning a
// replay of level 2 stores 5. It can therefore grow beyond the list, and StartNextLevel relies on
// LoopBack for such values.
engine::Routine DVStateGameController::GameLoopCR(std::shared_ptr<TarnwickGames::GameSession> session) {
  YIELD(PlaySession(session));
  if (session->LevelController()->IsVictory())
    m_PlayerAchievedLevel->setValue(m_PlayerAchievedLevel->value() + 1);
}
