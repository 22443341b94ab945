#pragma once
// What the game's content needs around its levels that no game class does: a camera that follows the
// player, a navigation mesh baked from each level as it is made, the finger of the drag hint tracing its
// loop, and the splash handing over to the main scene once its loading bar has filled.

#include <memory>
#include <string>

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/layer_mask.h"
#include "framework/core/scene_codes.h"

namespace engine {
class Transform;
}
class LoadingUI;

namespace app {

/// Keeps the camera at an offset from the object with the tag, easing after it; the rotation stays as
/// authored. A target that goes (the next level's player) is looked for again.
class FollowCamera : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

 protected:
  void OnLateFrame() override;

 private:
  std::string m_TargetTag = "Player";
  engine::Vector3 m_Offset{0, 12, -8};  // metres from the target
  float m_Sharpness = 6;                // per second: how quickly the camera closes the gap
  engine::Ref<engine::Transform> m_Target;
};

/// On a level's root: bakes the level's own navigation mesh when the level is made and puts it in use
/// until the level goes, so that the level being replaced never adds to it.
class LevelNavigation : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::LayerMask m_FloorLayers = 1;
  engine::LayerMask m_ObstacleLayers = 0;
  std::shared_ptr<engine::NavMeshData> m_Data;
  engine::NavMeshDataInstance m_Instance;
};

/// In a scene whose levels bake their own meshes: while it lives the scene bakes none of its own, which
/// would take in the level that happens to be loaded and keep it after that level has gone.
class LevelsOwnNavigation : public engine::Component {
 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  bool m_AutoBakeBefore = true;
};

/// Moves its interface rectangle along a figure of eight around its parent's centre.
class LoopTracer : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

 protected:
  void OnEnable() override;
  void OnFrame() override;

 private:
  engine::Vector2 m_Extent{120, 60};  // canvas units: half the loop's width, and its height
  float m_Period = 2.4f;              // seconds for one loop
  float m_Time = 0;
};

/// Loads a scene once a loading bar has finished.
class LoadSceneWhenLoaded : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

 protected:
  void OnCreate() override;

 private:
  engine::Ref<LoadingUI> m_LoadingUI;
  SceneName m_Scene = SceneName::MainScene;
};

/// Registers the glue with the content.
void RegisterLevelGlue();

}  // namespace app
