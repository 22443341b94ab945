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

void EnterTrigger::Serialize(engine::Archive& archive) {
  archive.Field("trigger", trigger);
  archive.Field("tagCompare", tagCompare);
}

void EnterTrigger::OnCreate() { trigger->OnTriggerEnteredEvent.Subscribe(this, &EnterTrigger::OnContact); }

void EnterTrigger::OnDestroy() {
  if (trigger) trigger->OnTriggerEnteredEvent.Unsubscribe(this, &EnterTrigger::OnContact);
}

void EnterTrigger::OnContact(engine::Collider& other) {
  if (Matches(tagCompare, other)) Trigger();
}

void ExitTrigger::Serialize(engine::Archive& archive) {
  archive.Field("trigger", trigger);
  archive.Field("tagCompare", tagCompare);
}

void ExitTrigger::OnCreate() { trigger->OnTriggerExitedEvent.Subscribe(this, &ExitTrigger::OnContact); }

void ExitTrigger::OnDestroy() {
  if (trigger) trigger->OnTriggerExitedEvent.Unsubscribe(this, &ExitTrigger::OnContact);
}

void ExitTrigger::OnContact(engine::Collider& other) {
  if (Matches(tagCompare, other)) Trigger();
}

void WaitTrigger::Serialize(engine::Archive& archive) { archive.Field("time", time); }

void WaitTrigger::EnableTrigger() {
  StopAllRoutines();
  StartRoutine(CommonCoroutine::Delay(time, false, [this] { Trigger(); }));
}

}  // namespace TarnwickGames::StateMachineBehaviour
