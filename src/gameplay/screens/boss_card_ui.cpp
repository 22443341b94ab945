/*
 * Builds one card per boss level whose skin is locked when the screen starts, then plays the
 * payout after such a level has been won. Control runs as a chain of callbacks: SetBossEliminated
 * shows the screen, the end of the show unlocks the skin and calls TargetEliminated, and that
 * stamps, pays and goes through LeaveStack to HandleCardFinished, which brings up the accept
 * button. OnUIFinishAction is raised at once when the screen is not needed, otherwise when the
 * player accepts.
 */
#include "gameplay/screens/boss_card_ui.h"

#include <algorithm>

#include "economy/currency/currency_manager.h"
#include "economy/items/item_manager_so.h"
#include "economy/items/item_so_helper.h"
#include "economy/items/reward_modules.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"
#include "framework/helpers/extension_methods.h"
#include "gameplay/characters/character_skin_so.h"
#include "gameplay/levels/custom_level_controller.h"
#include "gameplay/levels/dv_prefab_based_level_asset.h"
#include "gameplay/levels/level_storage.h"
#include "gameplay/screens/screen_helpers.h"
#include "ui/visibility/canvas_group_visibility.h"

namespace {

// Null when the skin carries no currency reward; each caller tests for that before reading the
// amount.
std::shared_ptr<CurrencyRewardModule> RewardOf(const CharacterSkinSO& skin) {
  std::shared_ptr<CurrencyRewardModule> reward;
  skin.TryGetModule(reward);
  return reward;
}

}  // namespace

// --- one card ---

void BossCardUI::Serialize(engine::Archive& archive) {
  archive.Field("m_SkinSO", m_SkinSO);
  archive.Field("m_BossContractIndexText", m_BossContractIndexText);
  archive.Field("m_BossNameText", m_BossNameText);
  archive.Field("m_RewardText", m_RewardText);
  archive.Field("m_TargetEliminatedMark", m_TargetEliminatedMark);
  archive.Field("m_BossAvatar", m_BossAvatar);
  archive.Field("m_FadeOutPoint", m_FadeOutPoint);
}

CharacterSkinSO* BossCardUI::BossSkinSO() const { return m_SkinSO.get(); }

// Must run before TargetEliminated: it resolves rectTransform, which LeaveStack dereferences, and
// sets the skin the payout reads. The stamp starts transparent at 1.2 times its size, so that
// TargetEliminated can bring it in by fading to 1 and shrinking to 1.0.
void BossCardUI::InitCard(CharacterSkinSO* skinSO, int bossIndex) {
  rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
  engine::Color stamp = m_TargetEliminatedMark->color();
  stamp.a = 0;
  m_TargetEliminatedMark->setColor(stamp);
  m_TargetEliminatedMark->transform().setLocalScale(engine::Vector3(k_StampStartScale));
  m_SkinSO = skinSO;
  // A skin without a thumbnail leaves the avatar's present sprite in place.
  if (auto thumbnail = ItemSOHelper::GetThumbnailImage(*skinSO)) m_BossAvatar->setSprite(thumbnail.get());
  m_BossNameText->setText(ItemSOHelper::GetDisplayName(*skinSO));
  screens::FillLabel(*m_BossContractIndexText, m_ContractBlueprint, std::to_string(bossIndex));
  if (auto reward = RewardOf(*skinSO))
    screens::FillLabel(*m_RewardText, m_RewardBlueprint,
                       ExtensionMethods::ToRoundedText(int32_t(reward->Amount())));
}

void BossCardUI::TargetEliminated(bool isLastestCard, std::function<void()> finishAnimationCallback) {
  // The callbacks hold a Ref and test it, since the card can be destroyed while the tween or the
  // coins are still running; OnDestroy then settles a reward that is still owed.
  engine::Ref<BossCardUI> self(this);
  // The boss has just been unlocked: its contract is owed from here on.
  m_RewardOwed = RewardOf(*m_SkinSO) != nullptr;
  // Fade and scale run side by side for 0.5 s; only the scale's completion carries the sequence
  // on.
  engine::DoFade(*m_TargetEliminatedMark, 1, k_StampDuration);
  engine::DoScale(m_TargetEliminatedMark->transform(), 1.0f, k_StampDuration)
      .OnComplete([self, isLastestCard, callback = std::move(finishAnimationCallback)] {
        if (!self) return;
        screens::PlaySFX(SFX::CollectMoney);
        auto reward = RewardOf(*self->m_SkinSO);
        CurrencyManager* wallet = CurrencyManager::Instance();
        // A boss without a reward, or a scene without a wallet, still lets the chain go on.
        if (!reward || !wallet || !self->m_RewardOwed) {
          // Without a wallet the debt stays recorded, so PayOwedReward gets another try when the
          // card is destroyed or the program quits.
          self->LeaveStack(isLastestCard, callback);
          return;
        }
        // Cleared before the wallet is called, so a card destroyed while the coins fly does not
        // credit the same amount again through PayOwedReward.
        self->m_RewardOwed = false;
        wallet->AcquireWithAnimation(CurrencyType::Standard, float(reward->Amount()), ResourceLocation::PvP,
                                     "", self->transform().position(), [self, isLastestCard, callback] {
                                       if (self) self->LeaveStack(isLastestCard, callback);
                                     });
      });
}

