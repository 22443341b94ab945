#include "app/interface_access.h"

#include "engine/render/rendering.h"

namespace app {

std::optional<InterfaceFields> DescribeInterface(const engine::SceneObject& object) {
  (void)object;
  return std::nullopt;
}

std::optional<engine::Vector2> InterfaceCentre(const engine::SceneObject& object) {
  (void)object;
  return std::nullopt;
}

std::optional<std::string> TakeScreenshot(const std::filesystem::path& file) {
  try {
    engine::Screenshot(file);
  } catch (const engine::RenderError& error) {
    return error.what();
  }
  return std::nullopt;
}

}  // namespace app
