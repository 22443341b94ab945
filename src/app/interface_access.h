#pragma once
// What the script driver and the dump ask of the interface toolkit and the renderer.

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace engine {
class SceneObject;
}

namespace app {

/// The dump's fields of an interface object.
struct InterfaceFields {
  std::array<float, 4> rect{};  // x, y, width, height on screen, pixels from the bottom left
  bool visible = false;
  std::optional<std::string> text;   // for objects that show text
  std::optional<bool> interactable;  // for objects that take clicks
};

/// The fields of an interface object; empty for any other object.
std::optional<InterfaceFields> DescribeInterface(const engine::SceneObject& object);

/// Where a tap on the object lands: the centre of its rectangle on screen. Empty when it is no interface
/// object.
std::optional<engine::Vector2> InterfaceCentre(const engine::SceneObject& object);

/// Writes a PNG of what the screen shows. Returns the reason when it cannot.
std::optional<std::string> TakeScreenshot(const std::filesystem::path& file);

}  // namespace app
