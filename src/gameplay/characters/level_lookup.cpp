/*
 * Finds a level controller through its registered type name, either by climbing the parents of a
 * given object or, without one, by walking the scene objects. An unregistered type gives null,
 * just as a missing level does.
 */
#include "gameplay/characters/level_lookup.h"

#include "engine/core/scene_object.h"
#include "engine/core/type_registry.h"
#include "gameplay/levels/level_controller.h"

namespace gameplay {
namespace {

constexpr const char* kLevelType = "CustomLevelController";

TarnwickGames::LevelController* LevelOn(const engine::SceneObject& object, const engine::TypeInfo& level) {
  for (engine::Component* component : object.components()) {
    // The cast holds only as long as the type registered under kLevelType derives from
    // LevelController. Components already being destroyed are passed over.
    if (!component->IsDestroying() && level.isInstance(*component))
      return static_cast<TarnwickGames::LevelController*>(component);
  }
  return nullptr;
}

}  // namespace

TarnwickGames::LevelController* FindLevelController(const engine::SceneObject* from) {
  const engine::TypeInfo* level = engine::TypeRegistry::Find(kLevelType);
  if (!level || !level->isInstance) return nullptr;
  if (from) {
    for (const engine::SceneObject* at = from; at; at = at->ParentObject())
      if (TarnwickGames::LevelController* found = LevelOn(*at, *level)) return found;
    // A search that starts from an object does not fall back to the other scene objects.
    return nullptr;
  }
  if (TarnwickGames::LevelController::Alive() == 0) return nullptr;
  TarnwickGames::LevelController* found = nullptr;
  engine::SceneObject::ForEach(false, [&](engine::SceneObject& object) {
    found = LevelOn(object, *level);
    // True asks for the next object, so the walk ends at the first match.
    return found == nullptr;
  });
  return found;
}

}  // namespace gameplay
