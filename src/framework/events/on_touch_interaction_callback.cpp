/*
 * Turns each pointer callback into two notifications, by passing the pair of events for its kind
 * to Relay. The order of the two is thus fixed in one place for all six kinds. The event data
 * travels by reference, so a change that an inspector listener makes to it is visible to the code
 * listeners after it.
 */
#include "framework/events/on_touch_interaction_callback.h"

#include "engine/core/archive.h"

namespace Kestrune::Events {

namespace {

using Data = OnTouchInteractionCallback::Data;

// The inspector event of the kind hears first, then the code event, with the same data.
void Relay(engine::InspectorEvent<Data&>& inspectorEvent, engine::Event<Data&>& codeEvent, Data& eventData) {
  inspectorEvent.Invoke(eventData);
  codeEvent.Raise(eventData);
}

}  // namespace

void OnTouchInteractionCallback::OnPointerDown(Data& eventData) {
  Relay(onPointerDownEvent, onPointerDown, eventData);
}
void OnTouchInteractionCallback::OnPointerUp(Data& eventData) {
  Relay(onPointerUpEvent, onPointerUp, eventData);
}
void OnTouchInteractionCallback::OnPointerClick(Data& eventData) {
  Relay(onPointerClickEvent, onPointerClick, eventData);
}
void OnTouchInteractionCallback::OnDrag(Data& eventData) { Relay(onDragEvent, onDrag, eventData); }
void OnTouchInteractionCallback::OnBeginDrag(Data& eventData) {
  Relay(onBeginDragEvent, onBeginDrag, eventData);
}
void OnTouchInteractionCallback::OnEndDrag(Data& eventData) { Relay(onEndDragEvent, onEndDrag, eventData); }

// Covers the inspector events alone; subscriptions to the code events are not stored, so they have
// to be made at run time.
void OnTouchInteractionCallback::Serialize(engine::Archive& archive) {
  archive.Field("onBeginDragEvent", onBeginDragEvent);
  archive.Field("onEndDragEvent", onEndDragEvent);
  archive.Field("onDragEvent", onDragEvent);
  archive.Field("onPointerDownEvent", onPointerDownEvent);
  archive.Field("onPointerUpEvent", onPointerUpEvent);
  archive.Field("onPointerClickEvent", onPointerClickEvent);
}

}  // namespace Kestrune::Events
