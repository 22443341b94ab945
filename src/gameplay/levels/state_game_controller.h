#pragma once
// StateGameController: the level loop. It plays one level after another: unloads the level of the
// current session, loads the next through its level asset, pairs it with its controller in a
// GameSession, waits until the controller reports the end of the level and keeps the highest level
// achieved. It announces every change of its state (Prepare, Playing, Pause, GameEnded) and knows
// nothing of screens, analytics or rewards, which listen to it.
//
// DVStateGameController, the game's loop, enters Prepare while a level loads, keeps the achieved level
// in a preference-backed variable asset and counts each victory as one level more, whichever level was
// won.

#include <memory>

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "framework/data/player_pref_persistent.h"

class PPrefIntVariable;

namespace TarnwickGames {

class CoroutineRunner;
class LevelAsset;
class LevelController;
class LevelStorage;

/// The level being played or last played: its asset and its controller.
class GameSession {
 public:
  GameSession(TarnwickGames::LevelAsset* levelAsset, TarnwickGames::LevelController* levelController);

  TarnwickGames::LevelController* LevelController() const;
  TarnwickGames::LevelAsset* LevelAsset() const;

 private:
  engine::Ref<TarnwickGames::LevelController> levelController;
  engine::Ref<TarnwickGames::LevelAsset> levelAsset;
};

ENGINE_ENUM(StateGameControllerState, int, Prepare = 0, Playing = 1, Pause = 2, GameEnded = 3)

class StateGameController : public engine::Component {
 public:
  using State = StateGameControllerState;

  static constexpr const char* k_PlayerAchievedLevelKey = "PLAYER_ACHIEVED_LEVEL";

  /// Raised when the state changes; listeners read CurrentState (and CurrentSession) from the loop.
  engine::Event<> StateChanged;

  void Serialize(engine::Archive& archive) override;

  State CurrentState() const { return currentState; }
  TarnwickGames::LevelStorage* LevelStorage() const;
  void SetLevelStorage(TarnwickGames::LevelStorage* storage);
  /// Null until the first level has loaded; then the last one loaded.
  GameSession* CurrentSession() const { return currentSession.get(); }

  /// Unloads the current level and loads `level`; dropped while an earlier request still loads.
  virtual void StartLevel(TarnwickGames::LevelAsset* level);
  /// The level after the achieved one; a warning and nothing without a level list.
  virtual void StartNextLevel();
  virtual void Prepare();
  virtual void Pause();
  virtual void Resume();

 protected:
  void OnCreate() override;

  /// Stores the state and raises StateChanged when it differs.
  void SetCurrentState(State state);

  virtual engine::Routine UnloadLevel();
  virtual engine::Routine StartGameLoop(engine::Ref<TarnwickGames::LevelAsset> level);
  virtual engine::Routine GameLoopCR(std::shared_ptr<GameSession> session);

  /// Unload, load (entering Prepare once the load has begun when asked) and the start of GameLoopCR.
  engine::Routine LoadLevel(engine::Ref<TarnwickGames::LevelAsset> level, bool enterPrepare);
  /// GameLoopCR up to GameEnded: the session becomes current, Playing, the wait for the level's end.
  engine::Routine PlaySession(std::shared_ptr<GameSession> session);
  void RunOnLoader(engine::Routine routine);

  State currentState = State::GameEnded;
  engine::Ref<TarnwickGames::LevelStorage> levelStorage;
  PlayerPrefPersistent::Int playerAchievedLevel{k_PlayerAchievedLevelKey, -1};
  std::shared_ptr<GameSession> currentSession;
  engine::Ref<CoroutineRunner> levelLoadingRunner;
};

}  // namespace TarnwickGames

class DVStateGameController : public TarnwickGames::StateGameController {
 public:
  void Serialize(engine::Archive& archive) override;

  PPrefIntVariable* PlayerAchievedLevel() const;
  void SetPlayerAchievedLevel(PPrefIntVariable* variable);

  void StartNextLevel() override;

 protected:
  engine::Routine StartGameLoop(engine::Ref<TarnwickGames::LevelAsset> level) override;
  engine::Routine GameLoopCR(std::shared_ptr<TarnwickGames::GameSession> session) override;

 private:
  engine::Ref<PPrefIntVariable> m_PlayerAchievedLevel;
};