void BossCardUI::PayOwedReward() {
  if (!m_RewardOwed) return;
  // Cleared first because a quit can be followed by OnDestroy and both come here; the second call
  // then stops at the check above.
  m_RewardOwed = false;
  auto reward = m_SkinSO ? RewardOf(*m_SkinSO) : nullptr;
  if (CurrencyManager* wallet = CurrencyManager::Instance(); reward && wallet)
    wallet->Acquire(CurrencyType::Standard, float(reward->Amount()), ResourceLocation::PvP, "");
}

// The last card stays where it is, stamped, and calls back after 1 s. Another card slides and
// shrinks for 0.5 s; the 1.5 s delay starts together with the slide, so about 1 s passes between
// its disappearance and the callback.
void BossCardUI::LeaveStack(bool isLastestCard, std::function<void()> finishAnimationCallback) {
  if (isLastestCard) {
    engine::Tweens::DelayedCall(k_LastCardDelay, std::move(finishAnimationCallback), false).SetTarget(this);
    return;
  }
  engine::DoAnchorPos(*rectTransform, m_FadeOutPoint, k_SlideDuration);
  engine::DoScale(transform(), 0.0f, k_SlideDuration);
  engine::Tweens::DelayedCall(k_AfterSlideDelay, std::move(finishAnimationCallback), false).SetTarget(this);
}

// --- the screen ---

void BossCardUIManager::Serialize(engine::Archive& archive) {
  archive.Field("m_LevelStorage", m_LevelStorage);
  archive.Field("m_SkinManagerSO", m_SkinManagerSO);
  archive.Field("m_PlayerLevelArchived", m_PlayerLevelArchived);
  m_BossCardUIPrefab.Field(archive, "m_BossCardUIPrefab");
  archive.Field("m_NewBossAcceptButton", m_NewBossAcceptButton);
  archive.Field("m_Container", m_Container);
  archive.Field("m_CanvasGroupVisibility", m_CanvasGroupVisibility);
}

void BossCardUIManager::OnStart() {
  m_CanvasGroupVisibility->HideImmediately();
  m_NewBossAcceptButton->transform().setLocalScale(engine::Vector3(0));
  // A button shrunk to nothing can still be hit; it takes no press until the contract has been paid.
  m_NewBossAcceptButton->setInteractable(false);
  InitBossCard();
  m_NewBossAcceptButton->onClick.Subscribe(this, &BossCardUIManager::HandleNewBossAccept);
  m_CanvasGroupVisibility->onEndShow.Subscribe(this, &BossCardUIManager::HandleOnShowComplete);
}

void BossCardUIManager::OnDestroy() {
  // The visibility component may already be gone when the scene is torn down, hence the test.
  if (m_CanvasGroupVisibility)
    m_CanvasGroupVisibility->onEndShow.Unsubscribe(this, &BossCardUIManager::HandleOnShowComplete);
}

