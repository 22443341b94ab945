#pragma once
// OnTouchInteractionCallback: relays the interface toolkit's pointer callbacks of its object, first to
// the inspector event of the kind, then to the code event, with the same event data.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/inspector_event.h"

namespace engine {
class PointerEventData;  // the interface toolkit's
}

namespace Kestrune::Events {

class OnTouchInteractionCallback : public engine::Component {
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
  virtual void OnPointerDown(Data& eventData);
  virtual void OnPointerUp(Data& eventData);
  virtual void OnPointerClick(Data& eventData);
  virtual void OnDrag(Data& eventData);
  virtual void OnBeginDrag(Data& eventData);
  virtual void OnEndDrag(Data& eventData);

  void Serialize(engine::Archive& archive) override;
};

}  // namespace Kestrune::Events
