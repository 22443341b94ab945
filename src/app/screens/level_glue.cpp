/*
 * Moves a camera after a tagged object, swaps navigation meshes with the levels, traces a looping
 * path and changes scene when loading ends. The two navigation components meet in the engine's
 * shared NavMesh: one stops the scene's own baking and clears its mesh, the other adds a mesh
 * baked from its own object and removes it on destruction. The remaining components keep to their
 * own state, driven by frame callbacks or a subscribed event.
 */
#include "app/screens/level_glue.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/canvas/rect_transform.h"
#include "engine/content/data_asset.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "framework/core/scene_manager.h"
#include "gameplay/screens/loading_ui.h"

namespace app {

void FollowCamera::Serialize(engine::Archive& archive) {
  archive.Field("m_TargetTag", m_TargetTag);
  archive.Field("m_Offset", m_Offset);
  archive.Field("m_Sharpness", m_Sharpness);
}

void FollowCamera::OnLateFrame() {
  // A target already being destroyed counts as gone. While the search finds nothing the camera
  // stays where it is and looks again on the next frame.
  if (!m_Target || m_Target->sceneObject().IsDestroying()) {
    engine::SceneObject* found = engine::SceneObject::FindWithTag(m_TargetTag);
    m_Target = found ? &found->transform() : nullptr;
    // A new target is met at once, not eased to from the last level.
    if (m_Target) transform().setPosition(m_Target->position() + m_Offset);
    return;
  }
  // The exponential makes the easing independent of frame rate: with sharpness 6 and a 1/60 s
  // frame the blend is 1 - e^-0.1, about 0.095 of the gap.
  const float blend = 1 - std::exp(-m_Sharpness * engine::Time::deltaTime());
  const engine::Vector3 goal = m_Target->position() + m_Offset;
  transform().setPosition(transform().position() + (goal - transform().position()) * blend);
}

void LevelNavigation::Serialize(engine::Archive& archive) {
  archive.Field("m_FloorLayers", m_FloorLayers);
  archive.Field("m_ObstacleLayers", m_ObstacleLayers);
}

void LevelNavigation::OnCreate() {
  m_Data = engine::Assets::Make<engine::NavMeshData>();
  m_Data->SetLayers(m_FloorLayers, m_ObstacleLayers);
  engine::SceneObject* const roots[] = {&sceneObject()};
  // When the bake fails no instance is added, which is why OnDestroy tests it before removing.
  if (m_Data->BakeFrom(roots)) m_Instance = engine::NavMesh::AddNavMeshData(*m_Data);
}

void LevelNavigation::OnDestroy() {
  if (m_Instance.valid()) m_Instance.Remove();
}

void LevelsOwnNavigation::OnCreate() {
  // The setting is shared by all scenes, so its old value is kept for OnDestroy to put back.
  m_AutoBakeBefore = engine::NavMesh::autoBakeOnSceneLoad();
  engine::NavMesh::setAutoBakeOnSceneLoad(false);
  // A bake of no layers takes out the scene's mesh that the load may have made.
  engine::NavMesh::Bake(0, 0);
}

void LevelsOwnNavigation::OnDestroy() { engine::NavMesh::setAutoBakeOnSceneLoad(m_AutoBakeBefore); }

void LoopTracer::Serialize(engine::Archive& archive) {
  archive.Field("m_Extent", m_Extent);
  archive.Field("m_Period", m_Period);
}

void LoopTracer::OnEnable() { m_Time = 0; }

void LoopTracer::OnFrame() {
  auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
  if (!rect || m_Period <= 0) return;
  m_Time += engine::Time::deltaTime();
  const float angle = glm::two_pi<float>() * m_Time / m_Period;
  // The doubled angle makes y swing twice per loop, crossing the centre halfway. With the
  // defaults, 0.3 s gives an angle of pi/4 and the point (84.9, 60).
  rect->setAnchoredPosition(engine::Vector2(m_Extent.x * std::sin(angle), m_Extent.y * std::sin(2 * angle)));
}

void LoadSceneWhenLoaded::Serialize(engine::Archive& archive) {
  archive.Field("m_LoadingUI", m_LoadingUI);
  archive.Field("m_Scene", m_Scene);
}

void LoadSceneWhenLoaded::OnCreate() {
  m_LoadingUI->OnFakeLoadingFinish.Subscribe(
      this, [this] { TarnwickGames::GameManagement::SceneManager::LoadScene(m_Scene); });
}

void RegisterLevelGlue() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  using engine::TypeRegistry;
  TypeRegistry::SetModule("app");
  TypeRegistry::Component<FollowCamera>("app.FollowCamera");
  TypeRegistry::Component<LevelNavigation>("app.LevelNavigation");
  TypeRegistry::Component<LevelsOwnNavigation>("app.LevelsOwnNavigation");
  TypeRegistry::Component<LoopTracer>("app.LoopTracer");
  TypeRegistry::Component<LoadSceneWhenLoaded>("app.LoadSceneWhenLoaded");
}

}  // namespace app
