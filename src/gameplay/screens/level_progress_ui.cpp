/*
 * Drives a row of level nodes and the panel around it from the archived level number, the state
 * controller and the loaded level's end. The number picks the node that flashes, and lastBossIndex
 * decides whether the panel appears. A win with a boss ahead starts a chain of delayed tweens: the
 * container grows, the current node pops, its callback shrinks the container, and OnUIFinishAction
 * is raised near the end. The delayed steps hold a Ref to their owner and test it first, so the
 * chain stops if the owner is gone.
 */
#include "gameplay/screens/level_progress_ui.h"

#include "economy/items/item_so_helper.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"
#include "framework/data/pref_variables.h"
#include "framework/events/game_event_handler.h"
#include "gameplay/characters/character_skin_so.h"
#include "gameplay/levels/custom_level_controller.h"
#include "gameplay/levels/dv_prefab_based_level_asset.h"
#include "gameplay/levels/level_storage.h"
#include "gameplay/levels/state_game_controller.h"
#include "gameplay/screens/game_over_ui.h"
#include "gameplay/screens/screen_helpers.h"
#include "ui/visibility/canvas_group_visibility.h"

using Kestrune::Events::GameEventHandler;
using State = TarnwickGames::StateGameController::State;

// --- one node ---

void LevelProgressNodeUI::Serialize(engine::Archive& archive) {
  archive.Field("m_CompleteStateAnimatedDuration", m_CompleteStateAnimatedDuration);
  archive.Field("m_CompleteStateScale", m_CompleteStateScale);
  archive.Field("m_ProgressStateFlashingDuration", m_ProgressStateFlashingDuration);
  archive.Field("m_LevelProgressSprites", m_LevelProgressSprites);
  archive.Field("m_NodeParent", m_NodeParent);
  archive.Field("m_NodeImage", m_NodeImage);
}

void LevelProgressNodeUI::OnStart() {
  // A track that set its nodes before their first frame keeps what it set.
  if (!m_Viewed) UpdateView(LevelProgressNodeState::Completed, false);
}

void LevelProgressNodeUI::OnDisable() { tweener.Kill(); }

void LevelProgressNodeUI::SetSprite(LevelProgressNodeState state) {
  engine::Ref<engine::Sprite> sprite;
  m_LevelProgressSprites.TryGetValue(state, sprite);
  m_NodeImage->setSprite(sprite.get());
}

// The callback runs only after an animated Completed; the other cases, Completed without animation
// included, return without calling it.
void LevelProgressNodeUI::UpdateView(LevelProgressNodeState state, bool animated,
                                     std::function<void()> nodeCompletionCallback) {
  m_Viewed = true;
  m_State = state;
  // A running flash or pop is stopped first, so that it cannot go on changing the fade or scale
  // set below.
  tweener.Kill();
  engine::Transform& frame = m_NodeParent->transform();
  switch (state) {
    case LevelProgressNodeState::Completed: {
      engine::Color color = m_NodeImage->color();
      // A killed flash can leave the picture partly faded, and a killed pop can leave the frame
      // enlarged; both are put back before the node counts as completed.
      color.a = 1;
      m_NodeImage->setColor(color);
      frame.setLocalScale(engine::Vector3(1));
      if (!animated) {
        SetSprite(state);
        return;
      }
      // At the default 0.8 s the frame grows for 0.4 s and returns for 0.4 s, then the sprite
      // changes, and the callback follows 0.5 s later. Until the frame is back at size 1 the node
      // keeps the sprite it had before.
      const float half = m_CompleteStateAnimatedDuration * 0.5f;
      engine::Ref<LevelProgressNodeUI> self(this);
      engine::Sequence pop = engine::Tweens::NewSequence();
      pop.Append(engine::DoScale(frame, m_CompleteStateScale, half).SetEase(engine::Ease::InOutBack))
          .Append(engine::DoScale(frame, engine::Vector3(1), half).SetEase(engine::Ease::InCubic))
          .AppendCallback([self] {
            if (!self) return;
            self->m_NodeParent->transform().setLocalScale(engine::Vector3(1));
            self->SetSprite(LevelProgressNodeState::Completed);
          })
          .AppendInterval(k_CompletedPause)
          .AppendCallback([callback = std::move(nodeCompletionCallback)] {
            if (callback) callback();
          })
          .SetTarget(this);
      tweener = pop;
      return;
    }
    case LevelProgressNodeState::Progress:
      SetSprite(state);
      if (animated) {
        tweener = engine::DoFade(*m_NodeImage, 0, m_ProgressStateFlashingDuration)
                      .SetEase(engine::Ease::InOutCubic)
                      .SetLoops(-1, engine::LoopType::Yoyo);
      }
      return;
    case LevelProgressNodeState::InComplete:
      SetSprite(state);
      return;
  }
}

