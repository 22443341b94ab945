#pragma once
// ParticleSystem: emits camera-facing particles over time and in bursts from a simple shape, moves them
// with their speed and gravity, colours and sizes them over their life, and reports when it has stopped
// (its stop action). Each system draws from its own random sequence, so a run repeats.

#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/gradient.h"
#include "engine/render/particle_emission.h"
#include "engine/render/renderer.h"

namespace engine {

ENGINE_ENUM(ParticleSystemStopAction, int, None = 0, Disable, Destroy, Callback)
ENGINE_ENUM(ParticleSystemSimulationSpace, int, Local = 0, World = 1)
ENGINE_ENUM(ParticleSystemShape, int, Sphere = 0, Cone, Circle, Point)
ENGINE_ENUM(ParticleSystemStopBehavior, int, StopEmittingAndClear = 0, StopEmitting = 1)
/// Which scale sizes the particles: the whole hierarchy's, the system's own local scale, or none (the
/// scale then shapes only where particles start).
ENGINE_ENUM(ParticleSystemScalingMode, int, Hierarchy = 0, Local = 1, Shape = 2)

class ParticleSystem : public Renderer {
 public:
  /// Raised once the system has stopped and its last particle died, when the stop action is Callback.
  Event<ParticleSystem&> onStopped;

  /// Overrides of one emission; what is not set comes from the system.
  struct EmitParams {
    std::optional<Vector3> position;  // in the simulation space
    std::optional<Vector3> velocity;
    std::optional<float> startSize, startLifetime;
    std::optional<Color> startColor;
  };

  void Serialize(Archive& archive) override;

  void Play();
  void Stop(ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause() { m_Paused = true; }
  void Clear() { m_Particles.clear(); }
  void Emit(int count);
  void Emit(const EmitParams& params, int count);
  /// Emitting, or still showing particles after a stop.
  bool isPlaying() const { return m_Playing && !m_Paused; }
  bool isEmitting() const { return m_Playing && m_Emitting && !m_Paused; }
  bool isStopped() const { return !m_Playing; }
  bool isPaused() const { return m_Paused; }
  int particleCount() const { return int(m_Particles.size()); }
  float time() const { return m_Emission.time(); }

  // The main settings.
  float duration() const { return m_Duration; }
  void setDuration(float seconds) { m_Duration = seconds; }
  bool loop() const { return m_Looping; }
  void setLoop(bool loop) { m_Looping = loop; }
  float startLifetime() const { return m_StartLifetime; }
  void setStartLifetime(float seconds) { m_StartLifetime = seconds; }
  float startSpeed() const { return m_StartSpeed; }
  void setStartSpeed(float speed) { m_StartSpeed = speed; }
  float startSize() const { return m_StartSize; }
  void setStartSize(float size) { m_StartSize = size; }
  Color startColor() const { return m_StartColor; }
  void setStartColor(Color color) { m_StartColor = color; }
  float gravityModifier() const { return m_GravityModifier; }
  void setGravityModifier(float modifier) { m_GravityModifier = modifier; }
  float rateOverTime() const { return m_RateOverTime; }
  void setRateOverTime(float perSecond) { m_RateOverTime = perSecond; }
  void setBursts(std::vector<ParticleBurst> bursts) {
    m_Bursts = std::move(bursts);
    m_Emission.RearmBursts(m_Bursts.size());
  }
  void setColorOverLifetime(Gradient gradient) { m_ColorOverLifetime = std::move(gradient); }
  void setSizeOverLifetime(float endMultiplier) { m_EndSize = endMultiplier; }
  ParticleSystemStopAction stopAction() const { return m_StopAction; }
  void setStopAction(ParticleSystemStopAction action) { m_StopAction = action; }
  void setSimulationSpace(ParticleSystemSimulationSpace space) { m_Space = space; }
  ParticleSystemScalingMode scalingMode() const { return m_ScalingMode; }
  void setScalingMode(ParticleSystemScalingMode mode) { m_ScalingMode = mode; }
  /// What the scaling mode multiplies each particle's size by.
  float sizeScale() const;
  void setPlayOnAwake(bool play) { m_PlayOnAwake = play; }
  void setShape(ParticleSystemShape shape, float radius, float angle = 25) {
    m_Shape = shape;
    m_ShapeRadius = radius;
    m_ShapeAngle = angle;
  }
  void setMaxParticles(int count) { m_MaxParticles = count; }

  void Simulate(float deltaTime) override;
  bool simulates() const override { return true; }
  void Build(const RenderView& view, std::vector<RenderPiece>& out) override;
  bool viewDependent() const override { return true; }
  Bounds bounds() const override { return m_Bounds; }

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  struct Particle {
    Vector3 position, velocity;
    float age, lifetime, size;
    Color color;
  };
  void Spawn(const EmitParams& params);
  void Finish();

  float m_Duration = 5;  // seconds
  bool m_Looping = true;
  bool m_PlayOnAwake = true;
  float m_StartLifetime = 1;  // seconds
  float m_StartSpeed = 5;     // metres a second
  float m_StartSize = 0.2f;   // metres
  Color m_StartColor = Color::White();
  float m_GravityModifier = 0;  // times 9.81 m/s²
  int m_MaxParticles = 1000;
  ParticleSystemSimulationSpace m_Space = ParticleSystemSimulationSpace::World;
  ParticleSystemStopAction m_StopAction = ParticleSystemStopAction::None;
  ParticleSystemScalingMode m_ScalingMode = ParticleSystemScalingMode::Local;
  float m_RateOverTime = 10;  // particles a second
  std::vector<ParticleBurst> m_Bursts;
  ParticleSystemShape m_Shape = ParticleSystemShape::Cone;
  float m_ShapeRadius = 0.5f;  // metres
  float m_ShapeAngle = 25;     // degrees, cone only
  Gradient m_ColorOverLifetime;
  float m_EndSize = 1;  // size at the end of life, times the start size
  uint32_t m_RandomSeed = 20260131;

  std::vector<Particle> m_Particles;
  ParticleEmission m_Emission;
  bool m_Playing = false, m_Emitting = false, m_Paused = false, m_Awoken = false;
  uint32_t m_Random = 0;
  std::vector<RenderVertex> m_Vertices;
  std::vector<uint32_t> m_Indices;
  Bounds m_Bounds;
};

}  // namespace engine
