#pragma once
// The boss screen: one contract card per boss whose skin is still locked, stacked in level order with the
// nearest boss on top. After a won boss level it stamps the top card, unlocks the boss's skin, pays the
// boss's reward with flying coins, slides the card away and presents the next contract, which the player
// accepts.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "gameplay/levels/object_template.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class RichText;
}  // namespace engine
namespace TarnwickGames {
class CanvasGroupVisibility;
}
class CharacterSkinSO;
class DVLevelStorage;
class ItemManagerSO;
class PPrefIntVariable;

/// One contract card.
class BossCardUI : public engine::Component {
 public:
  static constexpr float k_StampDuration = 0.5f;    // seconds
  static constexpr float k_SlideDuration = 0.5f;    // seconds
  static constexpr float k_AfterSlideDelay = 1.5f;  // seconds from the slide's start to the callback
  static constexpr float k_LastCardDelay = 1.0f;    // seconds
  static constexpr float k_StampStartScale = 1.2f;

  void Serialize(engine::Archive& archive) override;

  CharacterSkinSO* BossSkinSO() const;
  /// The boss's skin and its one-based level number.
  void InitCard(CharacterSkinSO* skinSO, int bossIndex);
  /// Stamp, reward, then (unless it is the last card) the slide away; calls back when done.
  void TargetEliminated(bool isLastestCard, std::function<void()> finishAnimationCallback);

 protected:
  // A contract whose boss is unlocked is paid even when the program quits or the scene changes before
  // its coins fly: at once, without them.
  void OnApplicationQuit() override { PayOwedReward(); }
  void OnDestroy() override { PayOwedReward(); }

 private:
  void LeaveStack(bool isLastestCard, std::function<void()> finishAnimationCallback);
  void PayOwedReward();

  engine::Ref<CharacterSkinSO> m_SkinSO;
  engine::Ref<engine::RichText> m_BossContractIndexText;  // "{value}": the boss level's number
  engine::Ref<engine::RichText> m_BossNameText;
  engine::Ref<engine::RichText> m_RewardText;  // "{value}": the reward
  engine::Ref<engine::Image> m_TargetEliminatedMark;
  engine::Ref<engine::Image> m_BossAvatar;
  engine::Vector2 m_FadeOutPoint{0, 0};  // anchored position the card slides to
  engine::Ref<engine::RectTransform> rectTransform;
  bool m_RewardOwed = false;                           // from the stamp until its coins are credited
  std::string m_ContractBlueprint, m_RewardBlueprint;  // the labels' authored texts
};

class BossCardUIManager : public engine::Component {
 public:
  static constexpr float k_AcceptPopDuration = 0.5f;  // seconds

  /// Raised when the screen is done.
  engine::Event<> OnUIFinishAction;

  void Serialize(engine::Archive& archive) override;

  /// The chain's step after the end panel: shows the screen after a won boss level whose boss is still
  /// locked, and finishes at once otherwise.
  void SetBossEliminated();

  const std::vector<engine::Ref<BossCardUI>>& BossCards() const { return m_BossCards; }
  BossCardUI* CurrentBossCard() const { return m_CurrentBossCard.get(); }

 protected:
  void OnStart() override;
  void OnDestroy() override;

 public:
  TarnwickGames::ObjectTemplate& BossCardTemplate() { return m_BossCardUIPrefab; }

 private:
  void InitBossCard();
  void MakeCurrent(BossCardUI* card);
  void HandleOnShowComplete();
  void HandleCardFinished();
  void HandleNewBossAccept();

  engine::Ref<DVLevelStorage> m_LevelStorage;
  engine::Ref<ItemManagerSO> m_SkinManagerSO;
  engine::Ref<PPrefIntVariable> m_PlayerLevelArchived;
  TarnwickGames::ObjectTemplate m_BossCardUIPrefab;  // its root carries a BossCardUI
  engine::Ref<engine::Button> m_NewBossAcceptButton;
  engine::Ref<engine::CanvasGroup> m_Container;
  engine::Ref<TarnwickGames::CanvasGroupVisibility> m_CanvasGroupVisibility;
  std::vector<engine::Ref<BossCardUI>> m_BossCards;  // the cards still in play, the current one last
  engine::Ref<BossCardUI> m_CurrentBossCard;
  engine::Ref<CharacterSkinSO> m_CurrentBossInfo;
};
