#pragma once
// The event system: turns this frame's pointer events, in the order they arrived, into enter, exit,
// down, up, click, drag and drop calls on interface components, and keeps the selected object. It runs
// in the frame's input stage; a press and a release in one frame make one click.

#include <vector>

#include "engine/canvas/event_handlers.h"

namespace engine {

class Graphic;
class SceneObject;

class EventSystem {
 public:
  static constexpr float kDragThreshold = 10;  // pixels a press must move before it is a drag

  /// The topmost graphic that takes raycasts at a screen point, or null.
  static Graphic* RaycastTopmost(Vector2 screenPoint);
  /// Every graphic hit at the point, topmost first.
  static std::vector<Graphic*> RaycastAll(Vector2 screenPoint);
  /// Whether the pointer is over an interface element that takes raycasts now.
  static bool IsPointerOverInterface();
  /// Whether the event system last found that pointer (a finger id) over an interface element.
  static bool IsPointerOverInterface(int pointerId);

  static SceneObject* currentSelected();
  /// Deselects the old object and selects the new one (null for none), telling both.
  static void SetSelected(SceneObject* object);

  /// The input stage: processes this frame's pointer events, then tells the selected object.
  static void Process();
  static void Reset();

  /// The component on `object` or above it that implements H, enabled and active; null for none.
  template <typename H>
  static H* HandlerAbove(SceneObject* object);
};

}  // namespace engine

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace engine {

template <typename H>
H* EventSystem::HandlerAbove(SceneObject* object) {
  for (SceneObject* at = object; at; at = at->ParentObject()) {
    if (!at->activeInHierarchy() || at->IsDestroying()) continue;
    for (Component* component : at->components()) {
      if (component->IsDestroying() || !component->enabled()) continue;
      if (H* handler = dynamic_cast<H*>(component)) return handler;
    }
  }
  return nullptr;
}

}  // namespace engine
