#pragma once
// The screen's confetti: one burst with its sound per call, however often it is called within the
// short delay before the burst starts. The particles are interface quads, so that the confetti's canvas
// sets what they fly over.

#include "engine/canvas/ui_particle_system.h"
#include "engine/core/archive.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/core/singleton.h"

class ConfettiParticleUI : public Singleton<ConfettiParticleUI> {
 public:
  static constexpr float kStartDelay = 0.01f;  // seconds of game time

  void Serialize(engine::Archive& archive) override {
    Singleton::Serialize(archive);
    archive.Field("confettiFX", confettiFX);
  }

  /// Clears what is flying and restarts the wait; the burst and the sound follow it.
  void PlayFX();

  engine::Ref<engine::UIParticleSystem> confettiFX;

 private:
  engine::RoutineHandle delayToPlayConfettiRoutine;
};
