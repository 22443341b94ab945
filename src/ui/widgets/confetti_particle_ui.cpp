/*
 * Restarts a short wait on each call and starts particles and sound together at its end, so that
 * calls within the wait share one burst.
 */
#include "ui/widgets/confetti_particle_ui.h"

#include "framework/core/common_coroutine.h"
#include "ui/audio/sound_ids.h"
#include "ui/audio/sound_manager.h"

void ConfettiParticleUI::PlayFX() {
  if (delayToPlayConfettiRoutine) StopRoutine(delayToPlayConfettiRoutine);
  confettiFX->Stop(engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  confettiFX->Clear();
  delayToPlayConfettiRoutine = StartRoutine(TarnwickGames::CommonCoroutine::Delay(kStartDelay, false, [this] {
    confettiFX->Play();
    using TarnwickGames::Template::SoundManager;
    // The burst plays even without a sound manager.
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(GeneralSFX::Confetti, 1);
  }));
}
