// Inspector events: persistent calls read from content and resolved by name, their guard, the event's
// own argument, the code listeners after them, and the content errors at their lines.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/content/yaml.h"
#include "engine/core/component.h"
#include "engine/core/inspector_event.h"
#include "engine/core/named_objects.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_registry.h"
#include "support/world.h"

namespace {

using namespace engine;

// The methods below append here, so a test can compare what ran and in which order. It outlives a
// single test, and SetUp must clear it.
std::vector<std::string> s_Calls;

class Lamp : public Component {
 public:
  void TurnOn() { s_Calls.push_back(name() + ".on"); }
  void SetLevel(int level) { s_Calls.push_back(name() + ".level " + std::to_string(level)); }
  // Records before it throws, so the log shows that the call was reached even though it failed.
  void Fail() {
    s_Calls.push_back(name() + ".fail");
    throw std::runtime_error("the lamp broke");
  }
};
// Its calls can be resolved only through the registered base type Lamp.
class Spotlight : public Lamp {};  // registered without methods of its own

// A component that owns an event, so that Instantiate has a serialized event to copy along with
// the object.
class Switch : public Component {
 public:
  InspectorEvent<> onFlip;
  void Serialize(Archive& archive) override { archive.Field("onFlip", onFlip); }
};

// A plain holder, not a component, that gives ReadFields and WriteFields something with an event
// field of any argument list.
template <typename... Args>
struct Holder {
  InspectorEvent<Args...> event;
  void Serialize(Archive& archive) { archive.Field("event", event); }
};

class InspectorEventTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    s_Calls.clear();
    // Content names methods by these strings. A method that is not registered here cannot be
    // called from wiring, whatever the class declares.
    TypeInfo& lamp = TypeRegistry::Component<Lamp>("Tests.Lamp");
    TypeRegistry::Method(lamp, "TurnOn", &Lamp::TurnOn);
    TypeRegistry::Method(lamp, "SetLevel", &Lamp::SetLevel);
    TypeRegistry::Method(lamp, "Fail", &Lamp::Fail);
    TypeRegistry::Component<Spotlight>("Tests.Spotlight");
    TypeRegistry::Component<Switch>("Tests.Switch");
    for (const char* name : {"Hall", "Porch"}) {
      Lamp& lamp = SceneObject::Create(name).AddComponent<Lamp>();
      // Two names are set on purpose: the component's own name goes into s_Calls, and the name
      // given to objects.Add is what the wiring refers to.
      lamp.setName(name);
      objects.Add(name, lamp);
    }
    Spotlight& spot = SceneObject::Create("Stage").AddComponent<Spotlight>();
    spot.setName("Stage");
    objects.Add("Stage", spot);
  }

  // Parses the wiring and resolves its targets through objects, so a target must have been added
  // there before this is called.
  template <typename... Args>
  void Read(Holder<Args...>& holder, const std::string& yaml) {
    ReadFields(holder, ParseYaml(yaml, "wiring.yaml"), &objects);
  }

  testing_support::NamedObjects objects;
};

// Porch throws in the middle. The call after it and the code listener must still run, which shows
// that the guard is around each call and not around the whole event.
TEST_F(InspectorEventTest, CallsRunInOrderEachInTheGuardThenTheCodeListeners) {
  Holder<> holder;
  Read(holder,
       "event:\n"
       "  calls:\n"
       "    - {target: Hall, method: TurnOn}\n"
       "    - {target: Porch, method: Fail}\n"
       "    - {target: Stage, method: SetLevel, argument: 3}\n");
  // Subscribed after the wiring was read; code listeners run after the persistent calls.
  holder.event.Subscribe(this, [] { s_Calls.push_back("code"); });
  holder.event.Invoke();
  EXPECT_EQ(s_Calls, (std::vector<std::string>{"Hall.on", "Porch.fail", "Stage.level 3", "code"}));
  // One throwing call gives one logged error, with the exception's text as the message.
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].message.find("the lamp broke"), std::string::npos);
  EXPECT_NE(Errors()[0].context.find("Porch"), std::string::npos) << "logged with the target's path";
}

// Hall has no argument in the wiring and receives the 4 passed to Invoke. Porch has 9 written
// down, and that wins over the event's value.
TEST_F(InspectorEventTest, AOneArgumentMethodWithoutAnAuthoredArgumentGetsTheEventsValue) {
  Holder<int> holder;
  Read(holder,
       "event: {calls: [{target: Hall, method: SetLevel}, {target: Porch, method: SetLevel, argument: 9}]}");
  holder.event.Invoke(4);
  EXPECT_EQ(s_Calls, (std::vector<std::string>{"Hall.level 4", "Porch.level 9"}));
}

