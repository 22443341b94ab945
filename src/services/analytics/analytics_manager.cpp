/*
 * Keeps one hub alive across scene loads. The first to be created registers itself in the shared
 * static reference, and a later one destroys its own object and leaves that reference alone.
 */
#include "services/analytics/analytics_manager.h"

#include "engine/core/archive.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

namespace TarnwickGames::Analytics {

AnalyticsManager* AnalyticsManager::Instance() {
  AnalyticsManager* hub = s_Instance.get();
  return hub && !hub->IsDestroying() ? hub : nullptr;
}

void AnalyticsManager::Serialize(engine::Archive& archive) { archive.Field("services", services); }

void AnalyticsManager::ResetStatics() { s_Instance.reset(); }

void AnalyticsManager::OnCreate() {
  AnalyticsManager* live = Instance();
  // A hub that is being destroyed reads as null here, so a new one can take its place.
  if (live && live != this) {
    engine::Destroy(&sceneObject(), true);
    return;
  }
  s_Instance = engine::Ref<AnalyticsManager>(this);
  engine::Scenes::DontDestroyOnLoad(sceneObject());
}

}  // namespace TarnwickGames::Analytics
