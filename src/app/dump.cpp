#include "app/dump.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/interface_access.h"
#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/window.h"

namespace app {
namespace {

using json = nlohmann::ordered_json;  // keys in the documented order

/// A float as the shortest decimal that reads back as it, so that 0.1f dumps as 0.1.
json Number(float value) {
  if (!std::isfinite(value)) return nullptr;
  return std::strtod(fmt::format("{}", value).c_str(), nullptr);
}

json DescribeObject(const engine::SceneObject& object) {
  json components = json::array();
  for (const engine::Component* component : object.components()) {
    if (component->IsDestroying()) continue;
    components.push_back(engine::TypeRegistry::TypeOf(*component).name);
  }
  const engine::Vector3 position = object.transform().position();
  json entry = {
      {"path", object.Path()},
      {"tag", object.tag()},
      {"components", std::move(components)},
      {"position", {Number(position.x), Number(position.y), Number(position.z)}},
  };
  if (auto fields = DescribeInterface(object)) {
    entry["rect"] = json::array();
    for (float side : fields->rect) entry["rect"].push_back(Number(side));
    entry["visible"] = fields->visible;
    if (fields->text) entry["text"] = *fields->text;
    if (fields->interactable) entry["interactable"] = *fields->interactable;
  }
  return entry;
}

/// The pointer as the last frame saw it, and its events of that frame in arrival order.
json DescribePointer() {
  const engine::Vector2 at = engine::Input::mousePosition();
  json events = json::array();
  for (const auto& event : engine::Input::pointerEvents()) {
    using Kind = engine::Input::PointerEvent::Kind;
    events.push_back(event.kind == Kind::Down ? "down" : event.kind == Kind::Up ? "up" : "move");
  }
  return {{"position", {Number(at.x), Number(at.y)}},
          {"held", engine::Input::GetMouseButton(0)},
          {"events", std::move(events)}};
}

}  // namespace

std::string DumpState() {
  json scenes = json::array();
  for (const engine::Scene* scene : engine::Scenes::LoadedScenes()) {
    // The scene of kept objects is listed only when it keeps something.
    if (scene->isKeptObjectsScene() && scene->rootObjects().empty()) continue;
    scenes.push_back(scene->name());
  }
  json prefs = json::object();
  for (const auto& [key, value] : engine::PlayerPrefs::Store().AllEntries()) prefs[key] = value;
  json objects = json::array();
  engine::SceneObject::ForEach(false, [&](engine::SceneObject& object) {
    if (!object.IsDestroying()) objects.push_back(DescribeObject(object));
    return true;
  });
  json state = {
      {"frame", engine::Time::frameCount()},
      {"scenes", std::move(scenes)},
      {"prefs", std::move(prefs)},
      {"objects", std::move(objects)},
      {"screen", {engine::Window::Size().x, engine::Window::Size().y}},
      {"shown", engine::Window::hasSurface()},
      {"pointer", DescribePointer()},
  };
  // Text that is not valid UTF-8 (a name, a preference) is replaced rather than failing the dump.
  return state.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace app
