/*
 * Runs the end-of-level panel, from the level's outcome to the player's choice. DVGameOverUI picks
 * up the loaded level when play begins, and DisplayGameOverUI later reads the outcome from it to
 * choose the win or lose sub-panel. Replay hides the panel and raises Replay; next sends the
 * reward through the wallet, and HandleRewardCollected then closes everything and raises
 * OnUIFinishAction.
 */
#include "gameplay/screens/game_over_ui.h"

#include "economy/currency/currency_manager.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "framework/helpers/extension_methods.h"
#include "gameplay/levels/custom_level_controller.h"
#include "gameplay/levels/state_game_controller.h"
#include "gameplay/screens/boss_card_ui.h"
#include "gameplay/screens/screen_helpers.h"
#include "ui/visibility/canvas_group_visibility.h"

using State = TarnwickGames::StateGameController::State;

namespace TarnwickGames::Template {

void GameOverUI::Serialize(engine::Archive& archive) {
  archive.Field("replayButton", replayButton);
  archive.Field("nextButton", nextButton);
  archive.Field("title", title);
}

void GameOverUI::OnCreate() {
  replayButton->onClick.Subscribe(this, [this] { Replay.Raise(); });
  nextButton->onClick.Subscribe(this, [this] { Next.Raise(); });
}

engine::Button* GameOverUI::ReplayButton() const { return replayButton.get(); }
engine::Button* GameOverUI::NextButton() const { return nextButton.get(); }

void GameOverUI::SetTitle(const std::string& text) { title->setText(text); }

void GameOverUI::SetButtonGroup(bool enableReplay, bool enableNext) {
  replayButton->sceneObject().SetActive(enableReplay);
  nextButton->sceneObject().SetActive(enableNext);
}

}  // namespace TarnwickGames::Template

void DVGameOverUI::Serialize(engine::Archive& archive) {
  GameOverUI::Serialize(archive);
  archive.Field("m_WinCanvasGroup", m_WinCanvasGroup);
  archive.Field("m_LoseCanvasGroup", m_LoseCanvasGroup);
  archive.Field("m_RewardText", m_RewardText);
  archive.Field("m_BossCardUIManager", m_BossCardUIManager);
  archive.Field("m_StateGameController", m_StateGameController);
  archive.Field("m_CanvasGroupVisibility", m_CanvasGroupVisibility);
}

CustomLevelController* DVGameOverUI::LevelController() const { return m_CustomLevelController.get(); }

// The base OnCreate is left uncalled on purpose of effect: it would add a second Replay.Raise to
// each press, and would raise Next before the reward is collected.
void DVGameOverUI::OnCreate() {
  replayButton->onClick.Subscribe(this, &DVGameOverUI::HandleReplayClicked);
  nextButton->onClick.Subscribe(this, &DVGameOverUI::HandleNextClicked);
  m_StateGameController->StateChanged.Subscribe(this, &DVGameOverUI::HandleStateChange);
}

void DVGameOverUI::OnDestroy() {
  if (m_StateGameController)
    m_StateGameController->StateChanged.Unsubscribe(this, &DVGameOverUI::HandleStateChange);
}

void DVGameOverUI::HandleStateChange() {
  // Other states return early, so the level taken when play began is still held once the panel
  // opens.
  if (m_StateGameController->CurrentState() != State::Playing) return;
  m_CustomLevelController = screens::FindLoadedLevel();
  if (!m_CustomLevelController) return;
  // The authored text is the template every time, so each level shows its own reward.
  screens::FillLabel(*m_RewardText, m_RewardBlueprint,
                     ExtensionMethods::ToRoundedText(int32_t(m_CustomLevelController->LevelReward())));
}

// The argument governs the outer panel only; sub-panel, button and sound follow the outcome in
// either case.
void DVGameOverUI::DisplayGameOverUI(bool show) {
  if (show) {
    m_CanvasGroupVisibility->Show();
  } else {
    m_CanvasGroupVisibility->Hide();
  }
  // With no level held the result counts as a defeat, so the player is still offered a replay.
  const bool won = m_CustomLevelController && m_CustomLevelController->IsVictory();
  if (!won) {
    m_LoseCanvasGroup->Show();
    replayButton->setInteractable(true);
    screens::PlaySFX(SFX::Lose);
  } else {
    m_LoseCanvasGroup->Hide();
  }
  if (won) {
    m_WinCanvasGroup->Show();
    // Undoes the lock that HandleNextClicked put on the button after the previous win.
    nextButton->setInteractable(true);
    screens::PlaySFX(SFX::Win);
  } else {
    m_WinCanvasGroup->Hide();
  }
}

void DVGameOverUI::HandleReplayClicked() {
  m_CanvasGroupVisibility->Hide();
  Replay.Raise();
}

void DVGameOverUI::HandleNextClicked() {
  // Once per press: the button comes back only with the next victory.
  nextButton->setInteractable(false);
  // A level that is gone by now yields 0, and the sequence still runs to its end.
  const int reward = m_CustomLevelController ? m_CustomLevelController->LevelReward() : 0;
  CurrencyManager* wallet = CurrencyManager::Instance();
  if (!wallet) {
    // With no wallet nothing is credited, but the panel must still close and report, or the flow
    // would stop here.
    HandleRewardCollected();
    return;
  }
  wallet->AcquireWithAnimation(CurrencyType::Standard, float(reward), ResourceLocation::PvP, "",
                               nextButton->transform().position(), [self = engine::Ref<DVGameOverUI>(this)] {
                                 // The panel may be destroyed while the coins fly; the callback
                                 // then does nothing.
                                 if (self) self->HandleRewardCollected();
                               });
}

// Reached through the wallet's callback or directly without a wallet. The panels are told to hide
// before listeners hear of the end.
void DVGameOverUI::HandleRewardCollected() {
  m_WinCanvasGroup->Hide();
  m_LoseCanvasGroup->Hide();
  m_CanvasGroupVisibility->Hide();
  OnUIFinishAction.Raise();
}
