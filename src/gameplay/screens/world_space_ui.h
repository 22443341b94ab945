#pragma once
// Labels in the world that turn to face the main camera, upright.

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Camera;
}
namespace TarnwickGames {
class CanvasGroupVisibility;
}

/// Turns its object to face the main camera, upright, after every frame's updates.
class WorldSpaceUI : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

 protected:
  void OnStart() override;
  void OnLateFrame() override;

 private:
  engine::Ref<engine::Camera> m_MainCamera;
  engine::Ref<TarnwickGames::CanvasGroupVisibility> m_CanvasGroupVisibility;
};
