#pragma once
// The end panel. The template's GameOverUI raises Replay and Next from its two buttons. The game's
// DVGameOverUI shows the victory or the defeat sub-panel: after a defeat only a replay; after a victory
// the next button credits the level's reward with its flying coins and then says it is done.

#include <string>
#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class RichText;
class Text;
}  // namespace engine
namespace TarnwickGames {
class CanvasGroupVisibility;
class StateGameController;
}  // namespace TarnwickGames
class BossCardUIManager;
class CustomLevelController;

namespace TarnwickGames::Template {

class GameOverUI : public engine::Component {
 public:
  engine::Event<> Replay;
  engine::Event<> Next;

  void Serialize(engine::Archive& archive) override;

  void SetTitle(const std::string& text);
  virtual void SetButtonGroup(bool enableReplay, bool enableNext);

  engine::Button* ReplayButton() const;
  engine::Button* NextButton() const;

 protected:
  void OnCreate() override;

  engine::Ref<engine::Button> replayButton;
  engine::Ref<engine::Button> nextButton;
  engine::Ref<engine::Text> title;
};

}  // namespace TarnwickGames::Template

class DVGameOverUI : public TarnwickGames::Template::GameOverUI {
 public:
  /// Raised when the player has collected the reward.
  engine::Event<> OnUIFinishAction;

  void Serialize(engine::Archive& archive) override;

  /// Fades the whole panel in or out, then shows the sub-panel of the level's outcome.
  void DisplayGameOverUI(bool show);
  void SetButtonGroup(bool, bool) override {}

  CustomLevelController* LevelController() const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void HandleStateChange();
  void HandleReplayClicked();
  void HandleNextClicked();
  void HandleRewardCollected();

  engine::Ref<TarnwickGames::CanvasGroupVisibility> m_WinCanvasGroup, m_LoseCanvasGroup;
  engine::Ref<engine::RichText> m_RewardText;  // authored with "{value}" where the reward goes
  std::string m_RewardBlueprint;               // the authored text, taken on first use
  engine::Ref<BossCardUIManager> m_BossCardUIManager;
  engine::Ref<TarnwickGames::StateGameController> m_StateGameController;
  engine::Ref<TarnwickGames::CanvasGroupVisibility> m_CanvasGroupVisibility;
  engine::Ref<CustomLevelController> m_CustomLevelController;
};
