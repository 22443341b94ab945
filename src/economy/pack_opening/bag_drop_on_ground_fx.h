#pragma once
// What plays when the bag lands: its shadow grows and darkens, a spiral of dots rises around it and the
// landing sound plays.

#include <vector>

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace TarnwickGames::UnpackAnimation {

/// Emits rings of dots, one after another: each ring N dots evenly round a circle in the x-z plane.
class SpiralShapeParticleEmitter : public engine::Component {
 public:
  struct ParticleCluster {
    float m_DelayTime = 0.05f;  // seconds after the ring before
    float m_CircleRadius = 1;   // metres
    int m_NumOfParticles = 10;
    float m_StartSize = 1;      // metres
    float m_StartLifetime = 1;  // seconds
    void Serialize(engine::Archive& archive);
  };

  void Serialize(engine::Archive& archive) override;
  /// Starts the spiral from its first ring, stopping one that still runs.
  void PlayFX();

  engine::Ref<engine::ParticleSystem> m_SpiralDotParticle;
  std::vector<ParticleCluster> m_ParticleClusters;

 private:
  engine::Routine Spiral();
  void EmitCluster(const ParticleCluster& cluster);
};

class BagDropOnGroundFX : public engine::Component {
 public:
  static constexpr float kDuration = 0.5f;  // seconds the shadow grows and darkens

  void Serialize(engine::Archive& archive) override;
  void PlayAnim();

  float m_OriginalBagShadowUniformScale = 1;
  float m_DestinationBagShadowUniformScale = 1;
  float m_OriginalAlpha = 0.2f;
  float m_DestinationAlpha = 0.7f;
  engine::Ref<engine::Transform> m_BagShadowTransform;
  engine::Ref<SpiralShapeParticleEmitter> m_OpenBagVFX;
};

}  // namespace TarnwickGames::UnpackAnimation
