/*
 * Enters the two timed reward assets and the two components that work with them in the type
 * registry, under their plain class names.
 */
#include "economy/timed_rewards/register_timed_rewards.h"

#include "economy/timed_rewards/time_based_reward_so.h"
#include "economy/timed_rewards/timed_reward_components.h"
#include "engine/core/type_registry.h"

namespace economy {

void RegisterTimedRewardTypes() {
  using engine::TypeRegistry;
  engine::TypeInfo& timed = TypeRegistry::Asset<TimeBasedRewardSO>("TimeBasedRewardSO");
  // Added to the base asset's entry; DayBasedRewardSO gets no method entry of its own here.
  TypeRegistry::Method(timed, "ResetTime", &TimeBasedRewardSO::ResetTime);
  TypeRegistry::Asset<DayBasedRewardSO>("DayBasedRewardSO");
  TypeRegistry::Component<TimeBasedTextUpdater>("TimeBasedTextUpdater");
  TypeRegistry::Component<UpdateTimeBasedRewardSO>("UpdateTimeBasedRewardSO");
}

}  // namespace economy
