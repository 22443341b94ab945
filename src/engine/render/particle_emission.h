#pragma once
// ParticleEmission: the clock that the scene's and the interface's particle systems share. It runs
// the emission cycle and tells how many particles its rate and bursts ask for; each system places
// and moves its own particles.

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Archive;

struct ParticleBurst {
  float time = 0;  // seconds into the cycle
  int count = 10;
  void Serialize(Archive& archive);
};

class ParticleEmission {
 public:
  struct Settings {
    float duration;  // seconds of one cycle
    bool looping;
    float ratePerSecond;
    std::span<const ParticleBurst> bursts;
  };
  struct Step {
    int spawn = 0;       // particles the cycle asks for in this step, before the system's cap
    bool ended = false;  // a cycle that does not loop has run out
  };

  /// Back to the start of the cycle, every burst still to come.
  void Restart(size_t burstCount);
  /// Every burst still to come, at the same point of the cycle.
  void RearmBursts(size_t burstCount) { m_BurstDone.assign(burstCount, false); }
  Step Advance(float deltaTime, const Settings& settings);
  float time() const { return m_Time; }

 private:
  float m_Time = 0;  // seconds into the cycle
  float m_Debt = 0;  // particles owed by the rate, less than one after a step
  std::vector<bool> m_BurstDone;
};

/// xorshift32 in 0..1: small, and each system keeps its own sequence, so a run repeats.
float NextParticleRandom(uint32_t& state);

}  // namespace engine
