/*
 * Turns elapsed time into whole numbers of particles to spawn. Advance moves the clock, fires due
 * bursts, pays out the rate, then wraps or ends the cycle.
 */
#include "engine/render/particle_emission.h"

#include <algorithm>
#include <cmath>

#include "engine/core/archive.h"

namespace engine {

void ParticleBurst::Serialize(Archive& archive) {
  archive.Field("time", time);
  archive.Field("count", count);
}

void ParticleEmission::Restart(size_t burstCount) {
  m_Time = 0;
  m_Debt = 0;
  RearmBursts(burstCount);
}

ParticleEmission::Step ParticleEmission::Advance(float deltaTime, const Settings& settings) {
  Step step;
  m_Time += deltaTime;
  if (m_BurstDone.size() != settings.bursts.size()) m_BurstDone.assign(settings.bursts.size(), false);
  for (size_t i = 0; i < settings.bursts.size(); ++i) {
    if (!m_BurstDone[i] && m_Time >= settings.bursts[i].time) {
      m_BurstDone[i] = true;
      step.spawn += std::max(settings.bursts[i].count, 0);
    }
  }
  // Fractions carry over: a rate of 10 with steps of 0.05 s owes 0.5 each time, so every second
  // step spawns one.
  m_Debt += settings.ratePerSecond * deltaTime;
  while (m_Debt >= 1) {
    m_Debt -= 1;
    ++step.spawn;
  }
  if (m_Time >= settings.duration) {
    if (settings.looping) {
      // Keeps the overshoot: 5.2 s in a 5 s cycle continues at 0.2.
      m_Time = std::fmod(m_Time, std::max(settings.duration, 1e-3f));
      m_BurstDone.assign(settings.bursts.size(), false);
    } else {
      step.ended = true;
    }
  }
  return step;
}

float NextParticleRandom(uint32_t& state) {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  // 24 bits fit a float exactly, so the result stays below 1.
  return float(state >> 8) / float(1u << 24);
}

}  // namespace engine
