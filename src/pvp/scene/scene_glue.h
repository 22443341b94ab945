#pragma once
// What the PvP scene's content needs besides the arenas, the road and the board: a button that loads a
// scene, and a grant of a currency with its flying icons, which a timed reward raises.

#include <string>

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/core/scene_codes.h"
#include "services/shared_codes.h"

namespace engine {
class Transform;
}

/// Loads its scene through the scene manager when `Load` is called (a button's click).
class DVLoadSceneButton : public engine::Component {
 public:
  void Load();

  void Serialize(engine::Archive& archive) override { archive.Field("m_Scene", m_Scene); }

 private:
  SceneName m_Scene = SceneName::MainScene;
};

/// Credits an amount of a currency, logged with its location, and flies it from `m_From` to the bar.
class DVCurrencyGrant : public engine::Component {
 public:
  void Grant();

  void Serialize(engine::Archive& archive) override;

 private:
  CurrencyType m_CurrencyType = CurrencyType::Medal;
  float m_Amount = 0;
  ResourceLocation m_Location = ResourceLocation::None;
  std::string m_ItemId;
  engine::Ref<engine::Transform> m_From;  // where the icons start; the grant's own object without one
};

namespace pvp {
/// Registers the types of this folder.
void RegisterSceneGlueTypes();
}  // namespace pvp
