#pragma once
// The interface seen from outside: where an element is on screen, whether the player can see and use
// it, and what it says. The program's script commands `tap PATH` and `dump` read it.

#include <optional>
#include <string>
#include <string_view>

#include "engine/canvas/rect_transform.h"

namespace engine {

class SceneObject;

struct InterfaceElement {
  Rect rect;                         // on screen: pixels from the bottom left
  bool visible = false;              // active, under a canvas, alpha above 0 and not clipped away
  std::optional<bool> interactable;  // for controls only
  std::optional<std::string> text;   // for labels and text fields only

  Vector2 center() const { return rect.center(); }
};

class Interface {
 public:
  /// The interface element at a scene path ("Canvas/Panel/Play", as SceneObject::Find takes it);
  /// none when there is no such object or it is not an interface element.
  static std::optional<InterfaceElement> Find(std::string_view path);
  /// The same for an object in hand; none when it has no interface rectangle.
  static std::optional<InterfaceElement> Describe(const SceneObject& object);
};

}  // namespace engine
