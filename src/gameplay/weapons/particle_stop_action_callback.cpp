/*
 * Passes the stop event of the particle system on the same object on to OnParticleStop, so that
 * listeners such as Weapon deal with this component alone.
 */
#include "gameplay/weapons/particle_stop_action_callback.h"

#include "engine/render/particle_system.h"

engine::ParticleSystem* ParticleStopActionCallback::particleSystem() const { return particleSystem_.get(); }

void ParticleStopActionCallback::OnCreate() {
  particleSystem_ = GetComponent<engine::ParticleSystem>();
  // An object without a particle system gets no subscription, so OnParticleStop stays silent there
  // and particleSystem() has nothing to return.
  if (engine::ParticleSystem* system = particleSystem_.get())
    system->onStopped.Subscribe(this, &ParticleStopActionCallback::HandleStopped);
}

void ParticleStopActionCallback::OnDestroy() {
  if (engine::ParticleSystem* system = particleSystem_.get())
    system->onStopped.Unsubscribe(this, &ParticleStopActionCallback::HandleStopped);
}

void ParticleStopActionCallback::HandleStopped(engine::ParticleSystem& system) {
  if (OnParticleStop.HasListeners()) OnParticleStop.Raise(system);
}
