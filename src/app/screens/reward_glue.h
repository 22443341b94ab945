#pragma once
// Free rewards of the shop: a taker of a timed reward that the player taps (or skips the wait of by
// watching a video), and the grant of an item's reward, for the events that content wires.

#include "economy/items/resource_location_provider.h"
#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/inspector_event.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine
namespace TarnwickGames::Monetization {
class RVButtonBehavior;
struct RewardGrantedEventData;
}  // namespace TarnwickGames::Monetization
class ItemSO;
class TimeBasedRewardSO;

namespace app {

/// Grants the first reward module of an item, tagged with this place for analytics when it pays
/// currency or draws a pack.
class DVRewardGranter : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

  void Grant();

 private:
  engine::Ref<ItemSO> m_Reward;
  ResourceLocationProvider m_ResourceLocationProvider;
};

/// A timed reward taken by a tap: the button works while the reward is available and shows the ready
/// object, else the waiting one, on which a rewarded video takes the reward at once. Taking it restarts
/// the cooldown and raises OnGetReward, through which the scene grants it. A clock set back makes the
/// reward wait longer, never pay again.
class DVTimedRewardButton : public engine::Component {
 public:
  engine::InspectorEvent<> OnGetReward;

  void Serialize(engine::Archive& archive) override;

  /// Takes the reward when it is available.
  void Take();

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnLateFrame() override;

 private:
  void TakeNow();
  void OnVideoWatched(TarnwickGames::Monetization::RewardGrantedEventData);

  engine::Ref<TimeBasedRewardSO> m_TimeBasedRewardSO;
  engine::Ref<engine::Button> m_Button;
  engine::Ref<engine::SceneObject> m_Ready;
  engine::Ref<engine::SceneObject> m_Waiting;
  engine::Ref<TarnwickGames::Monetization::RVButtonBehavior> m_VideoButton;  // optional
};

/// Registers the types of this folder's reward glue.
void RegisterRewardGlue();

}  // namespace app
