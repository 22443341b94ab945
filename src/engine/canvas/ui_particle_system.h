#pragma once
// UIParticleSystem: particles drawn as interface quads, so that an effect sits in a canvas between its
// panels, fades with its canvas groups and is clipped with them. Particles start inside a circle and fly
// outwards at a random angle; they can fall, change colour and size over their life, and stay where
// they were emitted (world space) or move with the element (local space). Units are canvas units.

#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/core/ref.h"
#include "engine/render/gradient.h"
#include "engine/render/particle_system.h"

namespace engine {

class Sprite;

class UIParticleSystem : public Graphic {
 public:
  void Serialize(Archive& archive) override;

  /// Starts emitting from the beginning of the cycle, unless it is emitting already.
  void Play();
  void Stop(ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Clear();

  bool isPlaying() const { return m_Playing; }
  int particleCount() const { return int(m_Particles.size()); }

  /// Advances the particles; the frame calls it after the tweens with the frame's scaled time.
  void Simulate(float deltaTime);

 protected:
  void OnEnable() override;
  void OnLateFrame() override;
  void PopulateQuads(std::vector<LocalQuad>& quads) override;

 private:
  struct Particle {
    Vector2 position, velocity;  // canvas units in the simulation space
    float age, lifetime, size;
    Color color;
  };
  void Spawn();

  Ref<Sprite> m_Sprite;  // none: plain squares
  float m_Duration = 1;  // seconds of one cycle
  bool m_Looping = false;
  bool m_PlayOnAwake = false;
  float m_StartLifetime = 1;  // seconds
  float m_StartSpeed = 200;   // canvas units a second; each particle takes half to all of it
  float m_StartSize = 24;     // canvas units
  Color m_StartColor = Color::White();
  float m_Gravity = 0;  // canvas units a second squared, downwards
  float m_RateOverTime = 0;
  std::vector<ParticleBurst> m_Bursts;
  float m_ShapeRadius = 0;  // canvas units
  Gradient m_ColorOverLifetime;
  float m_SizeOverLifetime = 1;  // size at the end of life, times the start size
  ParticleSystemSimulationSpace m_SimulationSpace = ParticleSystemSimulationSpace::Local;
  int m_MaxParticles = 200;
  uint32_t m_RandomSeed = 20260131;

  std::vector<Particle> m_Particles;
  ParticleEmission m_Emission;
  bool m_Playing = false, m_Emitting = false, m_Awoken = false;
  uint32_t m_Random = 0;
};

}  // namespace engine
