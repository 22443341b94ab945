/*
 * Carries an animation event's text from the trigger to the listener's entries. The listener looks
 * for its trigger once, at creation, and unsubscribes at destruction if that trigger still exists.
 */
#include "gameplay/characters/animation_event_trigger.h"

void AnimationEventTrigger::TriggerAnimationEvent(std::string stringParam) {
  OnAnimationEventTriggered.Raise(
      TriggeredEventData{engine::Ref<AnimationEventTrigger>(this), std::move(stringParam)});
}

void AnimationEventListener::EventTuple::Serialize(engine::Archive& archive) {
  archive.Field("eventString", eventString);
  archive.Field("action", action);
}

void AnimationEventListener::Serialize(engine::Archive& archive) { archive.Field("eventList", eventList); }

void AnimationEventListener::OnCreate() {
  // Without a trigger beside it, the listener subscribes to nothing and its entries do not run.
  trigger = GetComponent<AnimationEventTrigger>();
  if (AnimationEventTrigger* found = trigger.get())
    found->OnAnimationEventTriggered.Subscribe(this, &AnimationEventListener::HandleEvent);
}

void AnimationEventListener::OnDestroy() {
  if (AnimationEventTrigger* found = trigger.get())
    found->OnAnimationEventTriggered.Unsubscribe(this, &AnimationEventListener::HandleEvent);
}

void AnimationEventListener::HandleEvent(const AnimationEventTrigger::TriggeredEventData& data) {
  for (EventTuple& entry : eventList) {
    // The search goes on after a match: with entries "step", "hit", "step", the text "step" runs
    // the first and third.
    if (entry.eventString == data.stringParam) entry.action.Invoke();
  }
}
