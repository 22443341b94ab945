#pragma once
// The level screen's controller. The template's StateUIController maps each state of the level loop to a
// screen operation and shows its end panel only once the level has ended. The game's DVStateUIController
// shows the main screen's pieces at Prepare and, after a level, runs the chain of screens, each of which
// says when it is done: the progress track, the end panel, the boss contract and the new character. When
// the last one is done it raises EndFlowAction.

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "gameplay/levels/state_game_controller.h"

namespace TarnwickGames {
class CanvasGroupVisibility;
}
class BossCardUIManager;
class InfinityAnimationController;
class LevelProgressUI;
class NewCharacterUI;

namespace TarnwickGames::Template {

class GameOverUI;

class StateUIController : public engine::Component {
 public:
  using State = TarnwickGames::StateGameController::State;

  void Serialize(engine::Archive& archive) override;

  Template::GameOverUI* GameOverUI() const;

  virtual void SetState(State state);
  /// The template shows the end panel's show/hide controller here and hides it in the other three.
  virtual void SetGameOverUI();
  virtual void SetPauseUI();
  virtual void SetPlayingUI();
  virtual void SetPrepareUI();

 protected:
  void ShowGameOverPanel(bool show);

  engine::Ref<Template::GameOverUI> gameOverUI;
};

}  // namespace TarnwickGames::Template

class DVStateUIController : public TarnwickGames::Template::StateUIController {
 public:
  /// The chain after a level has finished.
  engine::Event<> EndFlowAction;

  void Serialize(engine::Archive& archive) override;

  void SetGameOverUI() override {}
  void SetPauseUI() override {}
  void SetPlayingUI() override {}
  /// A level has just loaded: the drag hint, the progress track and the settings button.
  void SetPrepareUI() override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void HandleLevelProgressUIFinish();
  void HandleGameOverUIFinish();
  void HandleNewBossUIFinish();
  void HandleOnNewCharacterUIFinish();

  engine::Ref<InfinityAnimationController> m_InfinityAnimationController;
  engine::Ref<LevelProgressUI> m_LevelProgressUI;
  engine::Ref<BossCardUIManager> m_BossCardUIManager;
  engine::Ref<NewCharacterUI> m_NewCharacterUI;
  engine::Ref<TarnwickGames::CanvasGroupVisibility> m_SettingButton;
};
