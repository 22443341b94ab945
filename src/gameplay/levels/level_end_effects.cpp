/*
 * Two components listen to the level loop's StateChanged and act once the state is GameEnded: one
 * plays a win or a lose sound, the other plays particles after a win only. Both take the verdict
 * from IsCurrentLevelWon, which asks the controller of the session that is current at that moment.
 */
#include "gameplay/levels/level_end_effects.h"

#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/levels/state_game_controller.h"

using State = TarnwickGames::StateGameController::State;

bool IsCurrentLevelWon(const TarnwickGames::StateGameController& loop) {
  const TarnwickGames::GameSession* session = loop.CurrentSession();
  // A missing session or controller counts as not won, so a caller that treats false as a defeat,
  // such as the sound component, plays its losing effect then too.
  return session && session->LevelController() && session->LevelController()->IsVictory();
}

namespace TarnwickGames::Template {

void StateBasedLevelEndSoundFX::Serialize(engine::Archive& archive) {
  archive.Field("_gameController", _gameController);
  archive.Field("winSound", winSound);
  archive.Field("loseSound", loseSound);
}

TarnwickGames::StateGameController* StateBasedLevelEndSoundFX::gameController() {
  // The lookup fills the field, so later calls return the stored loop.
  if (!_gameController) _gameController = GetComponent<TarnwickGames::StateGameController>();
  return _gameController.get();
}

void StateBasedLevelEndSoundFX::OnCreate() {
  gameController()->StateChanged.Subscribe(this, &StateBasedLevelEndSoundFX::OnStateChanged);
}

void StateBasedLevelEndSoundFX::OnDestroy() {
  // Reads the field directly rather than through gameController(), so that teardown starts no new
  // lookup and an empty reference is skipped.
  if (TarnwickGames::StateGameController* loop = _gameController.get())
    loop->StateChanged.Unsubscribe(this, &StateBasedLevelEndSoundFX::OnStateChanged);
}

void StateBasedLevelEndSoundFX::OnStateChanged() {
  if (gameController()->CurrentState() != State::GameEnded) return;
  const engine::Ref<engine::AudioSource>& sound = IsCurrentLevelWon(*gameController()) ? winSound : loseSound;
  // Either sound may be left unset; that outcome is then silent.
  if (sound) sound->Play();
}

void StateBasedWinParticleController::Serialize(engine::Archive& archive) {
  archive.Field("particle", particle);
  archive.Field("gameController", gameController);
}

void StateBasedWinParticleController::Validate() {
  // Fills only an empty reference; OnCreate relies on it being set.
  if (!gameController) gameController = GetComponent<TarnwickGames::StateGameController>();
}

void StateBasedWinParticleController::OnCreate() {
  gameController->StateChanged.Subscribe(this, &StateBasedWinParticleController::HandleStateChanged);
}

void StateBasedWinParticleController::HandleStateChanged() {
  if (gameController->CurrentState() == State::GameEnded && IsCurrentLevelWon(*gameController))
    particle->Play();
}

}  // namespace TarnwickGames::Template