// --- the track ---

void LevelProgressUI::Serialize(engine::Archive& archive) {
  archive.Field("m_GameOverUI", m_GameOverUI);
  archive.Field("m_LevelStorage", m_LevelStorage);
  archive.Field("m_PlayerLevelArchived", m_PlayerLevelArchived);
  archive.Field("m_CanvasGroupVisibility", m_CanvasGroupVisibility);
  archive.Field("m_Container", m_Container);
  archive.Field("m_NodeUI", m_NodeUI);
  archive.Field("m_BossAvatarSprite", m_BossAvatarSprite);
  archive.Field("m_StateGameController", m_StateGameController);
  archive.Field("m_CompletionStatePosition", m_CompletionStatePosition);
  archive.Field("m_CompletionStateScale", m_CompletionStateScale);
  archive.Field("m_ScaleDuration", m_ScaleDuration);
}

// With 6 archived the coming level is 7, which SetupNode maps to node 7 % 5 = 2.
int LevelProgressUI::ComingLevel() const { return m_PlayerLevelArchived->value() + 1; }

void LevelProgressUI::OnCreate() {
  // The search must come first: BossAhead reads the lastBossIndex it sets, which starts at -1.
  CheckBossLevelAvailable();
  if (BossAhead()) {
    m_CanvasGroupVisibility->ShowImmediately();
  } else {
    m_CanvasGroupVisibility->HideImmediately();
  }
  m_StateGameController->StateChanged.Subscribe(this, &LevelProgressUI::HandleStateChanged);
  GameEventHandler::AddActionEvent(GameplayEventCode::OnPlayButtonClicked, this,
                                   &LevelProgressUI::HandlePlayButtonClicked);
  m_OriginalScale = transform().localScale();
  if (auto* container = dynamic_cast<engine::RectTransform*>(&m_Container->transform()))
    m_OriginalPosition = engine::Vector3(container->anchoredPosition(), 0);
}

void LevelProgressUI::OnDestroy() {
  GameEventHandler::RemoveActionEvent(GameplayEventCode::OnPlayButtonClicked, this,
                                      &LevelProgressUI::HandlePlayButtonClicked);
  if (m_StateGameController)
    m_StateGameController->StateChanged.Unsubscribe(this, &LevelProgressUI::HandleStateChanged);
  if (m_CustomLevelController)
    m_CustomLevelController->LevelEnded.Unsubscribe(this, &LevelProgressUI::HandleLevelEnded);
}

// With coming level 3 and boss levels at indices 2, 4 and 9, index 2 is behind, 4 is passed over
// if its skin is already unlocked, and 9 becomes lastBossIndex. BossAhead then holds up to and
// including coming level 9.
void LevelProgressUI::CheckBossLevelAvailable() {
  const int coming = ComingLevel();
  const auto& levels = m_LevelStorage->LevelAssets();
  for (int i = 0; i < int(levels.size()); ++i) {
    auto& asset = dynamic_cast<DVPrefabBasedLevelAsset&>(*levels[size_t(i)]);
    CustomLevelController* level = asset.LevelPrefab();
    if (!level || !level->IsBossLevel() || i < coming) continue;
    CharacterSkinSO* boss = level->BossSkinSO();
    if (!boss || ItemSOHelper::IsUnlocked(*boss)) continue;
    lastBossIndex = i;
    // A boss without a picture keeps the authored one.
    if (auto thumbnail = ItemSOHelper::GetThumbnailImage(*boss); thumbnail && m_BossAvatarSprite)
      m_BossAvatarSprite->setSprite(thumbnail.get());
    return;
  }
}

void LevelProgressUI::Show() {
  if (!BossAhead()) return;
  // Coming levels 5 and 10 start a new group, and SetupNode sets the nodes again right after. At
  // 15 SetupNode returns early, so this reset is what clears the group before.
  if (ComingLevel() % k_NodesPerGroup == 0) {
    for (const engine::Ref<LevelProgressNodeUI>& node : m_NodeUI)
      node->UpdateView(LevelProgressNodeState::InComplete, false);
  }
  SetupNode();
  m_CanvasGroupVisibility->Show();
}

