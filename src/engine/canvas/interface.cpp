/*
 * Answers whether an interface element can be seen and used, and what it says, by reading the live
 * scene without changing it. Find resolves a path and leaves the work to Describe, which fills in
 * the rectangle and text even for an element that is not visible.
 */
#include "engine/canvas/interface.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/core/scene_object.h"

namespace engine {
namespace {

// The walk starts at the object itself, so its own canvas counts, and one enabled canvas at any
// level is enough.
bool UnderCanvas(const Transform& transform) {
  for (const Transform* at = &transform; at; at = at->parent()) {
    for (const Canvas* canvas : at->sceneObject().GetComponents<Canvas>()) {
      if (canvas->enabled()) return true;
    }
  }
  return false;
}

}  // namespace

std::optional<InterfaceElement> Interface::Find(std::string_view path) {
  const SceneObject* object = SceneObject::Find(path);
  if (!object) return std::nullopt;
  return Describe(*object);
}

std::optional<InterfaceElement> Interface::Describe(const SceneObject& object) {
  const auto* rect = dynamic_cast<const RectTransform*>(&object.transform());
  if (!rect) return std::nullopt;
  InterfaceElement element;
  element.rect = rect->WorldRect();
  bool visible = object.activeInHierarchy() && UnderCanvas(*rect) && CanvasGroup::EffectOn(*rect).alpha > 0;
  if (visible) {
    if (const std::optional<Rect> clip = ClipRectAbove(*rect)) {
      const Rect shown = clip->Intersect(element.rect);
      // An element that only touches the edge of the clip area has zero width or height in common
      // with it and counts as hidden.
      visible = shown.width > 0 && shown.height > 0;
    }
  }
  element.visible = visible;
  if (const Selectable* control = object.GetComponent<Selectable>()) {
    element.interactable = control->isActiveAndEnabled() && control->IsInteractable();
  }
  // The field is tried before the label, so an object carrying both reports the typed text.
  if (const InputField* field = object.GetComponent<InputField>()) {
    element.text = field->text();
  } else if (const TextGraphic* label = object.GetComponent<TextGraphic>()) {
    element.text = label->text();
  }
  return element;
}

}  // namespace engine
