#pragma once
// LevelController: what the level loop waits on. It starts, pauses, resumes and ends its level by
// raising an event, and answers whether the level was won. BaseLevelController ends its level on the
// bus's win and lose events.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/type_registry.h"

namespace Kestrune::Events {

/// Raised by content (an event channel); no code of the game raises them.
ENGINE_ENUM(LevelEventCode, int, OnWinLevel = 0, OnLoseLevel = 1)

}  // namespace Kestrune::Events

namespace TarnwickGames {

class LevelController : public engine::Component {
 public:
  LevelController() { ++s_Alive; }
  ~LevelController() override { --s_Alive; }
  LevelController(const LevelController&) = delete;
  LevelController& operator=(const LevelController&) = delete;

  /// How many controllers exist, in any scene: a scene-wide search for one is skipped when none does.
  static int Alive() { return s_Alive; }

  // Each carries the controller itself.
  engine::Event<LevelController&> LevelEnded;
  engine::Event<LevelController&> LevelStarted;
  engine::Event<LevelController&> LevelPaused;
  engine::Event<LevelController&> LevelResumed;

  virtual void StartLevel();
  virtual void EndLevel();
  virtual void PauseLevel();
  virtual void ResumeLevel();
  /// The plain controller knows no defeat.
  virtual bool IsVictory() const { return true; }

 private:
  static inline int s_Alive = 0;
};

}  // namespace TarnwickGames

class BaseLevelController : public TarnwickGames::LevelController {
 public:
  void Serialize(engine::Archive& archive) override;

  bool IsVictory() const override { return isVictory; }
  virtual void OnWinLevel();
  virtual void OnLoseLevel();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

  bool isVictory = false;
};
