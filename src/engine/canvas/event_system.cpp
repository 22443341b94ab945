/*
 * Turns the queued pointer events into Press, Move and Release, which find the topmost graphic
 * under the point and search upwards from its object for handlers. A single State carries the
 * press, the hover chain and the selection from one event to the next, so one pointer is followed
 * at a time. Handlers get that shared event data itself, not a copy: what one writes, the next one
 * sees. They may also change the scene, so objects are held as Refs and tested again between
 * calls.
 */
#include "engine/canvas/event_system.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/draw_list.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

struct State {
  PointerEventData pointer;
  // Kept apart from pointerPress, which stays empty when a press finds no handler.
  bool pressed = false;
  std::vector<Ref<SceneObject>> hovered;  // the object under the pointer and those above it
  Ref<SceneObject> pointerClick;          // the object whose click handler took the press
  Ref<SceneObject> selected;
};
State s;

constexpr float kDoubleClickSeconds = 0.3f;

/// Calls `call` on every enabled component of `object` that implements H, each in the guard.
template <typename H, typename F>
void SendTo(SceneObject* object, F&& call) {
  if (!object || object->IsDestroying()) return;
  const std::vector<Component*> components = object->components();  // a handler may add components
  for (Component* component : components) {
    // Tested just before each call, since an earlier handler in this loop may have disabled the
    // component.
    if (component->IsDestroying() || !component->enabled()) continue;
    if (H* handler = dynamic_cast<H*>(component)) Guarded(component, [&] { call(*handler); });
  }
}

/// Finds the nearest object at or above `object` with a handler and calls every handler on it (a
/// button and a response beside it both hear the press); returns that object.
template <typename H, typename F>
SceneObject* ExecuteAbove(SceneObject* object, F&& call) {
  H* handler = EventSystem::HandlerAbove<H>(object);
  if (!handler) return nullptr;
  // H is an interface outside the Component hierarchy, hence the cross-cast. It cannot give null
  // here, because HandlerAbove reached the handler from a Component.
  SceneObject* owner = &dynamic_cast<Component*>(handler)->sceneObject();
  SendTo<H>(owner, call);
  return owner;
}

// Tells whether the graphic takes a pointer at this point. World-space canvases are left out, and
// so are canvases without an enabled GraphicRaycaster on their own object. Of the group effect
// only blocksRaycasts counts: a graphic that is not interactable still takes the hit and covers
// what lies below it.
bool HitsGraphic(Graphic& graphic, Vector2 point) {
  if (!graphic.raycastTarget() || !graphic.isActiveAndEnabled()) return false;
  Canvas* canvas = graphic.canvas();
  if (!canvas || canvas->renderMode() == RenderMode::WorldSpace) return false;
  const GraphicRaycaster* raycaster = canvas->sceneObject().GetComponent<GraphicRaycaster>();
  if (!raycaster || !raycaster->enabled()) return false;
  RectTransform* rect = graphic.rectTransform();
  if (!rect || !rect->ContainsWorldPoint(point)) return false;
  // What a mask above cuts away cannot be hit either, even inside the graphic's own rectangle.
  if (const std::optional<Rect> clip = ClipRectAbove(graphic.transform()); clip && !clip->Contains(point)) {
    return false;
  }
  return CanvasGroup::EffectOn(graphic.transform()).blocksRaycasts;
}

// Compares the new chain, from the hit object up to its root, with the last one and tells only the
// difference. Going from panel/button to panel/slider, the button hears exit and the slider enter,
// while the panel hears nothing. Exits run from the innermost object outwards, enters from the
// outermost inwards.
void UpdateHover(SceneObject* hit) {
  std::vector<Ref<SceneObject>> chain;
  for (SceneObject* at = hit; at; at = at->ParentObject()) chain.emplace_back(at);
  auto contains = [](const std::vector<Ref<SceneObject>>& list, const Ref<SceneObject>& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
  };
  // The old chain is copied and the new state stored before any handler runs, so a handler sees
  // the new hover and cannot disturb these loops.
  const std::vector<Ref<SceneObject>> old = s.hovered;
  s.hovered = chain;
  s.pointer.pointerEnter = Ref<SceneObject>(hit);
  for (const Ref<SceneObject>& gone : old) {
    if (!contains(chain, gone) && gone) {
      SendTo<PointerExitHandler>(gone.get(), [](PointerExitHandler& h) { h.OnPointerExit(s.pointer); });
    }
  }
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!contains(old, *it) && *it) {
      SendTo<PointerEnterHandler>(it->get(), [](PointerEnterHandler& h) { h.OnPointerEnter(s.pointer); });
    }
  }
}

