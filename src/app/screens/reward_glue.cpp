/*
 * Hands out rewards in two ways: by granting an item directly, or by taking a timed reward and
 * raising an event for others to act on. The timed button has two paths that meet in TakeNow: a
 * tap passes through Take, which checks availability, while a watched video goes straight there.
 * Its look is not set by either path but read anew from the timed reward each late frame.
 */
#include "app/screens/reward_glue.h"

#include <memory>

#include "economy/items/item_so.h"
#include "economy/items/item_so_helper.h"
#include "economy/items/reward_modules.h"
#include "economy/timed_rewards/time_based_reward_so.h"
#include "engine/canvas/selectable.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_registry.h"
#include "services/ads/rv_button_behavior.h"

namespace app {

void DVRewardGranter::Serialize(engine::Archive& archive) {
  archive.Field("m_Reward", m_Reward);
  archive.Field("m_ResourceLocationProvider", m_ResourceLocationProvider);
}

void DVRewardGranter::Grant() {
  ItemSO& reward = m_Reward.Checked();
  // One provider is shared by both modules. It has to be set before GrantReward runs, so that the
  // grant can carry the place; an item with neither module is granted without it.
  auto provider = std::make_shared<ResourceLocationProvider>(m_ResourceLocationProvider);
  if (auto currency = reward.GetModule<CurrencyRewardModule>())
    currency->setResourceLocationProvider(provider);
  if (auto pack = reward.GetModule<RandomGachaPackRewardModule>())
    pack->setResourceLocationProvider(provider);
  ItemSOHelper::GrantReward(reward);
}

void DVTimedRewardButton::Serialize(engine::Archive& archive) {
  archive.Field("OnGetReward", OnGetReward);
  archive.Field("m_TimeBasedRewardSO", m_TimeBasedRewardSO);
  archive.Field("m_Button", m_Button);
  archive.Field("m_Ready", m_Ready);
  archive.Field("m_Waiting", m_Waiting);
  archive.Field("m_VideoButton", m_VideoButton);
}

void DVTimedRewardButton::OnCreate() {
  // Both buttons may be left unset. Subscriptions last from creation to destruction, so disabling
  // the component does not end them.
  if (m_Button) m_Button->onClick.Subscribe(this, &DVTimedRewardButton::Take);
  if (m_VideoButton) m_VideoButton->OnRewardGranted.Subscribe(this, &DVTimedRewardButton::OnVideoWatched);
}

void DVTimedRewardButton::OnDestroy() {
  if (m_Button) m_Button->onClick.Unsubscribe(this, &DVTimedRewardButton::Take);
  if (m_VideoButton) m_VideoButton->OnRewardGranted.Unsubscribe(this, &DVTimedRewardButton::OnVideoWatched);
}

void DVTimedRewardButton::OnLateFrame() {
  const bool ready = m_TimeBasedRewardSO->canGetReward();
  if (m_Button) m_Button->setInteractable(ready);
  for (auto [object, shown] : {std::pair{m_Ready, ready}, std::pair{m_Waiting, !ready}}) {
    // SetActive is called only when the state differs, as this runs every frame.
    if (object && object->activeSelf() != shown) object->SetActive(shown);
  }
}

void DVTimedRewardButton::Take() {
  // Availability is asked again at the tap, since the button's state dates from the last late
  // frame.
  if (m_TimeBasedRewardSO->canGetReward()) TakeNow();
}

void DVTimedRewardButton::TakeNow() {
  m_TimeBasedRewardSO->GetReward();
  OnGetReward.Invoke();
}

// The video buys the wait: the reward is taken now and its cooldown starts again.
void DVTimedRewardButton::OnVideoWatched(TarnwickGames::Monetization::RewardGrantedEventData) { TakeNow(); }

void RegisterRewardGlue() {
  using engine::TypeRegistry;
  engine::TypeInfo& granter = TypeRegistry::Component<DVRewardGranter>("DVRewardGranter");
  // Registering the method by name lets an event wired in content call it.
  TypeRegistry::Method(granter, "Grant", &DVRewardGranter::Grant);
  TypeRegistry::Component<DVTimedRewardButton>("DVTimedRewardButton");
}

}  // namespace app
