#include "app/interface_access.h"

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
  (void)file;
  return "screenshots need the renderer";
}

}  // namespace app
