/*
 * Supplies events that move the component state machine: contact triggers that pass on a relay's
 * collider events after a tag check, and a timer. The two contact subclasses differ only in which
 * relay event Contacts returns; subscribing, filtering and unsubscribing are shared.
 */
#include "framework/statemachines/state_events.h"

#include "engine/core/archive.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "framework/core/common_coroutine.h"
#include "framework/physics/contact_relays.h"

namespace TarnwickGames::StateMachineBehaviour {
namespace {

bool Matches(const std::string& tag, const engine::Collider& other) {
  return tag.empty() || other.sceneObject().CompareTag(tag);
}

}  // namespace

void ContactTrigger::Serialize(engine::Archive& archive) {
  archive.Field("trigger", trigger);
  archive.Field("tagCompare", tagCompare);
}

void ContactTrigger::OnCreate() { Contacts(*trigger).Subscribe(this, &ContactTrigger::OnContact); }

void ContactTrigger::OnDestroy() {
  // The relay may be gone before this component, so the reference is tested before it is used.
  if (trigger) Contacts(*trigger).Unsubscribe(this, &ContactTrigger::OnContact);
}

void ContactTrigger::OnContact(engine::Collider& other) {
  if (Matches(tagCompare, other)) Trigger();
}

engine::Event<engine::Collider&>& EnterTrigger::Contacts(::TriggerEvent& relay) const {
  return relay.OnTriggerEnteredEvent;
}

engine::Event<engine::Collider&>& ExitTrigger::Contacts(::TriggerEvent& relay) const {
  return relay.OnTriggerExitedEvent;
}

void WaitTrigger::Serialize(engine::Archive& archive) { archive.Field("time", time); }

void WaitTrigger::EnableTrigger() {
  // Leaves one delay at most: with time at 1, entering again after 0.6 seconds fires at 1.6, not
  // at 1.0.
  StopAllRoutines();
  StartRoutine(CommonCoroutine::Delay(time, false, [this] { Trigger(); }));
}

}  // namespace TarnwickGames::StateMachineBehaviour
