// The bus: ids by enum type and value, listener order, one guard around a dispatch, and event codes.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_registry.h"
#include "framework/events/event_code.h"
#include "framework/events/game_event_handler.h"
#include "support/world.h"

namespace {

using namespace Kestrune::Events;

// Alpha and Gamma are both 0 on purpose: ids made from the number alone would mix up the two
// enums.
ENGINE_ENUM(FirstCode, int, Alpha = 0, Beta)
ENGINE_ENUM(SecondCode, int, Gamma = 0)

struct Listener {
  // All listeners of a test write to the same vector, so its order is the order of the calls
  // across listeners.
  std::vector<std::string>* calls;
  std::string name;
  bool fail = false;
  void Plain() {
    calls->push_back(name);
    // The name is recorded before the throw, so a failing listener still shows up in `calls`.
    if (fail) throw std::runtime_error("listener failed");
  }
  void WithArray(const ObjectArray& payload) {
    // The payload's size goes into the entry: "b[2]" means that b received two values.
    calls->push_back(name + "[" + std::to_string(payload.size()) + "]");
  }
};

class ListeningComponent : public engine::Component {
 public:
  int heard = 0;
  void Heard() { ++heard; }
};

class GameEventHandlerTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::TypeRegistry::Enum<FirstCode>("Tests.FirstCode");
    engine::TypeRegistry::Enum<SecondCode>("Tests.SecondCode");
  }
  std::vector<std::string> calls;
};

// The listener is on Alpha. Gamma has the same number in another enum and Beta another number in
// the same enum, and neither may reach it.
TEST_F(GameEventHandlerTest, IdsWithTheSameNumberOfDifferentEnumsAreDifferentEvents) {
  Listener a{&calls, "a"};
  GameEventHandler::AddActionEvent(FirstCode::Alpha, &a, &Listener::Plain);
  GameEventHandler::Invoke(SecondCode::Gamma);
  GameEventHandler::Invoke(FirstCode::Beta);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(GameEventHandler::IsEventExists(SecondCode::Gamma)) << "raising creates no entry";
  GameEventHandler::Invoke(FirstCode::Alpha);
  EXPECT_EQ(calls, std::vector<std::string>{"a"});
}

TEST_F(GameEventHandlerTest, PlainListenersComeFirstAndDoubleRegistrationsAreCalledTwiceAndRemovedTogether) {
  Listener a{&calls, "a"}, b{&calls, "b"};
  // The listener taking the array is registered first and still called last, as those without
  // parameters are served before it whatever the order of registration.
  GameEventHandler::AddActionEvent(FirstCode::Alpha, &b, &Listener::WithArray);
  GameEventHandler::AddActionEvent(FirstCode::Alpha, &a, &Listener::Plain);
  GameEventHandler::AddActionEvent(FirstCode::Alpha, &a, &Listener::Plain);
  // Separate arguments are packed into one array, here of size 2. The made array further down is
  // not packed again, otherwise b would report 1 and not 3.
  GameEventHandler::Invoke(FirstCode::Alpha, 1, std::string("two"));
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "a", "b[2]"}));
  calls.clear();
  GameEventHandler::Invoke(FirstCode::Alpha, ObjectArray{1, 2, 3});  // a made array is the payload itself
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "a", "b[3]"}));
  calls.clear();
  // One removal takes out both registrations of the same listener and method, so adding twice does
  // not call for removing twice.
  GameEventHandler::RemoveActionEvent(FirstCode::Alpha, &a, &Listener::Plain);
  GameEventHandler::RemoveActionEvent(FirstCode::Alpha, &b, &Listener::WithArray);
  GameEventHandler::Invoke(FirstCode::Alpha);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(GameEventHandler::IsEventExists(FirstCode::Alpha)) << "entries stay";
  GameEventHandler::ClearAllActionEvents();
  EXPECT_FALSE(GameEventHandler::IsEventExists(FirstCode::Alpha));
}

// The guard surrounds the whole dispatch and not each listener. When b throws, c is skipped, and
// so is d, although it belongs to the listeners with an array that come later.
TEST_F(GameEventHandlerTest, AFailingListenerEndsTheDispatchAndIsLoggedWithTheEventName) {
  Listener a{&calls, "a"}, b{&calls, "b", true}, c{&calls, "c"}, d{&calls, "d"};
  GameEventHandler::AddActionEvent(FirstCode::Beta, &a, &Listener::Plain);
  GameEventHandler::AddActionEvent(FirstCode::Beta, &b, &Listener::Plain);
  GameEventHandler::AddActionEvent(FirstCode::Beta, &c, &Listener::Plain);
  GameEventHandler::AddActionEvent(FirstCode::Beta, &d, &Listener::WithArray);
  EXPECT_NO_THROW(GameEventHandler::Invoke(FirstCode::Beta));
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
  // The size is asserted first because the lines below index the log. The event's name is logged
  // before the exception itself.
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0].type, engine::LogType::Error);
  EXPECT_EQ(log[0].message, "Beta");
  EXPECT_EQ(log[1].type, engine::LogType::Exception);
}

// The component never removes itself from the bus. The raise after its destruction must pass it
// over without an error, and `ear` may no longer be read by then.
TEST_F(GameEventHandlerTest, ADestroyedComponentIsSkipped) {
  auto& object = engine::SceneObject::Create("Ear");
  auto& ear = object.AddComponent<ListeningComponent>();
  GameEventHandler::AddActionEvent(FirstCode::Alpha, &ear, &ListeningComponent::Heard);
  GameEventHandler::Invoke(FirstCode::Alpha);
  EXPECT_EQ(ear.heard, 1);
  engine::Destroy(&object);
  Frames(1);
  GameEventHandler::Invoke(FirstCode::Alpha);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(GameEventHandlerTest, EventCodesConvertBackOrFailAtTheConversion) {
  EventCode code(FirstCode::Beta);
  // The result is optional, so it is asserted before being dereferenced.
  ASSERT_TRUE(code.eventCode());
  EXPECT_EQ(*code.eventCode(), engine::EnumValue(FirstCode::Beta));
  // A missing member or type name means "no id" and gives an empty result. A name that is present
  // but unknown throws, and only at the conversion, not when the code is made.
  EXPECT_FALSE(EventCode("", "Tests.FirstCode").eventCode());
  EXPECT_FALSE(EventCode("Beta", "").eventCode());
  EXPECT_THROW(EventCode("Delta", code.eventTypeName()).eventCode(), std::invalid_argument);
  EXPECT_THROW(EventCode("Beta", "No.Such.Enum").eventCode(), std::invalid_argument);
  // With no id the bus logs, calls nothing and returns.
  GameEventHandler::Invoke(EventCode().eventCode());
  EXPECT_EQ(Errors().size(), 2u);
  // Registering is stricter than raising: without an id it throws to the caller instead of
  // logging.
  EXPECT_THROW(GameEventHandler::AddActionEvent(EventCode().eventCode(), this, [] {}), std::invalid_argument);
}

}  // namespace
