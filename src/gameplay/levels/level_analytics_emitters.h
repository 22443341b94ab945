#pragma once
// Level analytics: each level reported as started, completed or failed. The game's emitter reports to the
// game's hub with the level's one-based position in the level list; the template's to the template's hub
// with its zero-based index. Neither reports a resumed level as started again.

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace TarnwickGames {
class GameSession;
class StateGameController;
}  // namespace TarnwickGames
class CustomLevelController;

namespace TarnwickGames::Template {

class StateBasedAnalyticsEmitter : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;
  virtual void Validate();

 protected:
  void OnCreate() override;

 private:
  void HandleStateChanged();
  int LevelIndex() const;

  engine::Ref<TarnwickGames::StateGameController> gameController;
  // The session paused last: Playing again with it is a resume, not a new start.
  const TarnwickGames::GameSession* m_PausedSession = nullptr;
};

}  // namespace TarnwickGames::Template

class DVStateBasedEventEmitter : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;
  virtual void Validate();

 protected:
  void OnCreate() override;

 private:
  void HandleStateChanged();
  void HandleLevelStarted();
  void HandleAllEnemiesCleared();
  /// The played asset's one-based position in the list (0 when it is not listed).
  int LevelNumber() const;

  engine::Ref<CustomLevelController> customLevelController;
  engine::Ref<TarnwickGames::StateGameController> gameController;
};