// For coming level 7 the index is 2: nodes 0 and 1 become completed, the rest incomplete, and node
// 2 is then set again to flash. The index is kept because PlayCompletion pops that same node.
void LevelProgressUI::SetupNode() {
  const int coming = ComingLevel();
  if (coming > k_LastRebuiltLevel) return;
  const int index = coming % k_NodesPerGroup;
  for (int i = 0; i < int(m_NodeUI.size()); ++i) {
    m_NodeUI[size_t(i)]->UpdateView(
        i < index ? LevelProgressNodeState::Completed : LevelProgressNodeState::InComplete, false);
  }
  m_CurrentNodeIndex = index;
  m_NodeUI.at(size_t(index))->UpdateView(LevelProgressNodeState::Progress, true);
}

void LevelProgressUI::HandleStateChanged() {
  if (m_StateGameController->CurrentState() != State::Prepare) return;
  CustomLevelController* level = screens::FindLoadedLevel();
  // If Prepare comes again for the same level, this test keeps LevelEnded from being subscribed
  // twice.
  if (!level || level == m_CustomLevelController.get()) return;
  m_CustomLevelController = level;
  level->LevelEnded.Subscribe(this, &LevelProgressUI::HandleLevelEnded);
}

void LevelProgressUI::HandlePlayButtonClicked() { m_CanvasGroupVisibility->Hide(); }

// A loss, or a win with no boss ahead, raises OnUIFinishAction at once, so that whatever waits for
// the track can go on. A win with a boss ahead raises it from the last step of ShrinkBack.
void LevelProgressUI::HandleLevelEnded(TarnwickGames::LevelController& controller) {
  if (!controller.IsVictory()) {
    OnUIFinishAction.Raise();
    return;
  }
  // The achieved level is raised only after the level's end: the coming level is the one just won.
  if (!BossAhead()) {
    // The remembered boss is behind the coming level, so a later one is looked for now, ready for
    // the next Show; the track itself stays out of sight this time.
    CheckBossLevelAvailable();
    OnUIFinishAction.Raise();
    return;
  }
  m_CanvasGroupVisibility->Show();
  PlayCompletion();
}

// At the default times the growth lasts 0.5 s and the pop starts at 0.3 s, before the growth has
// ended. The pop and its pause take 1.3 s, so ShrinkBack is called about 1.6 s after the win.
void LevelProgressUI::PlayCompletion() {
  auto& container = dynamic_cast<engine::RectTransform&>(m_Container->transform());
  const float half = m_ScaleDuration * 0.5f;
  engine::DoScale(container, m_CompletionStateScale, half).SetEase(engine::Ease::InOutBack);
  engine::DoAnchorPos(container, engine::Vector2(m_CompletionStatePosition), half)
      .SetEase(engine::Ease::InOutBack);
  engine::Ref<LevelProgressUI> self(this);
  engine::Tweens::DelayedCall(
      k_StepDelay,
      [self] {
        if (!self) return;
        self->m_NodeUI.at(size_t(self->m_CurrentNodeIndex))
            ->UpdateView(LevelProgressNodeState::Completed, true, [self] {
              if (self) self->ShrinkBack();
            });
      },
      false)
      .SetTarget(this);
}

void LevelProgressUI::ShrinkBack() {
  const float half = m_ScaleDuration * 0.5f;
  engine::Ref<LevelProgressUI> self(this);
  engine::Tweens::DelayedCall(
      k_StepDelay,
      [self, half] {
        if (!self) return;
        auto& box = dynamic_cast<engine::RectTransform&>(self->m_Container->transform());
        engine::DoScale(box, self->m_OriginalScale, half).SetEase(engine::Ease::OutExpo);
        engine::DoAnchorPos(box, engine::Vector2(self->m_OriginalPosition), half)
            .SetEase(engine::Ease::OutExpo);
        // Scheduled together with the shrink, not after it: at the defaults the finish is raised
        // 0.3 s into a 0.5 s shrink, and the panel is told to hide while it is still moving.
        engine::Tweens::DelayedCall(
            k_StepDelay,
            [self] {
              if (!self) return;
              self->OnUIFinishAction.Raise();
              self->m_CanvasGroupVisibility->Hide();
            },
            false)
            .SetTarget(self.get());
      },
      false)
      .SetTarget(this);
}
