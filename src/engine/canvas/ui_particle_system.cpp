/*
 * Simulates particles on the CPU and redraws them as quads. OnLateFrame drives Simulate, which
 * moves and expires particles, asks m_Emission how many to spawn, and marks the vertices dirty so
 * that PopulateQuads draws the new state. Emitting and playing are separate states: after emission
 * stops, the system plays on until its last particle dies.
 */
#include "engine/canvas/ui_particle_system.h"

#include <cmath>
#include <numbers>

#include "engine/canvas/rect_transform.h"
#include "engine/core/archive.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"

namespace engine {

void UIParticleSystem::Serialize(Archive& archive) {
  Graphic::Serialize(archive);
  archive.Field("m_Sprite", m_Sprite);
  archive.Field("m_Duration", m_Duration);
  archive.Field("m_Looping", m_Looping);
  archive.Field("m_PlayOnAwake", m_PlayOnAwake);
  archive.Field("m_StartLifetime", m_StartLifetime);
  archive.Field("m_StartSpeed", m_StartSpeed);
  archive.Field("m_StartSize", m_StartSize);
  archive.Field("m_StartColor", m_StartColor);
  archive.Field("m_Gravity", m_Gravity);
  archive.Field("m_RateOverTime", m_RateOverTime);
  archive.Field("m_Bursts", m_Bursts);
  archive.Field("m_ShapeRadius", m_ShapeRadius);
  archive.Field("m_ColorOverLifetime", m_ColorOverLifetime);
  archive.Field("m_SizeOverLifetime", m_SizeOverLifetime);
  archive.Field("m_SimulationSpace", m_SimulationSpace);
  archive.Field("m_MaxParticles", m_MaxParticles);
  archive.Field("m_RandomSeed", m_RandomSeed);
}

void UIParticleSystem::OnEnable() {
  Graphic::OnEnable();
  // Zero in m_Random means not seeded yet, so a seed of zero becomes 1. Enabling again continues
  // the sequence.
  if (!m_Random) m_Random = m_RandomSeed ? m_RandomSeed : 1;
  // m_Awoken limits this to the first enable.
  if (m_PlayOnAwake && !m_Awoken) Play();
  m_Awoken = true;
}

void UIParticleSystem::Play() {
  // Particles still alive from an earlier run are kept; only the emission cycle starts over.
  if (!m_Playing || !m_Emitting) {
    m_Emission.Restart(m_Bursts.size());
  }
  m_Playing = true;
  m_Emitting = true;
}

void UIParticleSystem::Stop(ParticleSystemStopBehavior behavior) {
  m_Emitting = false;
  if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) Clear();
  if (m_Particles.empty()) m_Playing = false;
}

void UIParticleSystem::Clear() {
  m_Particles.clear();
  SetVerticesDirty();
}

// The random draws run in a fixed order: angle, distance, speed, lifetime. Reordering them changes
// the effect a given seed produces.
void UIParticleSystem::Spawn() {
  const float angle = NextParticleRandom(m_Random) * 2 * std::numbers::pi_v<float>;
  const Vector2 direction(std::cos(angle), std::sin(angle));
  Particle particle;
  // The square root spreads particles evenly over the circle's area: with radius 100, a draw of
  // 0.25 gives distance 50, and that inner circle holds a quarter of the area.
  particle.position = direction * (m_ShapeRadius * std::sqrt(NextParticleRandom(m_Random)));
  particle.velocity = direction * (m_StartSpeed * (0.5f + 0.5f * NextParticleRandom(m_Random)));
  if (m_SimulationSpace == ParticleSystemSimulationSpace::World) {
    const Vector3 world = transform().TransformPoint(Vector3(particle.position, 0));
    particle.position = Vector2(world);
  }
  particle.age = 0;
  // The lower bound keeps PopulateQuads from dividing by a zero lifetime.
  particle.lifetime = std::max(m_StartLifetime * (0.75f + 0.25f * NextParticleRandom(m_Random)), 1e-3f);
  particle.size = m_StartSize;
  particle.color = m_StartColor;
  m_Particles.push_back(particle);
}

void UIParticleSystem::OnLateFrame() { Simulate(Time::deltaTime()); }

void UIParticleSystem::Simulate(float deltaTime) {
  if (!m_Playing) return;
  // Living particles move before new ones spawn, so a new particle is first drawn where it was
  // born, at age zero.
  for (Particle& p : m_Particles) {
    p.age += deltaTime;
    p.velocity.y -= m_Gravity * deltaTime;
    p.position += p.velocity * deltaTime;
  }
  // Runs before spawning, so expired particles free their places under m_MaxParticles.
  std::erase_if(m_Particles, [](const Particle& p) { return p.age >= p.lifetime; });
  if (m_Emitting) {
    const auto step = m_Emission.Advance(deltaTime, {m_Duration, m_Looping, m_RateOverTime, m_Bursts});
    // Spawns beyond the limit are dropped, not saved for a later step.
    for (int i = 0; i < step.spawn && int(m_Particles.size()) < m_MaxParticles; ++i) Spawn();
    if (step.ended) m_Emitting = false;
  }
  if (!m_Emitting && m_Particles.empty()) m_Playing = false;
  // Also needed on the step that ends playing, so that the last particle's quad disappears.
  SetVerticesDirty();
}

void UIParticleSystem::PopulateQuads(std::vector<LocalQuad>& quads) {
  const Sprite* sprite = m_Sprite.get();
  const InterfaceTexture texture = sprite ? InterfaceTexture{sprite->texturePath()} : InterfaceTexture{};
  const Rect uv = sprite ? sprite->uv() : Rect{0, 0, 1, 1};
  const bool world = m_SimulationSpace == ParticleSystemSimulationSpace::World;
  for (const Particle& p : m_Particles) {
    // Stays below 1, since Simulate removes particles that reach their lifetime.
    const float t = p.age / p.lifetime;
    // The size changes linearly: size 24 with m_SizeOverLifetime 3 is 48 at half life, so `half`
    // is 24.
    const float half = p.size * (1 + (m_SizeOverLifetime - 1) * t) * 0.5f;
    // World positions are brought back to local space on every rebuild, which cancels the
    // element's own movement.
    const Vector2 centre =
        world ? Vector2(transform().InverseTransformPoint(Vector3(p.position, 0))) : p.position;
    Color color = p.color;
    if (!m_ColorOverLifetime.empty()) {
      const Color over = m_ColorOverLifetime.Evaluate(t);
      color = {color.r * over.r, color.g * over.g, color.b * over.b, color.a * over.a};
    }
    AddQuad(quads, centre - Vector2(half), centre + Vector2(half), uv.min(), uv.max(), texture, color);
  }
}

}  // namespace engine
