#pragma once
// The track towards the next boss, shown before a level: five nodes, the levels already cleared in the
// current group of five as completed, the coming level flashing, and the boss's portrait. After a won
// level it grows, pops the node just played and hands over to the end panel: it is the first screen of
// the chain after a level. It shows only while a boss whose skin is still locked lies ahead.

#include <functional>
#include <vector>

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"
#include "engine/tween/tween.h"
#include "framework/data/serialized_dictionary.h"

namespace engine {
class CanvasGroup;
class Image;
class Sprite;
}  // namespace engine
namespace TarnwickGames {
class CanvasGroupVisibility;
class LevelController;
}  // namespace TarnwickGames
class CustomLevelController;
class DVGameOverUI;
class DVLevelStorage;
class DVStateGameController;
class PPrefIntVariable;

ENGINE_ENUM(LevelProgressNodeState, int, InComplete = 0, Progress = 1, Completed = 2)

/// One node of the track.
class LevelProgressNodeUI : public engine::Component {
 public:
  static constexpr float k_CompletedPause = 0.5f;  // seconds between the pop and its callback

  using Sprites = Kestrune::SerializedDataStructure::SerializedDictionary<LevelProgressNodeState,
                                                                          engine::Ref<engine::Sprite>>;

  void Serialize(engine::Archive& archive) override;

  /// Shows the state; a completion with animation pops the frame and then calls back.
  void UpdateView(LevelProgressNodeState state, bool animated,
                  std::function<void()> nodeCompletionCallback = {});
  LevelProgressNodeState state() const { return m_State; }

 protected:
  void OnStart() override;
  void OnDisable() override;

 private:
  void SetSprite(LevelProgressNodeState state);

  float m_CompleteStateAnimatedDuration = 0.8f;  // seconds of the completion pop
  engine::Vector3 m_CompleteStateScale{1.3f, 1.3f, 1.3f};
  float m_ProgressStateFlashingDuration = 0.3f;  // seconds: half a period of the flashing
  Sprites m_LevelProgressSprites;
  engine::Ref<engine::Image> m_NodeParent;  // the frame, which is scaled
  engine::Ref<engine::Image> m_NodeImage;   // the picture, which is swapped and faded
  engine::Tween tweener;
  LevelProgressNodeState m_State = LevelProgressNodeState::Completed;
  bool m_Viewed = false;  // a state was set
};

class LevelProgressUI : public engine::Component {
 public:
  static constexpr int k_NodesPerGroup = 5;
  /// Past this coming level the nodes are not rebuilt.
  static constexpr int k_LastRebuiltLevel = 13;
  static constexpr float k_StepDelay = 0.3f;  // seconds between the steps of the completion

  /// Raised when the track is done after a level.
  engine::Event<> OnUIFinishAction;

  void Serialize(engine::Archive& archive) override;

  /// The first list index at or after the coming level whose level is a boss level with a locked skin
  /// becomes lastBossIndex, and the portrait shows that boss; without one lastBossIndex stays.
  void CheckBossLevelAvailable();
  /// Shows the track when a boss lies ahead.
  void Show();

  int LastBossIndex() const { return lastBossIndex; }
  int CurrentNodeIndex() const { return m_CurrentNodeIndex; }
  const std::vector<engine::Ref<LevelProgressNodeUI>>& Nodes() const { return m_NodeUI; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  int ComingLevel() const;
  bool BossAhead() const { return lastBossIndex >= ComingLevel(); }
  void SetupNode();
  void HandleStateChanged();
  void HandlePlayButtonClicked();
  void HandleLevelEnded(TarnwickGames::LevelController& controller);
  void PlayCompletion();
  void ShrinkBack();

  engine::Ref<DVGameOverUI> m_GameOverUI;
  engine::Ref<DVLevelStorage> m_LevelStorage;
  engine::Ref<PPrefIntVariable> m_PlayerLevelArchived;
  engine::Ref<TarnwickGames::CanvasGroupVisibility> m_CanvasGroupVisibility;
  engine::Ref<engine::CanvasGroup> m_Container;
  std::vector<engine::Ref<LevelProgressNodeUI>> m_NodeUI;
  engine::Ref<engine::Image> m_BossAvatarSprite;
  engine::Ref<DVStateGameController> m_StateGameController;
  engine::Vector3 m_CompletionStatePosition{0, 0, 0};  // the container's anchored x and y
  engine::Vector3 m_CompletionStateScale{1, 1, 1};
  float m_ScaleDuration = 1;  // seconds: half to grow, half to shrink
  engine::Ref<CustomLevelController> m_CustomLevelController;
  int lastBossIndex = -1;  // none found yet
  int m_CurrentNodeIndex = 0;
  engine::Vector3 m_OriginalScale{1, 1, 1};
  engine::Vector3 m_OriginalPosition{0, 0, 0};
};
