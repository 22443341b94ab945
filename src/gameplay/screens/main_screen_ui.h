#pragma once
// The main screen, which waits in Prepare until the player first drags the joystick outside any
// interface element and then announces that play begins (GameplayEventCode.OnPlayButtonClicked), and the
// settings button, which hides when play begins.

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace TarnwickGames {
class CanvasGroupVisibility;
class StateGameController;
}  // namespace TarnwickGames
class CustomLevelController;
class VirtualJoyStickSharedData;

class MainScreenUI : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void HandleStateChanged();
  engine::Routine WaitForFirstDrag();

  engine::Ref<VirtualJoyStickSharedData> joyStickSharedData;
  engine::Ref<TarnwickGames::StateGameController> m_StateGameController;
  engine::Ref<TarnwickGames::CanvasGroupVisibility> m_CanvasGroupVisibility;
  engine::Ref<CustomLevelController> m_CustomLevelController;
  engine::RoutineHandle m_Waiting;
};

class SettingButtonUI : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void HandlePlayButtonClicked();

  engine::Ref<TarnwickGames::StateGameController> m_StateGameController;
  engine::Ref<TarnwickGames::CanvasGroupVisibility> m_CanvasGroupVisibility;
};
