#pragma once
// The glue between the level loop and its screens: hands every new state to the screen controller,
// starts the first level before the scene's first frame and wires the end screens' replay and next
// actions back to the loop. The game's manager ends the chain after a level in the screen controller's
// EndFlowAction instead of the end panel's Next.

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace TarnwickGames {
class StateGameController;
}

namespace TarnwickGames::Template {

class StateUIController;

class StateBasedGameLoopManager : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

  /// Fills an unset loop with the one on the same object.
  virtual void Validate();

 protected:
  void OnCreate() override;
  void OnStart() override;

  void ShowState();
  void ReplayLevel();
  void StartNextLevel();

  engine::Ref<TarnwickGames::StateGameController> gameController;
  engine::Ref<StateUIController> stateUI;

 private:
  void SetButtonGroup();
};

}  // namespace TarnwickGames::Template

class DVStateBasedGameLoopManager : public TarnwickGames::Template::StateBasedGameLoopManager {
 protected:
  void OnCreate() override;
  void OnStart() override;
};