SceneObject* HitObject(Vector2 position) {
  Graphic* graphic = EventSystem::RaycastTopmost(position);
  return graphic ? &graphic->sceneObject() : nullptr;
}

void Press(Vector2 position, int button) {
  PointerEventData& p = s.pointer;
  // Must come before the position is overwritten, or the delta would be zero.
  p.delta = position - p.position;
  p.position = position;
  p.button = button;
  p.used = false;
  SceneObject* hit = HitObject(position);
  UpdateHover(hit);
  p.pressPosition = position;
  p.eligibleForClick = true;
  p.dragging = false;
  p.rawPointerPress = Ref<SceneObject>(hit);
  s.pressed = true;

  // Pressing elsewhere ends the selection of what was selected.
  SceneObject* downTarget =
      EventSystem::HandlerAbove<PointerDownHandler>(hit)
          ? &dynamic_cast<Component*>(EventSystem::HandlerAbove<PointerDownHandler>(hit))->sceneObject()
          : nullptr;
  // Done before the down handlers run, so that one which selects its own object is not undone.
  // Pressing the selected object again keeps it selected.
  if (s.selected && s.selected.get() != downTarget) EventSystem::SetSelected(nullptr);

  SceneObject* pressed =
      ExecuteAbove<PointerDownHandler>(hit, [](PointerDownHandler& h) { h.OnPointerDown(s.pointer); });
  PointerClickHandler* clickHandler = EventSystem::HandlerAbove<PointerClickHandler>(hit);
  SceneObject* clickObject = clickHandler ? &dynamic_cast<Component*>(clickHandler)->sceneObject() : nullptr;
  // An object that handles clicks but not presses still counts as pressed.
  if (!pressed) pressed = clickObject;
  const float now = float(Time::unscaledTime());
  if (pressed && pressed == p.pointerPress.get() && now - p.clickTime < kDoubleClickSeconds) {
    ++p.clickCount;
  } else {
    p.clickCount = 1;
  }
  p.clickTime = now;
  p.pointerPress = Ref<SceneObject>(pressed);
  // Stored separately because the two can differ: a child may handle the press while its parent
  // handles the click.
  s.pointerClick = Ref<SceneObject>(clickObject);
  DragHandler* dragHandler = EventSystem::HandlerAbove<DragHandler>(hit);
  SceneObject* dragObject = dragHandler ? &dynamic_cast<Component*>(dragHandler)->sceneObject() : nullptr;
  p.pointerDrag = Ref<SceneObject>(dragObject);
  if (dragObject) {
    SendTo<InitializePotentialDragHandler>(
        dragObject, [](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(s.pointer); });
  }
}

void Move(Vector2 position) {
  PointerEventData& p = s.pointer;
  p.delta = position - p.position;
  p.position = position;
  UpdateHover(HitObject(position));
  // Hover follows the pointer with or without a press; dragging needs both a press and a drag
  // handler found by it.
  if (!s.pressed || !p.pointerDrag) return;
  // Measured from the press, not from the last move: pressed at (100, 100), a move to (106, 100)
  // is 6 pixels and no drag, then (106, 108) is 10 and starts one. The same move goes on to send
  // the first OnDrag.
  if (!p.dragging && glm::length(position - p.pressPosition) >= EventSystem::kDragThreshold) {
    SendTo<BeginDragHandler>(p.pointerDrag.get(), [](BeginDragHandler& h) { h.OnBeginDrag(s.pointer); });
    p.dragging = true;
    // A drag is not a click: the pressed object hears its release now.
    if (p.pointerPress && p.pointerPress != p.pointerDrag) {
      SendTo<PointerUpHandler>(p.pointerPress.get(), [](PointerUpHandler& h) { h.OnPointerUp(s.pointer); });
      // Cleared so that Release does not send a second OnPointerUp. An object that is both pressed
      // and dragged skips this and hears its release at the end.
      p.pointerPress.reset();
    }
    p.eligibleForClick = false;
  }
  if (p.dragging && p.pointerDrag) {
    SendTo<DragHandler>(p.pointerDrag.get(), [](DragHandler& h) { h.OnDrag(s.pointer); });
  }
}

