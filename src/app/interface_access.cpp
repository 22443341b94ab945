/*
 * Turns the engine's interface descriptions and its screenshot call into optionals. The two
 * lookups describe the object afresh on each call and keep nothing between calls.
 */
#include "app/interface_access.h"

#include "engine/canvas/interface.h"
#include "engine/core/scene_object.h"
#include "engine/render/rendering.h"

namespace app {

std::optional<InterfaceFields> DescribeInterface(const engine::SceneObject& object) {
  const std::optional<engine::InterfaceElement> element = engine::Interface::Describe(object);
  if (!element) return std::nullopt;
  InterfaceFields fields;
  fields.rect = {element->rect.x, element->rect.y, element->rect.width, element->rect.height};
  fields.visible = element->visible;
  fields.text = element->text;
  fields.interactable = element->interactable;
  return fields;
}

std::optional<engine::Vector2> InterfaceCentre(const engine::SceneObject& object) {
  const std::optional<engine::InterfaceElement> element = engine::Interface::Describe(object);
  if (!element) return std::nullopt;
  return element->center();
}

// An empty result means success, the reverse of the lookups above. Only RenderError becomes text;
// another kind of exception passes through to the caller.
std::optional<std::string> TakeScreenshot(const std::filesystem::path& file) {
  try {
    engine::Screenshot(file);
  } catch (const engine::RenderError& error) {
    return error.what();
  }
  return std::nullopt;
}

}  // namespace app
