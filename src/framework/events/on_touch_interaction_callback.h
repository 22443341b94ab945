#pragma once
// OnTouchInteractionCallback: relays the interface toolkit's pointer callbacks of its object, first to
// the inspector event of the kind, then to the code event, with the same event data.

#include "engine/canvas/event_handlers.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/inspector_event.h"

namespace Kestrune::Events {

class OnTouchInteractionCallback : public engine::Component,
                                   public engine::PointerDownHandler,
                                   public engine::PointerUpHandler,
                                   public engine::PointerClickHandler,
                                   public engine::DragHandler,
                                   public engine::BeginDragHandler,
                                   public engine::EndDragHandler {
 public:
  using Data = engine::PointerEventData;

  engine::InspectorEvent<Data&> onBeginDragEvent;
  engine::InspectorEvent<Data&> onEndDragEvent;
  engine::InspectorEvent<Data&> onDragEvent;
  engine::InspectorEvent<Data&> onPointerDownEvent;
  engine::InspectorEvent<Data&> onPointerUpEvent;
  engine::InspectorEvent<Data&> onPointerClickEvent;

  engine::Event<Data&> onBeginDrag;
  engine::Event<Data&> onEndDrag;
  engine::Event<Data&> onDrag;
  engine::Event<Data&> onPointerDown;
  engine::Event<Data&> onPointerUp;
  engine::Event<Data&> onPointerClick;

  // The toolkit's callbacks.
  void OnPointerDown(Data& eventData) override;
  void OnPointerUp(Data& eventData) override;
  void OnPointerClick(Data& eventData) override;
  void OnDrag(Data& eventData) override;
  void OnBeginDrag(Data& eventData) override;
  void OnEndDrag(Data& eventData) override;

  void Serialize(engine::Archive& archive) override;
};

}  // namespace Kestrune::Events
