#pragma once
// Keeps its scene object across scene loads.

#include "engine/core/component.h"
#include "engine/core/scene.h"

namespace TarnwickGames::Utils {

class DontDestroyOnLoad : public engine::Component {
 protected:
  void OnCreate() override { engine::Scenes::DontDestroyOnLoad(sceneObject()); }
};

}  // namespace TarnwickGames::Utils
