#pragma once
// Reports that the particle system on its object has stopped (the system's stop action set to call back).

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {
class ParticleSystem;
}

class ParticleStopActionCallback : public engine::Component {
 public:
  engine::Event<engine::ParticleSystem&> OnParticleStop;

  engine::ParticleSystem* particleSystem() const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void HandleStopped(engine::ParticleSystem& system);

  engine::Ref<engine::ParticleSystem> particleSystem_;
};
