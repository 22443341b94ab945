/*
 * Plays the effects of a bag landing: a shadow whose scale and alpha run to set values, an
 * attached effect and a sound. The spiral emitter is a routine that walks a list of clusters,
 * waits out the delay of each and emits it as a ring of particles. A missing shadow, effect or
 * particle system skips just its own part.
 */
#include "economy/pack_opening/bag_drop_on_ground_fx.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "ui/audio/sound_ids.h"
#include "ui/audio/sound_manager.h"

namespace TarnwickGames::UnpackAnimation {

namespace {

/// Zero within float rounding: below a millionth of the magnitude, or a few of the smallest floats.
bool ApproximatelyZero(float value) {
  // The relative term is always smaller than a nonzero value, so the tiny absolute bound decides:
  // 0 passes, while a delay of 0.001 does not.
  return std::abs(value) < std::max(1e-6f * std::abs(value), std::numeric_limits<float>::denorm_min() * 8);
}

}  // namespace

void SpiralShapeParticleEmitter::ParticleCluster::Serialize(engine::Archive& archive) {
  archive.Field("m_DelayTime", m_DelayTime);
  archive.Field("m_CircleRadius", m_CircleRadius);
  archive.Field("m_NumOfParticles", m_NumOfParticles);
  archive.Field("m_StartSize", m_StartSize);
  archive.Field("m_StartLifetime", m_StartLifetime);
}

void SpiralShapeParticleEmitter::Serialize(engine::Archive& archive) {
  archive.Field("m_SpiralDotParticle", m_SpiralDotParticle);
  archive.Field("m_ParticleClusters", m_ParticleClusters);
}

void SpiralShapeParticleEmitter::PlayFX() {
  // A replay drops the run still in progress; otherwise two runs would interleave their clusters
  // on one particle system.
  StopAllRoutines();
  StartRoutine(Spiral());
}

engine::Routine SpiralShapeParticleEmitter::Spiral() {
  if (m_SpiralDotParticle) {
    m_SpiralDotParticle->Stop();
    m_SpiralDotParticle->Play();
  }
  for (size_t i = 0; i < m_ParticleClusters.size(); ++i) {
    const float delay = m_ParticleClusters[i].m_DelayTime;
    // Delays add up, since each counts from the cluster before: 0.5, 0 and 0.2 emit at about 0.5,
    // 0.5 and 0.7 seconds.
    if (!ApproximatelyZero(delay)) YIELD(engine::WaitForSeconds(delay));
    EmitCluster(m_ParticleClusters[i]);
  }
}

void SpiralShapeParticleEmitter::EmitCluster(const ParticleCluster& cluster) {
  if (!m_SpiralDotParticle) return;
  for (int k = 0; k < cluster.m_NumOfParticles; ++k) {
    // Four particles at radius 2 land at about (2, 0, 0), (0, 0, 2), (-2, 0, 0) and (0, 0, -2). A
    // count of zero or less never enters the loop, so the division is never by zero.
    const float angle =
        static_cast<float>(k) * 2 * std::numbers::pi_v<float> / static_cast<float>(cluster.m_NumOfParticles);
    engine::ParticleSystem::EmitParams params;
    params.position = engine::Vector3(cluster.m_CircleRadius * std::cos(angle), 0,
                                      cluster.m_CircleRadius * std::sin(angle));
    params.startSize = cluster.m_StartSize;
    params.startLifetime = cluster.m_StartLifetime;
    m_SpiralDotParticle->Emit(params, 1);
  }
}

void BagDropOnGroundFX::Serialize(engine::Archive& archive) {
  archive.Field("m_OriginalBagShadowUniformScale", m_OriginalBagShadowUniformScale);
  archive.Field("m_DestinationBagShadowUniformScale", m_DestinationBagShadowUniformScale);
  archive.Field("m_OriginalAlpha", m_OriginalAlpha);
  archive.Field("m_DestinationAlpha", m_DestinationAlpha);
  archive.Field("m_BagShadowTransform", m_BagShadowTransform);
  archive.Field("m_OpenBagVFX", m_OpenBagVFX);
}

void BagDropOnGroundFX::PlayAnim() {
  if (m_BagShadowTransform) {
    engine::Transform& shadow = *m_BagShadowTransform;
    // Set before the tween so that a replay starts from the original size, not from where the last
    // one ended.
    shadow.setLocalScale(engine::Vector3(m_OriginalBagShadowUniformScale));
    engine::DoScale(shadow, m_DestinationBagShadowUniformScale, kDuration);
    if (auto* renderer = shadow.sceneObject().GetComponent<engine::Renderer>()) {
      // The fade always starts from the original alpha, whatever the material held.
      std::shared_ptr<engine::Material> material = renderer->material();
      engine::Color start = material->color();
      start.a = m_OriginalAlpha;
      material->setColor(start);
      engine::Tweens::To<float>([material] { return material->color().a; },
                                [material](float alpha) {
                                  // The colour is read again at each step and only its alpha
                                  // replaced, so a tint set during the fade survives.
                                  engine::Color color = material->color();
                                  color.a = alpha;
                                  material->setColor(color);
                                },
                                m_DestinationAlpha, kDuration)
          .SetTarget(renderer);
    }
  }
  // The effect and the sound start along with the tweens and do not wait for the shadow to finish.
  if (m_OpenBagVFX) m_OpenBagVFX->PlayFX();
  if (auto* sounds = Template::SoundManager::Instance()) sounds->PlaySFX(GeneralSFX::UIDropBox, 1);
}

}  // namespace TarnwickGames::UnpackAnimation
