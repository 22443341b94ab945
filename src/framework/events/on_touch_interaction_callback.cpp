#include "framework/events/on_touch_interaction_callback.h"

#include "engine/core/archive.h"

namespace Kestrune::Events {

void OnTouchInteractionCallback::OnPointerDown(Data& eventData) {
  onPointerDownEvent.Invoke(eventData);
  onPointerDown.Raise(eventData);
}

void OnTouchInteractionCallback::OnPointerUp(Data& eventData) {
  onPointerUpEvent.Invoke(eventData);
  onPointerUp.Raise(eventData);
}

void OnTouchInteractionCallback::OnPointerClick(Data& eventData) {
  onPointerClickEvent.Invoke(eventData);
  onPointerClick.Raise(eventData);
}

void OnTouchInteractionCallback::OnDrag(Data& eventData) {
  onDragEvent.Invoke(eventData);
  onDrag.Raise(eventData);
}

void OnTouchInteractionCallback::OnBeginDrag(Data& eventData) {
  onBeginDragEvent.Invoke(eventData);
  onBeginDrag.Raise(eventData);
}

void OnTouchInteractionCallback::OnEndDrag(Data& eventData) {
  onEndDragEvent.Invoke(eventData);
  onEndDrag.Raise(eventData);
}

void OnTouchInteractionCallback::Serialize(engine::Archive& archive) {
  archive.Field("onBeginDragEvent", onBeginDragEvent);
  archive.Field("onEndDragEvent", onEndDragEvent);
  archive.Field("onDragEvent", onDragEvent);
  archive.Field("onPointerDownEvent", onPointerDownEvent);
  archive.Field("onPointerUpEvent", onPointerUpEvent);
  archive.Field("onPointerClickEvent", onPointerClickEvent);
}

}  // namespace Kestrune::Events
