/*
 * Keeps a list of live particles, moves them each step and draws each as a quad facing the view.
 * Simulate ages and removes particles, then asks m_Emission how many to add, and Spawn places each
 * one from the shape and the system's own random state. m_Playing says the system still has work
 * and m_Emitting that its cycle still runs; between the two lies the time in which the last
 * particles die out. Finish clears both flags and runs the stop action.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/archive.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/render_private.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;  // m/s²

}  // namespace

void ParticleSystem::Serialize(Archive& archive) {
  Renderer::Serialize(archive);
  archive.Field("m_Duration", m_Duration);
  archive.Field("m_Looping", m_Looping);
  archive.Field("m_PlayOnAwake", m_PlayOnAwake);
  archive.Field("m_StartLifetime", m_StartLifetime);
  archive.Field("m_StartSpeed", m_StartSpeed);
  archive.Field("m_StartSize", m_StartSize);
  archive.Field("m_StartColor", m_StartColor);
  archive.Field("m_GravityModifier", m_GravityModifier);
  archive.Field("m_MaxParticles", m_MaxParticles);
  archive.Field("m_SimulationSpace", m_Space);
  archive.Field("m_StopAction", m_StopAction);
  archive.Field("m_ScalingMode", m_ScalingMode);
  archive.Field("m_RateOverTime", m_RateOverTime);
  archive.Field("m_Bursts", m_Bursts);
  archive.Field("m_Shape", m_Shape);
  archive.Field("m_ShapeRadius", m_ShapeRadius);
  archive.Field("m_ShapeAngle", m_ShapeAngle);
  archive.Field("m_ColorOverLifetime", m_ColorOverLifetime);
  archive.Field("m_SizeOverLifetime", m_EndSize);
  archive.Field("m_RandomSeed", m_RandomSeed);
}

void ParticleSystem::OnCreate() {
  if (!sharedMaterial()) setSharedMaterial(&render_detail::BuiltInMaterial("particle"));
  m_ShadowCasting = ShadowCastingMode::Off;
  // The xorshift generator never leaves zero, so a zero seed becomes 1.
  m_Random = m_RandomSeed ? m_RandomSeed : 1;
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  // Only the first enable starts the system; enabling it again later does not restart it.
  if (m_PlayOnAwake && !m_Awoken) Play();
  m_Awoken = true;
}

void ParticleSystem::Play() {
  // While emitting, Play only lifts a pause. A system that is stopped or dying out starts its
  // cycle afresh and keeps the particles still alive.
  if (!m_Playing || !m_Emitting) {
    m_Emission.Restart(m_Bursts.size());
  }
  m_Playing = true;
  m_Emitting = true;
  m_Paused = false;
}

void ParticleSystem::Stop(ParticleSystemStopBehavior behavior) {
  m_Emitting = false;
  m_Paused = false;
  if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
    m_Particles.clear();
    // A plain stop leaves m_Playing set, so Simulate lets the remaining particles die and then
    // calls Finish. Clearing leaves nothing to wait for, so Finish runs here, but not for a system
    // that has already stopped.
    if (m_Playing) Finish();
  }
}

void ParticleSystem::Emit(int count) { Emit(EmitParams{}, count); }

void ParticleSystem::Emit(const EmitParams& params, int count) {
  for (int i = 0; i < count && int(m_Particles.size()) < m_MaxParticles; ++i) Spawn(params);
  // Particles emitted by hand keep a stopped system alive until they die.
  if (count > 0 && !m_Playing) {
    m_Playing = true;
    // With emission off, Simulate moves these particles without advancing the cycle, then finishes
    // after the last one.
    m_Emitting = false;
  }
}

void ParticleSystem::Spawn(const EmitParams& params) {
  Vector3 offset(0), direction(0, 0, 1);
  const float angle = NextParticleRandom(m_Random) * 2 * float(M_PI);
  // The square root spreads points evenly over the disc's area: a draw of 0.25 gives half the
  // radius, and that inner disc holds a quarter of the area.
  const float r = m_ShapeRadius * std::sqrt(NextParticleRandom(m_Random));
  switch (m_Shape) {
    case ParticleSystemShape::Sphere: {
      // A uniform height between -1 and 1 gives directions spread evenly over the sphere, with no
      // crowding at the poles.
      const float z = NextParticleRandom(m_Random) * 2 - 1, ring = std::sqrt(1 - z * z);
      direction = {ring * std::cos(angle), ring * std::sin(angle), z};
      offset = direction * r;
      break;
    }
    case ParticleSystemShape::Cone: {
      offset = {r * std::cos(angle), r * std::sin(angle), 0};
      // The tilt grows from none at the centre to the full angle at the rim. At 25 degrees, a
      // start halfway out has a spread of about 0.233, a tilt of about 13 degrees. A zero radius
      // sends everything straight along z.
      const float spread = std::tan(glm::radians(m_ShapeAngle)) * (m_ShapeRadius > 0 ? r / m_ShapeRadius : 0);
      direction = glm::normalize(
          Vector3(offset.x / std::max(r, 1e-6f) * spread, offset.y / std::max(r, 1e-6f) * spread, 1));
      break;
    }
    case ParticleSystemShape::Circle:
      direction = {std::cos(angle), 0, std::sin(angle)};
      offset = direction * r;
      break;
    case ParticleSystemShape::Point:
      break;
  }
  Particle particle;
  // The parameters are in the system's own space; a world-space system places them once.
  particle.position = params.position.value_or(offset);
  particle.velocity = params.velocity.value_or(direction * m_StartSpeed);
  if (m_Space == ParticleSystemSimulationSpace::World) {
    const Matrix4 matrix = transform().localToWorldMatrix();
    particle.position = Vector3(matrix * Vector4(particle.position, 1));
    // The zero fourth component leaves out the translation, so velocity is only rotated and
    // scaled.
    particle.velocity = Vector3(matrix * Vector4(particle.velocity, 0));
  }
  particle.age = 0;
  // The floor keeps the division by lifetime in Build defined.
  particle.lifetime = std::max(params.startLifetime.value_or(m_StartLifetime), 1e-3f);
  particle.size = params.startSize.value_or(m_StartSize);
  particle.color = params.startColor.value_or(m_StartColor);
  m_Particles.push_back(particle);
}

void ParticleSystem::Simulate(float deltaTime) {
  if (!m_Playing || m_Paused) return;
  for (Particle& p : m_Particles) {
    p.age += deltaTime;
    p.velocity.y -= kGravity * m_GravityModifier * deltaTime;
    p.position += p.velocity * deltaTime;
  }
  // Dead particles go before new ones come, so their places under the cap are free in this same
  // step. New particles first move in the next step.
  std::erase_if(m_Particles, [](const Particle& p) { return p.age >= p.lifetime; });
  if (m_Emitting) {
    const auto step = m_Emission.Advance(deltaTime, {m_Duration, m_Looping, m_RateOverTime, m_Bursts});
    // Spawns beyond the cap are dropped, not owed to a later step.
    for (int i = 0; i < step.spawn && int(m_Particles.size()) < m_MaxParticles; ++i) Spawn({});
    if (step.ended) m_Emitting = false;
  }
  if (!m_Emitting && m_Particles.empty()) Finish();
}

void ParticleSystem::Finish() {
  // The flags are cleared before the stop action, so an onStopped handler can call Play and the
  // restart holds.
  m_Playing = false;
  m_Emitting = false;
  switch (m_StopAction) {
    case ParticleSystemStopAction::Callback:
      onStopped.Raise(*this);
      break;
    case ParticleSystemStopAction::Disable:
      sceneObject().SetActive(false);
      break;
    case ParticleSystemStopAction::Destroy:
      Destroy(&sceneObject());
      break;
    case ParticleSystemStopAction::None:
      break;
  }
}

float ParticleSystem::sizeScale() const {
  // Particles are round: the largest axis of the scale sizes them.
  auto largest = [](const Vector3& scale) {
    // Signs are ignored, so a mirrored scale of (1, -3, 2) gives 3.
    return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
  };
  switch (m_ScalingMode) {
    case ParticleSystemScalingMode::Hierarchy:
      return largest(transform().lossyScale());
    case ParticleSystemScalingMode::Local:
      return largest(transform().localScale());
    case ParticleSystemScalingMode::Shape:
      break;
  }
  return 1;
}

void ParticleSystem::Build(const RenderView& view, std::vector<RenderPiece>& out) {
  m_Vertices.clear();
  m_Indices.clear();
  if (m_Particles.empty()) return;
  // World-space particles were placed when spawned, so they need no further matrix.
  const Matrix4 matrix = m_Space == ParticleSystemSimulationSpace::Local ? DrawMatrix() : Matrix4(1.0f);
  const Color tint = TintColor(0);
  const float scale = sizeScale();
  Vector3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
  for (const Particle& p : m_Particles) {
    const float t = p.age / p.lifetime;
    Color c = p.color;
    if (!m_ColorOverLifetime.empty()) {
      const Color over = m_ColorOverLifetime.Evaluate(t);
      c = {c.r * over.r, c.g * over.g, c.b * over.b, c.a * over.a};
    }
    c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
    // Size runs linearly to the end multiplier: a 0.2 particle at scale 1, halfway to an end size
    // of 0, has a half-width of 0.05.
    const float half = 0.5f * scale * p.size * glm::mix(1.0f, m_EndSize, t);
    const Vector3 center = Vector3(matrix * Vector4(p.position, 1));
    const Vector3 r = view.right * half, u = view.up * half;
    const uint32_t color = PackColor(c);
    const uint32_t base = uint32_t(m_Vertices.size());
    m_Vertices.push_back({center - r - u, -view.forward, color, {0, 0}});
    m_Vertices.push_back({center - r + u, -view.forward, color, {0, 1}});
    m_Vertices.push_back({center + r + u, -view.forward, color, {1, 1}});
    m_Vertices.push_back({center + r - u, -view.forward, color, {1, 0}});
    // Both triangles run clockwise as the viewer sees them, which makes them front faces.
    m_Indices.insert(m_Indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    lo = glm::min(lo, center - Vector3(half));
    hi = glm::max(hi, center + Vector3(half));
  }
  m_Bounds = Bounds::FromMinMax(lo, hi);
  out.push_back({0, m_Vertices, m_Indices, nullptr});
}

}  // namespace engine