// Sends up, click and end of drag in that order. The fields are cleared afterwards because the
// handlers read them; the exit handlers called last find them empty.
void Release(Vector2 position) {
  PointerEventData& p = s.pointer;
  p.delta = position - p.position;
  p.position = position;
  SceneObject* hit = HitObject(position);
  if (p.pointerPress) {
    SendTo<PointerUpHandler>(p.pointerPress.get(), [](PointerUpHandler& h) { h.OnPointerUp(s.pointer); });
  }
  PointerClickHandler* clickHandler = EventSystem::HandlerAbove<PointerClickHandler>(hit);
  SceneObject* clickObject = clickHandler ? &dynamic_cast<Component*>(clickHandler)->sceneObject() : nullptr;
  // A click needs the release to lead to the same click object as the press, though the graphics
  // hit may differ, such as a button's label and its background.
  if (p.eligibleForClick && clickObject && s.pointerClick.get() == clickObject) {
    SendTo<PointerClickHandler>(clickObject, [](PointerClickHandler& h) { h.OnPointerClick(s.pointer); });
  }
  if (p.dragging && p.pointerDrag) {
    SendTo<EndDragHandler>(p.pointerDrag.get(), [](EndDragHandler& h) { h.OnEndDrag(s.pointer); });
  }
  p.dragging = false;
  p.eligibleForClick = false;
  p.pointerPress.reset();
  p.rawPointerPress.reset();
  p.pointerDrag.reset();
  s.pointerClick.reset();
  s.pressed = false;
  // A finger that lifts leaves whatever it was over.
  UpdateHover(nullptr);
}

}  // namespace

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 screenPoint) {
  std::vector<Graphic*> hits;
  std::vector<DrawnGraphic> graphics = GraphicsInDrawOrder();
  // What is drawn last lies on top, so the list is walked backwards.
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
    if (HitsGraphic(*it->graphic, screenPoint)) hits.push_back(it->graphic);
  }
  return hits;
}

Graphic* EventSystem::RaycastTopmost(Vector2 screenPoint) {
  std::vector<DrawnGraphic> graphics = GraphicsInDrawOrder();
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
    if (HitsGraphic(*it->graphic, screenPoint)) return it->graphic;
  }
  return nullptr;
}

bool EventSystem::IsPointerOverInterface() { return RaycastTopmost(Input::mousePosition()) != nullptr; }

bool EventSystem::IsPointerOverInterface(int pointerId) {
  return s.pointer.pointerId == pointerId && s.pointer.pointerEnter;
}

SceneObject* EventSystem::currentSelected() { return s.selected.get(); }

void EventSystem::SetSelected(SceneObject* object) {
  if (s.selected.get() == object) return;
  SceneObject* old = s.selected.get();
  // Replaced before anyone is told, so OnDeselect already finds the new object as the current
  // selection.
  s.selected = Ref<SceneObject>(object);
  if (old) SendTo<DeselectHandler>(old, [](DeselectHandler& h) { h.OnDeselect(); });
  // OnDeselect may itself have selected something else; that nested call has told its own object,
  // and this one is no longer selected.
  if (object && s.selected.get() == object)
    SendTo<SelectHandler>(object, [](SelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Process() {
  for (const Input::PointerEvent& event : Input::pointerEvents()) {
    // Presses and releases of other buttons are dropped, but moves pass whatever button they
    // carry.
    if (event.button != 0 && event.kind != Input::PointerEvent::Kind::Move) continue;  // one finger
    switch (event.kind) {
      case Input::PointerEvent::Kind::Down:
        // A second press without a release between them first closes the open one, so handlers
        // hear its end before the new press starts.
        if (s.pressed) Release(event.position);
        Press(event.position, event.button);
        break;
      case Input::PointerEvent::Kind::Move:
        Move(event.position);
        break;
      case Input::PointerEvent::Kind::Up:
        if (s.pressed) Release(event.position);
        break;
    }
  }
  // Read after the events, so an object selected by this frame's press is updated in the same
  // frame.
  if (SceneObject* selected = s.selected.get()) {
    SendTo<UpdateSelectedHandler>(selected, [](UpdateSelectedHandler& h) { h.OnUpdateSelected(); });
  }
}

// Forgets everything silently: no exit, up or deselect handler is called.
void EventSystem::Reset() { s = State{}; }

}  // namespace engine
