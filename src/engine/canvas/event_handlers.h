#pragma once
// What interface components implement to hear the pointer, and what they are told. The event system
// calls the first component up the hierarchy from the hit graphic that implements the handler.

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class SceneObject;

struct PointerEventData {
  int pointerId = 0;
  int button = 0;          // 0 is the primary button or the finger
  Vector2 position{0, 0};  // screen pixels from the bottom left
  Vector2 delta{0, 0};     // since the previous event of this pointer
  Vector2 pressPosition{0, 0};
  bool dragging = false;
  bool eligibleForClick = false;
  bool used = false;                 // a handler may mark the event as taken
  Ref<SceneObject> pointerEnter;     // the object under the pointer
  Ref<SceneObject> pointerPress;     // the object that took the press
  Ref<SceneObject> rawPointerPress;  // the object that was hit by the press
  Ref<SceneObject> pointerDrag;      // the object being dragged
  float clickTime = 0;               // unscaled seconds of the last click
  int clickCount = 0;

  void Use() { used = true; }
};

class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& event) = 0;
};
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& event) = 0;
};
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& event) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& event) = 0;
};
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& event) = 0;
};
/// Told at the press, before any drag, so that a scroll view can stop its glide.
class InitializePotentialDragHandler {
 public:
  virtual ~InitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& event) = 0;
};
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& event) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(PointerEventData& event) = 0;
};
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& event) = 0;
};
class SelectHandler {
 public:
  virtual ~SelectHandler() = default;
  virtual void OnSelect() = 0;
};
class DeselectHandler {
 public:
  virtual ~DeselectHandler() = default;
  virtual void OnDeselect() = 0;
};
/// Told once a frame while its object is selected: text fields read the keyboard here.
class UpdateSelectedHandler {
 public:
  virtual ~UpdateSelectedHandler() = default;
  virtual void OnUpdateSelected() = 0;
};

}  // namespace engine
