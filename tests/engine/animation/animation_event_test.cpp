/*
 * Plays clips that carry events and checks when, in what order and how often a component on the
 * same figure hears them. A graph names the method to call, the probe registers that method and
 * notes the text and the game time of each call, and the tests compare those notes with the clip's
 * times. The figures are not drawn, so events must come from the passing of frames alone.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "animation_fixture.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"

namespace animation_test {
namespace {

/// Stands in for the game's relay: a component method that content may call with the event's text.
class EventProbe : public engine::Component {
 public:
  // The call is noted before the probe may throw, so a failing receiver still shows what reached
  // it.
  void TriggerAnimationEvent(const std::string& text) {
    heard.push_back({text, float(engine::Time::time())});
    if (fail) throw std::runtime_error("the receiver failed");
  }
  bool fail = false;
  struct Heard {
    std::string text;
    float time;
  };
  std::vector<Heard> heard;

  // Registration lasts for the whole process while each test asks for it, hence the guard.
  static void Register() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::TypeInfo& type = engine::TypeRegistry::Component<EventProbe>("Tests.EventProbe");
    engine::TypeRegistry::Method(type, "TriggerAnimationEvent", &EventProbe::TriggerAnimationEvent);
  }
};

// The function must match the registered method's name; the parameter arrives as its text.
constexpr const char* kSteps = R"(
m_Model: MODEL
m_Clips:
  walk: {events: [{time: 0.25, function: TriggerAnimationEvent, parameter: Step}]}
m_Layers: [{name: Base, states: [{name: Walk, clip: walk}]}]
)";

TEST_F(AnimationTest, AnEventFiresOncePerLoopAtItsClipTimeWithoutDrawing) {
  EventProbe::Register();
  auto graph = Graph(kSteps);
  engine::Animator& figure = Figure(*graph);
  EventProbe& probe = figure.sceneObject().AddComponent<EventProbe>();
  Frames(150);  // 2.5 s of a 1 s loop
  ASSERT_EQ(probe.heard.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(probe.heard[i].text, "Step");
    // Expected at 0.25, 1.25 and 2.25 s, give or take one and a half frames.
    EXPECT_NEAR(probe.heard[i].time, 0.25f + float(i), 1.5f / 60) << "loop " << i;
  }
  figure.setSpeed(2);
  // At double speed 60 frames cover 2 s of the clip, from 2.5 to 4.5, and pass the event at 3.25
  // and 4.25.
  Frames(60);  // twice as fast: two more loops
  EXPECT_EQ(probe.heard.size(), 5u);
}

TEST_F(AnimationTest, TheGamesHitAndStrikeSendTheirEventsInOrderOnceEach) {
  EventProbe::Register();
  auto graph = HumanoidGraph();
  engine::Animator& figure = Figure(*graph);
  EventProbe& probe = figure.sceneObject().AddComponent<EventProbe>();
  figure.SetLayerWeight(1, 1);
  figure.SetTrigger("Hit");
  Frames(60);
  figure.SetTrigger("Attack");
  Frames(60);
  std::vector<std::string> texts;
  for (const auto& heard : probe.heard) texts.push_back(heard.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"HitStart", "HitEnd", "AttackStart", "AttackHit", "AttackEnd"}));
  ASSERT_EQ(probe.heard.size(), 5u);
  // HitEnd lies 0.45 s into the hit and AttackStart 0.3 s into the attack, triggered one second
  // later: 1 - 0.45 + 0.3 = 0.85 s.
  EXPECT_NEAR(probe.heard[2].time - probe.heard[1].time, 1.0f - 0.45f + 0.3f, 0.1f);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(AnimationTest, AnEventWithoutAReceiverIsWarnedOnceAndAFailingReceiverIsLoggedWithItsPath) {
  EventProbe::Register();
  auto graph = Graph(kSteps);
  Figure(*graph, "Lonely");
  engine::Animator& failing = Figure(*graph, "Failing");
  EventProbe& probe = failing.sceneObject().AddComponent<EventProbe>();
  probe.fail = true;
  // 130 frames are about 2.17 s, so each figure passes its event twice: one warning for the pair,
  // but two errors.
  Frames(130);
  int warnings = 0;
  for (const auto& entry : log)
    warnings += entry.message.find("receives the animation event") != std::string::npos;
  EXPECT_EQ(warnings, 1);
  ASSERT_EQ(Errors().size(), 2u) << "each event's error is logged and the figure goes on";
  EXPECT_NE(Errors().front().context.find("Failing"), std::string::npos) << Errors().front().context;

  engine::Destroy(&failing.sceneObject());
  // These frames would pass the event at 2.25 s if the figure still ran.
  Frames(60);
  EXPECT_EQ(Errors().size(), 2u) << "a destroyed figure sends nothing";
}

}  // namespace
}  // namespace animation_test
