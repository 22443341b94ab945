#pragma once
// The counter of guards still standing, shown while a level is played and bound to each new level.

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class RichText;
}
namespace TarnwickGames {
class CanvasGroupVisibility;
class StateGameController;
}  // namespace TarnwickGames
class CustomLevelController;

/// The number of guards still standing, shown while a level is played.
class EnemyRemainUI : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

  void SetRemainText(int remainValue);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void HandleStateChanged();
  void HandlePlayButtonClicked();
  void UpdateRemainEnemy();
  void Unbind();

  engine::Ref<engine::RichText> m_EnemiesRemainText;
  engine::Ref<TarnwickGames::StateGameController> m_StateGameController;
  engine::Ref<TarnwickGames::CanvasGroupVisibility> m_CanvasGroupVisibility;
  engine::Ref<CustomLevelController> m_CustomLevelController;
  bool m_Paused = false;  // the last state change was to Pause
};
