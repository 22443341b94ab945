/*
 * Hands the type registry a literal string name for each enum, component and asset of the event
 * layer. Where a name is not enough, the TypeInfo reference that a registration returns is used to
 * attach a method or an execution order. The last step hooks the shared constants into the world's
 * Reset stage, so one call covers both the types and their clean-up.
 */
#include "framework/events/register_events.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "framework/data/game_object_pool_so.h"
#include "framework/data/particle_pool_so.h"
#include "framework/events/activate_only_raise_event.h"
#include "framework/events/application_lifecycle_event_notifier.h"
#include "framework/events/event_channel.h"
#include "framework/events/game_event_listeners.h"
#include "framework/events/game_event_notifier.h"
#include "framework/events/on_touch_interaction_callback.h"
#include "framework/events/zorvel_lifecycle_event.h"
#include "framework/helpers/const.h"

namespace framework {

void RegisterEventTypes() {
  using namespace engine;
  using namespace Kestrune::Events;

  TypeRegistry::Enum<ApplicationLifecycleEventCode>("ApplicationLifecycleEventCode");
  TypeRegistry::Enum<ActivateBehaviour>("Kestrune.Events.ActivateOnlyRaiseEvent.ActivateBehaviour");

  TypeRegistry::Component<GameEventListeners>("Kestrune.Events.GameEventListeners");
  TypeInfo& notifier = TypeRegistry::Component<GameEventNotifier>("Kestrune.Events.GameEventNotifier");
  // The cast spells out the exact signature, no arguments and no result, so the address stays
  // unambiguous even if RaiseEvent has overloads.
  TypeRegistry::Method(notifier, "RaiseEvent",
                       static_cast<void (GameEventNotifier::*)()>(&GameEventNotifier::RaiseEvent));
  // The order comes from the class's own constant, so it is changed there and not here.
  TypeRegistry::Component<ActivateOnlyRaiseEvent>("Kestrune.Events.ActivateOnlyRaiseEvent").executionOrder =
      ActivateOnlyRaiseEvent::kExecutionOrder;
  TypeRegistry::Component<ActivateOnlyRaiseEvent::CoroutineRunnerTemporary>(
      "Kestrune.Events.ActivateOnlyRaiseEvent.CoroutineRunnerTemporary");
  TypeRegistry::Component<OnTouchInteractionCallback>("Kestrune.Events.OnTouchInteractionCallback");
  TypeRegistry::Component<ZorvelLifecycleEvent>("Kestrune.Events.ZorvelLifecycleEvent");
  TypeRegistry::Component<ApplicationLifecycleEventNotifier>("ApplicationLifecycleEventNotifier");

  TypeRegistry::Asset<ParamsEventChannelSO>("ParamsEventChannelSO");
  TypeInfo& voidChannel = TypeRegistry::Asset<VoidEventChannelSO>("VoidEventChannelSO");
  TypeRegistry::Method(voidChannel, "RaiseEvent", &VoidEventChannelSO::RaiseEvent);

  TypeRegistry::Asset<GameObjectPoolSO>("GameObjectPoolSO");
  TypeRegistry::Asset<ParticlePoolSO>("ParticlePoolSO");

  // Emptying the cached tables makes the next lookup ask the engine again.
  World::AddStage(Stage::Reset, "shared constants", [] { Const::Reset(); });
}

}  // namespace framework