TEST_F(InspectorEventTest, ACallOfADestroyedTargetIsSkippedAndLeftOutWhenWritten) {
  Holder<> holder;
  Read(holder,
       "event: {calls: [{target: Hall, method: TurnOn}, {target: Stage, method: SetLevel, argument: 2}]}");
  Destroy(SceneObject::Find("Hall"));
  // Destroy takes effect at the end of a frame, so one frame has to pass before Hall is really
  // gone.
  Frames(1);
  holder.event.Invoke();
  EXPECT_EQ(s_Calls, std::vector<std::string>{"Stage.level 2"});
  // A target that is gone is an expected state: its call is skipped without a logged error.
  EXPECT_TRUE(Errors().empty());

  Node written = WriteFields(holder, &objects);
  Holder<> copy;
  ReadFields(copy, written, &objects);
  // Two calls were read, but the one to Hall is not written, so the copy holds a single call and
  // it moves up to index 0.
  ASSERT_EQ(copy.event.persistentCallCount(), 1u);
  EXPECT_EQ(copy.event.persistentCall(0).method, "SetLevel");
  s_Calls.clear();
  copy.event.Invoke();
  EXPECT_EQ(s_Calls, std::vector<std::string>{"Stage.level 2"}) << "the authored argument goes along";
}

TEST_F(InspectorEventTest, WiringThatDoesNotFitIsAContentErrorAtItsLine) {
  struct Case {
    const char* calls;
    const char* reason;
  };
  // Each row breaks one rule of the wiring. Hall with SetLevel fails here because Holder<> has no
  // event value to pass on, while the same text is accepted for Holder<int>. The empty reason for
  // the argument "high" leaves the wording open and checks the line alone.
  const Case cases[] = {
      {"- {target: Hall, method: Explode}", "unknown method 'Explode'"},
      {"- {target: Hall, method: SetLevel}", "'SetLevel' needs an argument"},
      {"- {target: Hall, method: TurnOn, argument: 1}", "'TurnOn' takes no argument"},
      {"- {target: Hall, method: SetLevel, argument: high}", ""},
      {"- {method: TurnOn}", "a call needs a target"},
      {"- {target: Cellar, method: TurnOn}", "unknown reference 'Cellar'"},
      {"- {target: Hall}", "a call needs a method"},
      {"- {target: Hall, method: TurnOn, when: always}", "unknown field 'when'"},
  };
  for (const Case& c : cases) {
    Holder<> holder;
    try {
      Read(holder,
           std::string("event:\n  calls:\n    - {target: Porch, method: TurnOn}\n    ") + c.calls + "\n");
      ADD_FAILURE() << c.calls << " was accepted";
    } catch (const ContentError& error) {
      EXPECT_EQ(error.location().line, 4) << c.calls;
      EXPECT_NE(error.reason().find(c.reason), std::string::npos) << c.calls << ": " << error.what();
    }
  }
}

TEST_F(InspectorEventTest, AMethodOfARegisteredBaseTypeIsFound) {
  Holder<> holder;
  // Stage is a Spotlight, which registered no methods, so the lookup has to go on to Lamp to find
  // TurnOn.
  Read(holder, "event: {calls: [{target: Stage, method: TurnOn}]}");
  holder.event.Invoke();
  EXPECT_EQ(s_Calls, std::vector<std::string>{"Stage.on"});
}

// The event's target is inside the copied object, so the copy must call its own lamp and not the
// one in the original room.
TEST_F(InspectorEventTest, ACopiedObjectsCallsFollowTheCopy) {
  SceneObject& room = SceneObject::Create("Room");
  Lamp& lamp = room.AddComponent<Lamp>();
  lamp.setName("Lamp");
  objects.Add("Lamp", lamp);
  Switch& original = room.AddComponent<Switch>();
  ReadFields(original, ParseYaml("onFlip: {calls: [{target: Lamp, method: TurnOn}]}", "room.yaml"), &objects);

  SceneObject& copy = Instantiate(room);
  // Renamed after the copy, because both lamps would otherwise write the same text to s_Calls and
  // the test could not tell them apart.
  copy.GetComponent<Lamp>()->setName("Copied lamp");
  copy.GetComponent<Switch>()->onFlip.Invoke();
  EXPECT_EQ(s_Calls, std::vector<std::string>{"Copied lamp.on"});
}

}  // namespace
