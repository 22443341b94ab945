#pragma once
// Template effects at the end of a level: a victory or defeat sound, and a victory particle effect.

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine
namespace TarnwickGames {
class StateGameController;
}

namespace TarnwickGames::Template {

class StateBasedLevelEndSoundFX : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  /// The loop set on the component, else the one on the same object.
  TarnwickGames::StateGameController* gameController();
  void OnStateChanged();

  engine::Ref<TarnwickGames::StateGameController> _gameController;
  engine::Ref<engine::AudioSource> winSound, loseSound;
};

class StateBasedWinParticleController : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;
  virtual void Validate();

 protected:
  void OnCreate() override;

 private:
  void HandleStateChanged();

  engine::Ref<engine::ParticleSystem> particle;
  engine::Ref<TarnwickGames::StateGameController> gameController;
};

}  // namespace TarnwickGames::Template

/// Whether the current session's level was won; false before the first level.
bool IsCurrentLevelWon(const TarnwickGames::StateGameController& loop);