// Skips levels with no prefab, no boss or a boss already unlocked. With locked bosses at indexes 2
// and 5 the cards are numbered 3 and 6; after the reversal m_BossCards holds 6, then 3, so back()
// is the nearest boss and front() the farthest.
void BossCardUIManager::InitBossCard() {
  const auto& levels = m_LevelStorage->LevelAssets();
  for (int i = 0; i < int(levels.size()); ++i) {
    // A reference cast throws std::bad_cast on a mismatch, so the storage may hold only this kind
    // of level asset.
    auto& asset = dynamic_cast<DVPrefabBasedLevelAsset&>(*levels[size_t(i)]);
    CustomLevelController* level = asset.LevelPrefab();
    if (!level || !level->IsBossLevel() || !level->BossSkinSO()) continue;
    CharacterSkinSO& skin = *level->BossSkinSO();
    if (ItemSOHelper::IsUnlocked(skin)) continue;
    engine::SceneObject* made = m_BossCardUIPrefab.Instantiate(&m_Container->transform());
    auto* card = made ? made->GetComponent<BossCardUI>() : nullptr;
    if (!card) {
      engine::Log::Errorf("The boss card template '{}' has no BossCardUI", m_BossCardUIPrefab.Describe());
      return;
    }
    made->setName(made->name() + " " + ItemSOHelper::GetDisplayName(skin));
    card->InitCard(&skin, i + 1);
    m_BossCards.emplace_back(card);
  }
  if (m_BossCards.empty()) return;
  // The nearest boss's card is drawn last, on top.
  std::reverse(m_BossCards.begin(), m_BossCards.end());
  engine::Transform& container = m_Container->transform();
  // Brings the drawing order in line with the reversed vector. Each pass moves the last child to
  // slot i: A, B, C becomes C, A, B and then C, B, A. All children of the container take part,
  // whether cards or not.
  for (size_t i = 0, n = container.childCount(); i < n; ++i) container.GetChild(n - 1).SetSiblingIndex(i);
  MakeCurrent(m_BossCards.back().get());
}

// Changes card and skin together, because later steps test and read them separately; null clears
// both.
void BossCardUIManager::MakeCurrent(BossCardUI* card) {
  m_CurrentBossCard = card;
  m_CurrentBossInfo = card ? card->BossSkinSO() : nullptr;
}

// The outcome of the level is not checked here, so the caller must make this call only after a
// win.
void BossCardUIManager::SetBossEliminated() {
  CustomLevelController* level = screens::FindLoadedLevel();
  // Normally the card on top is this level's boss. After a run that ended between a boss's win and its
  // contract, the top card is that earlier boss; the boss just beaten is the one paid, and the earlier
  // card waits for its own level to be won again.
  if (level && level->IsBossLevel()) {
    for (const engine::Ref<BossCardUI>& card : m_BossCards) {
      if (card && card->BossSkinSO() == level->BossSkinSO() && card.get() != m_CurrentBossCard.get()) {
        // Only the drawing order and the current card change; the card keeps its place in
        // m_BossCards.
        card->transform().SetAsLastSibling();
        MakeCurrent(card.get());
      }
    }
  }
  if (m_CurrentBossInfo && !ItemSOHelper::IsUnlocked(*m_CurrentBossInfo) && level && level->IsBossLevel()) {
    m_CanvasGroupVisibility->Show();
    return;
  }
  // A normal level or an empty stack, where m_CurrentBossInfo is null, ends here without showing
  // the screen.
  OnUIFinishAction.Raise();
}

void BossCardUIManager::HandleOnShowComplete() {
  if (!m_CurrentBossInfo || !m_CurrentBossCard) return;
  engine::Log::Info(fmt::format("current boss info {}", m_CurrentBossInfo->name()), this);
  // The unlock comes before TargetEliminated, which marks the reward as owed on the strength of
  // it.
  m_SkinManagerSO->TryUnlockByCurrency(*m_CurrentBossInfo);
  const bool isLastestCard = m_CurrentBossCard.get() == m_BossCards.front().get();
  engine::Ref<BossCardUIManager> self(this);
  m_CurrentBossCard->TargetEliminated(isLastestCard, [self] {
    if (self) self->HandleCardFinished();
  });
}

void BossCardUIManager::HandleCardFinished() {
  if (m_CurrentBossCard.get() != m_BossCards.front().get()) {
    // Its object stays in the container, shrunk to nothing.
    std::erase_if(m_BossCards,
                  [this](const engine::Ref<BossCardUI>& card) { return card == m_CurrentBossCard; });
    // With cards 9, 6, 3 and 3 just paid, 3 has been erased and back() gives 6. The front card was
    // not the current one, so at least that card is left for back().
    MakeCurrent(m_BossCards.back().get());
    m_BossCards.back()->transform().SetAsLastSibling();
    screens::PlaySFX(SFX::NewContract);
  }
  engine::DoScale(m_NewBossAcceptButton->transform(), 1.0f, k_AcceptPopDuration);
  m_NewBossAcceptButton->setInteractable(true);
}

void BossCardUIManager::HandleNewBossAccept() {
  // Disabled before the event goes out, so another press cannot raise it twice. The zero scale
  // lets HandleCardFinished pop the button up afresh for the next contract.
  m_NewBossAcceptButton->setInteractable(false);
  m_NewBossAcceptButton->transform().setLocalScale(engine::Vector3(0));
  OnUIFinishAction.Raise();
  m_CanvasGroupVisibility->Hide();
}
