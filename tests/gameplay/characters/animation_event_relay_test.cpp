// The animation-event relay: every subscriber hears every text, and the listener runs the content-bound
// action of each entry whose text matches, in list order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/type_registry.h"
#include "gameplay/characters/animation_event_trigger.h"
#include "gameplay/gameplay_fixture.h"

namespace {

using namespace engine;

// Target for the content-bound actions. It records which method ran and in what order, so one
// vector comparison checks both.
class Journal : public Component {
 public:
  std::vector<std::string> lines;
  void Swing() { lines.push_back("swing"); }
  void Stamp() { lines.push_back("stamp"); }
};

class AnimationEventRelayTest : public gameplay_testing::GameplayTest {
 protected:
  void SetUp() override {
    GameplayTest::SetUp();
    // The authored actions name their method as text, so Swing and Stamp must be registered under
    // those names before the listener's YAML is read.
    TypeInfo& journal = TypeRegistry::Component<Journal>("Tests.Journal");
    TypeRegistry::Method(journal, "Swing", &Journal::Swing);
    TypeRegistry::Method(journal, "Stamp", &Journal::Stamp);
  }
};

TEST_F(AnimationEventRelayTest, TheListenerRunsEveryMatchingEntryInOrder) {
  auto scope = std::make_unique<InstantiationScope>();  // the listener wakes with its fields set
  SceneObject& figure = SceneObject::Create("Figure");
  Journal& journal = figure.AddComponent<Journal>();
  AnimationEventTrigger& trigger = figure.AddComponent<AnimationEventTrigger>();
  AnimationEventListener& listener = figure.AddComponent<AnimationEventListener>();
  // Two entries share AttackStart with a different one between them. Stopping at the first match
  // would lose the swing, and ignoring the text would add a second one.
  gameplay_testing::Author(listener, R"(eventList:
  - {eventString: AttackStart, action: {calls: [{target: '@Figure', method: Stamp}]}}
  - {eventString: AttackHit, action: {calls: [{target: '@Figure', method: Swing}]}}
  - {eventString: AttackStart, action: {calls: [{target: '@Figure', method: Swing}]}})");
  // Wakes the listener, which has to happen before the first event is triggered.
  scope.reset();
  std::vector<std::string> heard;
  trigger.OnAnimationEventTriggered.Subscribe(
      this,
      [&heard](const AnimationEventTrigger::TriggeredEventData& data) { heard.push_back(data.stringParam); });
  trigger.TriggerAnimationEvent("AttackStart");
  trigger.TriggerAnimationEvent("attackstart");  // texts compare exactly
  // "AttackStart" runs entries one and three. The lower-case text matches no entry and adds
  // nothing here, yet the direct subscriber below still hears it, since matching is the listener's
  // work and not the trigger's.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"stamp", "swing"}));
  EXPECT_EQ(heard, (std::vector<std::string>{"AttackStart", "attackstart"}));
}

}  // namespace
