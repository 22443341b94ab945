/*
 * Particle systems are set up from YAML fields, run for some frames and judged by their particle
 * count and the quads they draw. One test follows a burst through its life, a replay and a stop
 * that clears; the other moves the element and looks at whether the particles go with it.
 */
#include "engine/canvas/ui_particle_system.h"

#include <gtest/gtest.h>

#include "canvas_fixture.h"
#include "engine/content/yaml.h"
#include "engine/core/archive.h"

namespace {

class UIParticleSystemTest : public testing_support::CanvasTest {
 protected:
  engine::UIParticleSystem& Effect(const std::string& fields) {
    engine::SceneObject& object = Element("Effect", {100, 100}, {0, 0});
    // The object stays inactive until its fields are read, so that a system which plays on awake
    // starts with these values and not with the defaults.
    object.SetActive(false);
    auto& particles = object.AddComponent<engine::UIParticleSystem>();
    engine::ReadFields(particles, engine::ParseYaml(fields, "effect.yaml"));
    object.SetActive(true);
    return particles;
  }
  /// The centres of the drawn quads, on screen.
  static std::vector<engine::Vector2> Centres(engine::UIParticleSystem& particles) {
    std::vector<engine::Vector2> centres;
    for (const engine::LocalQuad& quad : particles.quads()) {
      // Corners 0 and 2 are opposite, so their midpoint is the centre: from (0, 0) and (4, 2) it
      // is (2, 1).
      const engine::Vector2 local = (quad.position[0] + quad.position[2]) * 0.5f;
      centres.push_back(engine::Vector2(particles.transform().TransformPoint({local, 0})));
    }
    return centres;
  }
};

TEST_F(UIParticleSystemTest, ABurstLivesItsLifetimeAndAStopWithClearEndsAtOnce) {
  auto& burst = Effect(
      "m_PlayOnAwake: true\nm_Duration: 0.2\nm_Bursts: [{time: 0, count: 12}]\nm_StartLifetime: 0.5\n");
  Frames(1);
  EXPECT_EQ(burst.particleCount(), 12);
  EXPECT_EQ(burst.quads().size(), 12u);
  Frames(40);  // longer than the longest life, 0.5 s
  EXPECT_EQ(burst.particleCount(), 0);
  EXPECT_FALSE(burst.isPlaying());

  burst.Play();
  Frames(1);
  EXPECT_EQ(burst.particleCount(), 12) << "a finished system plays its cycle again";
  burst.Stop(engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(burst.particleCount(), 0);
  EXPECT_FALSE(burst.isPlaying());
}

TEST_F(UIParticleSystemTest, WorldSpaceParticlesStayBehindAMovingElementAndLocalOnesGoWithIt) {
  for (const char* space : {"World", "Local"}) {
    // Speed 0 and a life of 5 seconds keep the particles still and alive, so any shift comes from
    // the element alone.
    auto& trail = Effect(std::string("m_Bursts: [{time: 0, count: 5}]\nm_StartSpeed: 0\nm_StartLifetime: 5\n"
                                     "m_SimulationSpace: ") +
                         space + "\n");
    trail.Play();
    Frames(1);
    const std::vector<engine::Vector2> before = Centres(trail);
    // The element goes from x 100 to x 300, which carries local particles 200 along and leaves
    // world ones in place.
    Rect(trail.sceneObject()).setAnchoredPosition({300, 100});
    Frames(1);
    const std::vector<engine::Vector2> after = Centres(trail);
    ASSERT_EQ(after.size(), 5u);
    const float moved = after[0].x - before[0].x;
    EXPECT_NEAR(moved, std::string(space) == "World" ? 0.0f : 200.0f, 1e-3) << space;
    trail.sceneObject().SetActive(false);
  }
}

}  // namespace
