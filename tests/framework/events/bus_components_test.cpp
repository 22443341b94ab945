// The bus components: listener lists, notifiers, the event-shown object, the pointer and lifecycle
// relays and the application's life cycle on the bus.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/image.h"
#include "engine/content/yaml.h"
#include "engine/core/application.h"
#include "engine/core/archive.h"
#include "engine/core/named_objects.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "framework/events/activate_only_raise_event.h"
#include "framework/events/application_lifecycle_event_notifier.h"
#include "framework/events/game_event_handler.h"
#include "framework/events/game_event_listeners.h"
#include "framework/events/game_event_notifier.h"
#include "framework/events/on_touch_interaction_callback.h"
#include "framework/events/zorvel_lifecycle_event.h"
#include "support/world.h"

namespace {

using namespace Kestrune::Events;
using engine::SceneObject;

// The member names double as text: the YAML below writes them in `m_EventCode`, beside the type
// name under which SetUp registers this enum.
ENGINE_ENUM(DoorCode, int, Opened = 0, Closed, Locked)

std::vector<std::string> s_Calls;

/// A target that content can wire inspector events to.
class Chime : public engine::Component {
 public:
  void Ring() { s_Calls.push_back("ring"); }
};

// Most tests here subscribe with the fixture itself as the owner. `s_Calls` is the shared record
// in which the order of inspector calls and code listeners can be compared.
class BusComponentsTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // `s_Calls` is static and outlives a test, so without this a test would start with the rings
    // of the one before it.
    s_Calls.clear();
    // The type names must be registered before any YAML is read, since `m_EventType:
    // Tests.DoorCode` and `method: Ring` are plain text that has to be resolved to a type and a
    // method.
    engine::TypeRegistry::Enum<DoorCode>("Tests.DoorCode");
    engine::TypeInfo& chime = engine::TypeRegistry::Component<Chime>("Tests.Chime");
    engine::TypeRegistry::Method(chime, "Ring", &Chime::Ring);
    // `target: Chime` in the YAML is looked up by this name, because AddWired hands `objects` to
    // ReadFields.
    objects.Add("Chime", SceneObject::Create("Chime").AddComponent<Chime>());
  }

  /// A component whose fields are read from content before its creation hooks run.
  template <typename T>
  T& AddWired(SceneObject& object, const std::string& yaml) {
    // The scope holds the creation hooks back until it closes at the return. The fields are
    // therefore filled when the hooks run, and a component that registers itself there finds its
    // event code. Reading the fields after the scope would be too late for that.
    engine::InstantiationScope scope;
    T& component = object.AddComponent<T>();
    engine::ReadFields(component, engine::ParseYaml(yaml, "test.yaml"), &objects);
    return component;
  }

  testing_support::NamedObjects objects;
};

// Two entries are heard in different ways: Opened rings the Chime wired in content, Locked only
// has the subscriber added in code.
TEST_F(BusComponentsTest, ListenersInvokeTheirEntriesUntilDestroyed) {
  SceneObject& object = SceneObject::Create("Door");
  auto& listeners =
      AddWired<GameEventListeners>(object,
                                   "m_EventsList:\n"
                                   "  - {m_EventCode: {m_EventType: Tests.DoorCode, m_EventCode: Opened},"
                                   " m_ZorvelEvent: {calls: [{target: Chime, method: Ring}]}}\n"
                                   "  - {m_EventCode: {m_EventType: Tests.DoorCode, m_EventCode: Locked}}\n");
  int locked = 0;
  // The creation hooks have already registered the entry by now. A late subscriber is still heard
  // because it joins the entry's own event, not the bus.
  listeners.m_EventsList[1].m_ZorvelEvent.Subscribe(this, [&] { ++locked; });
  GameEventHandler::Invoke(DoorCode::Opened);
  GameEventHandler::Invoke(DoorCode::Locked, 1);
  // No entry has the code Closed, so this raise must leave both counts as they are.
  GameEventHandler::Invoke(DoorCode::Closed);
  EXPECT_EQ(s_Calls, std::vector<std::string>{"ring"});
  EXPECT_EQ(locked, 1);
  EXPECT_TRUE(listeners.ContainsEvent("Locked"));
  EXPECT_FALSE(listeners.ContainsEvent("Closed"));

  engine::Destroy(&object);
  // A plain Destroy takes effect with the frame, so one must pass before the raises below can show
  // that the entries have left the bus.
  Frames(1);
  GameEventHandler::Invoke(DoorCode::Opened);
  GameEventHandler::Invoke(DoorCode::Locked);
  EXPECT_EQ(s_Calls.size(), 1u);
  EXPECT_EQ(locked, 1);
  EXPECT_TRUE(Errors().empty());
}

// Registration goes through the list in order and stops at the first entry that has no code. Here
// entry 0 is registered, entry 1 logs an error and entry 2 is never reached, although its code is
// valid.
TEST_F(BusComponentsTest, AListenerEntryWithoutACodeEndsTheRegistrationThere) {
  SceneObject& object = SceneObject::Create("Door");
  auto& listeners =
      AddWired<GameEventListeners>(object,
                                   "m_EventsList:\n"
                                   "  - {m_EventCode: {m_EventType: Tests.DoorCode, m_EventCode: Opened}}\n"
                                   "  - {}\n"
                                   "  - {m_EventCode: {m_EventType: Tests.DoorCode, m_EventCode: Closed}}\n");
  int heard = 0;
  // The three entries share one counter. Raising Opened and Closed gives 1 and not 2, because only
  // entry 0 got onto the bus.
  for (auto& entry : listeners.m_EventsList) entry.m_ZorvelEvent.Subscribe(this, [&] { ++heard; });
  EXPECT_EQ(Errors().size(), 1u);
  GameEventHandler::Invoke(DoorCode::Opened);
  GameEventHandler::Invoke(DoorCode::Closed);
  EXPECT_EQ(heard, 1);
  // The second argument destroys at once, so no frame is needed before the checks. Removal meets
  // the empty entry again and logs once more, making 1 + 1 = 2 errors, but unlike registration it
  // carries on.
  engine::Destroy(&object, true);
  EXPECT_EQ(Errors().size(), 2u) << "the removal of the empty entry is logged, and the others still go";
  GameEventHandler::Invoke(DoorCode::Opened);
  EXPECT_EQ(heard, 1);
}

// The payload has a fixed shape of two slots: an empty value, then the list of parameter objects.
// The notifier's own event is raised before the bus, which the shared `s_Calls` makes visible as
// "own", "bus".
TEST_F(BusComponentsTest, ANotifierSendsNothingAndItsParametersAfterTellingItsOwnListeners) {
  SceneObject& first = SceneObject::Create("First");
  SceneObject& second = SceneObject::Create("Second");
  objects.Add("First", first);
  objects.Add("Second", second);
  auto& notifier =
      AddWired<GameEventNotifier>(SceneObject::Create("Notifier"),
                                  "m_EventCode: {m_EventType: Tests.DoorCode, m_EventCode: Opened}\n"
                                  "m_ParameterObjects: [First, Second]\n");
  auto& silent = SceneObject::Create("Silent").AddComponent<GameEventNotifier>();
  std::vector<ObjectArray> payloads;
  GameEventHandler::AddActionEvent(DoorCode::Opened, this, [&](const ObjectArray& payload) {
    s_Calls.push_back("bus");
    // A copy is kept, as the payloads are checked only after all raises. The first must still hold
    // two objects although `m_ParameterObjects` is cleared in between.
    payloads.push_back(payload);
  });
  notifier.onEventRaised.Subscribe(this, [&](GameEventNotifier& raised) {
    EXPECT_EQ(&raised, &notifier);
    s_Calls.push_back("own");
  });
  notifier.RaiseEvent();
  // This notifier was given no event code, so its raise must not reach the bus: the four recorded
  // calls all come from the two raises of `notifier`.
  silent.RaiseEvent();
  notifier.m_ParameterObjects.clear();
  notifier.RaiseEvent();

  // The vector is wrapped in parentheses because the preprocessor would otherwise take the commas
  // inside the braces as separators between macro arguments.
  EXPECT_EQ(s_Calls, (std::vector<std::string>{"own", "bus", "own", "bus"}));
  ASSERT_EQ(payloads.size(), 2u);
  using Objects = std::vector<engine::Ref<engine::Object>>;
  ASSERT_EQ(payloads[0].size(), 2u);
  EXPECT_FALSE(payloads[0][0].has_value());
  // `std::any_cast` needs the exact stored type. A listener has to ask for a vector of
  // `Ref<Object>`; another element type, even a related one, would throw.
  EXPECT_EQ(std::any_cast<Objects>(payloads[0][1]), (Objects{&first, &second}));
  // With no parameter objects the second slot is still there and holds an empty list, so listeners
  // can read it without checking the payload's size first.
  EXPECT_TRUE(std::any_cast<Objects>(payloads[1][1]).empty());
}

// The frame counts close in on the moment of the raise. With 60 frames to the second, 0.5 s is 30
// frames: after 29 nothing may have happened, after 31 the raise must have. The 60 frames that
// follow show that it does not repeat.
TEST_F(BusComponentsTest, ADelayedRaiseWaitsForScaledTime) {
  auto& notifier = SceneObject::Create("Notifier").AddComponent<GameEventNotifier>();
  notifier.m_EventCode = EventCode(DoorCode::Closed);
  int raised = 0;
  GameEventHandler::AddActionEvent(DoorCode::Closed, this, [&] { ++raised; });
  notifier.RaiseEvent(0.5f);
  Frames(29);
  EXPECT_EQ(raised, 0);
  Frames(2);
  EXPECT_EQ(raised, 1);
  Frames(60);
  EXPECT_EQ(raised, 1);

  // With a time scale of 0 the delay stands still, so 120 frames bring nothing. The waiting raise
  // is not lost either: once the scale is 1 again it needs its full 0.5 s, and 31 frames are
  // enough.
  engine::Time::setTimeScale(0);
  notifier.RaiseEvent(0.5f);
  Frames(120);
  EXPECT_EQ(raised, 1);
  engine::Time::setTimeScale(1);
  Frames(31);
  EXPECT_EQ(raised, 2);
}

// The object registers for its event before it hides and stays registered while inactive;
// otherwise no raise could bring it back.
TEST_F(BusComponentsTest, AnEventShownObjectHidesBeforeItsFirstFrameAndShowsOnEveryRaise) {
  SceneObject& object = SceneObject::Create("Banner");
  auto& shown =
      AddWired<ActivateOnlyRaiseEvent>(object,
                                       "eventCode: {m_EventType: Tests.DoorCode, m_EventCode: Opened}\n"
                                       "onActiveEvent: {calls: [{target: Chime, method: Ring}]}\n");
  Frames(1);
  EXPECT_FALSE(object.activeSelf());
  for (int raise = 1; raise <= 2; ++raise) {
    GameEventHandler::Invoke(DoorCode::Opened);
    EXPECT_TRUE(object.activeSelf());
    // `onActiveEvent` rings once per raise, so the number of rings equals the pass: 1, then 2.
    EXPECT_EQ(s_Calls.size(), size_t(raise));
    // Hiding the object again makes the next pass prove a real show instead of finding it still
    // active from the last one.
    object.SetActive(false);
  }
  // Without a delay there is nothing to wait for, and no runner is made.
  EXPECT_FALSE(shown.coroutineRunner);
}

// The object is inactive for as long as the delay lasts, so the wait is carried by a separate
// runner object under the same parent.
TEST_F(BusComponentsTest, ADelayedShowRunsOnARunnerBesideTheObject) {
  SceneObject& parent = SceneObject::Create("Panel");
  SceneObject& object = SceneObject::Create("Banner");
  object.transform().SetParent(&parent.transform());
  auto& shown =
      AddWired<ActivateOnlyRaiseEvent>(object,
                                       "activateBehaviour: Delay\n"
                                       "delayTime: 2\n"
                                       "eventCode: {m_EventType: Tests.DoorCode, m_EventCode: Opened}\n");
  Frames(1);
  ASSERT_TRUE(shown.coroutineRunner);
  SceneObject& runner = shown.coroutineRunner->sceneObject();
  EXPECT_EQ(runner.name(), "CoroutineRunnerTemp");
  EXPECT_EQ(runner.transform().parent(), &parent.transform());
  EXPECT_TRUE(shown.DrawDelayTime());

  GameEventHandler::Invoke(DoorCode::Opened);
  // The delay of 2 s is 120 frames at 60 to the second. The object must still be hidden after 119
  // and visible after 121.
  Frames(119);
  EXPECT_FALSE(object.activeSelf());
  Frames(2);
  EXPECT_TRUE(object.activeSelf());

  // The copied reference can be tested after the destruction and then reads as false. Destroying
  // the shown object takes the runner component with it but leaves the object that carried it.
  auto runnerComponent = shown.coroutineRunner;  // `shown` goes with its object
  engine::Destroy(&object);
  Frames(1);
  EXPECT_FALSE(runnerComponent);
  EXPECT_EQ(SceneObject::Find("Panel/CoroutineRunnerTemp"), &runner) << "the runner's object stays";
  GameEventHandler::Invoke(DoorCode::Opened);
  EXPECT_TRUE(Errors().empty());
}

// The callbacks are called directly, without any input, so this covers only the relay's own part:
// which two events belong to each callback, and in which order they are raised.
TEST_F(BusComponentsTest, PointerCallbacksReachTheInspectorEventThenTheCodeEventOfTheirKind) {
  auto& relay = SceneObject::Create("Button").AddComponent<OnTouchInteractionCallback>();
  using Data = engine::PointerEventData;
  using Callback = void (OnTouchInteractionCallback::*)(Data&);
  // Each row ties a callback to its inspector event and its code event through member pointers, so
  // one loop can check all six kinds.
  struct Slot {
    Callback callback;
    engine::InspectorEvent<Data&> OnTouchInteractionCallback::*inspector;
    engine::Event<Data&> OnTouchInteractionCallback::*code;
  };
  const Slot slots[] = {
      {&OnTouchInteractionCallback::OnPointerDown, &OnTouchInteractionCallback::onPointerDownEvent,
       &OnTouchInteractionCallback::onPointerDown},
      {&OnTouchInteractionCallback::OnPointerUp, &OnTouchInteractionCallback::onPointerUpEvent,
       &OnTouchInteractionCallback::onPointerUp},
      {&OnTouchInteractionCallback::OnPointerClick, &OnTouchInteractionCallback::onPointerClickEvent,
       &OnTouchInteractionCallback::onPointerClick},
      {&OnTouchInteractionCallback::OnDrag, &OnTouchInteractionCallback::onDragEvent,
       &OnTouchInteractionCallback::onDrag},
      {&OnTouchInteractionCallback::OnBeginDrag, &OnTouchInteractionCallback::onBeginDragEvent,
       &OnTouchInteractionCallback::onBeginDrag},
      {&OnTouchInteractionCallback::OnEndDrag, &OnTouchInteractionCallback::onEndDragEvent,
       &OnTouchInteractionCallback::onEndDrag},
  };
  Data data;
  // Each entry holds a number and the address of the data received. Slot i notes 2 * i from the
  // inspector event and 2 * i + 1 from the code event, so the click in slot 2 gives 4, then 5. An
  // unbroken 0 to 11 proves both the pairing and the order.
  std::vector<std::pair<int, const Data*>> heard;
  for (int i = 0; i < 6; ++i) {
    (relay.*slots[i].inspector).Subscribe(this, [&, i](Data& d) { heard.emplace_back(2 * i, &d); });
    (relay.*slots[i].code).Subscribe(this, [&, i](Data& d) { heard.emplace_back(2 * i + 1, &d); });
  }
  for (const Slot& slot : slots) (relay.*slot.callback)(data);
  ASSERT_EQ(heard.size(), 12u);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(heard[size_t(i)].first, i);
    // Comparing addresses shows that listeners get the caller's own data object, so a change they
    // make to it is seen by those after them.
    EXPECT_EQ(heard[size_t(i)].second, &data);
  }
}

class TouchRelayTest : public testing_support::CanvasTest {};

// Here the relay is driven by pointer input through the canvas, which adds what the direct calls
// cannot show: the order in which the events of one gesture arrive.
TEST_F(TouchRelayTest, ARealDragAndTapOnAnInterfaceElementReachTheRelay) {
  SceneObject& stick = Element("Stick", {100, 100}, {200, 200});
  stick.AddComponent<engine::Image>();
  auto& relay = stick.AddComponent<OnTouchInteractionCallback>();
  std::vector<std::string> heard;
  engine::Vector2 lastDrag{0, 0};
  relay.onPointerDown.Subscribe(&relay, [&](engine::PointerEventData&) { heard.push_back("down"); });
  relay.onPointerUp.Subscribe(&relay, [&](engine::PointerEventData&) { heard.push_back("up"); });
  relay.onPointerClick.Subscribe(&relay, [&](engine::PointerEventData&) { heard.push_back("click"); });
  relay.onBeginDrag.Subscribe(&relay, [&](engine::PointerEventData&) { heard.push_back("begin"); });
  relay.onEndDrag.Subscribe(&relay, [&](engine::PointerEventData&) { heard.push_back("end"); });
  relay.onDrag.Subscribe(&relay, [&](engine::PointerEventData& data) {
    heard.push_back("drag");
    lastDrag = data.position;
  });
  int inspectorDrags = 0;
  relay.onDragEvent.Subscribe(&relay, [&](engine::PointerEventData&) { ++inspectorDrags; });

  // Each input step gets a frame of its own so that it is handled before the next one is set; the
  // two moves therefore count as two drags.
  engine::Input::PointerDown({150, 150});
  Frames(1);
  engine::Input::PointerMove({180, 160});
  Frames(1);
  engine::Input::PointerMove({260, 170});
  Frames(1);
  engine::Input::PointerUp();
  Frames(1);
  // The first move both begins the drag and counts as a drag, and the second only drags. On
  // release "up" comes before "end", and no click follows a drag.
  const std::vector<std::string> drag = {"down", "begin", "drag", "drag", "up", "end"};
  EXPECT_EQ(heard, drag);
  EXPECT_EQ(lastDrag, engine::Vector2(260, 170));
  EXPECT_EQ(inspectorDrags, 2);

  heard.clear();
  Tap({200, 200});
  EXPECT_EQ(heard, (std::vector<std::string>{"down", "up", "click"}));
  heard.clear();
  Tap({400, 400});
  EXPECT_TRUE(heard.empty()) << "a tap beside the element";
}

// The scope is opened by hand instead of through AddWired because the test has to look at
// `s_Calls` while the creation hooks are still held back.
TEST_F(BusComponentsTest, LifecycleEventsReachInspectorEventsFirstFromTheCreationOn) {
  SceneObject& object = SceneObject::Create("Crate");
  ZorvelLifecycleEvent* lifecycle = nullptr;
  {
    engine::InstantiationScope scope;
    lifecycle = &object.AddComponent<ZorvelLifecycleEvent>();
    engine::ReadFields(*lifecycle,
                       engine::ParseYaml("onAwakeEvent: {calls: [{target: Chime, method: Ring}]}\n"
                                         "onDestroyEvent: {calls: [{target: Chime, method: Ring}]}\n",
                                         "crate.yaml"),
                       &objects);
    EXPECT_TRUE(s_Calls.empty());
  }
  EXPECT_EQ(s_Calls, std::vector<std::string>{"ring"}) << "during the creation";
  // These subscriptions come after the creation, so its own enabling goes unheard: the only
  // "enable" in the final list belongs to `SetActive(true)`.
  for (auto event : {&ZorvelLifecycleEvent::onEnable, &ZorvelLifecycleEvent::onStart,
                     &ZorvelLifecycleEvent::onDisable, &ZorvelLifecycleEvent::onDestroy}) {
    (lifecycle->*event).Subscribe(this, [&, event](SceneObject& raised) {
      EXPECT_EQ(&raised, &object);
      s_Calls.push_back(event == &ZorvelLifecycleEvent::onEnable    ? "enable"
                        : event == &ZorvelLifecycleEvent::onStart   ? "start"
                        : event == &ZorvelLifecycleEvent::onDisable ? "disable"
                                                                    : "destroy");
    });
  }
  // The start hook waits for the first frame, so "start" appears only here and not at the
  // creation.
  Frames(1);
  object.SetActive(false);
  object.SetActive(true);
  engine::Destroy(&object);
  Frames(1);
  // The second "ring" is the inspector's `onDestroyEvent`. It stands before "destroy", which shows
  // that the inspector event precedes the code event, and both follow the last "disable".
  EXPECT_EQ(s_Calls,
            (std::vector<std::string>{"ring", "start", "disable", "enable", "disable", "ring", "destroy"}));
}

TEST_F(BusComponentsTest, TheApplicationsLifeCycleGoesOnTheBus) {
  SceneObject::Create("Lifecycle").AddComponent<ApplicationLifecycleEventNotifier>();
  std::vector<std::string> heard;
  for (auto code :
       {ApplicationLifecycleEventCode::OnApplicationFocus, ApplicationLifecycleEventCode::OnApplicationPause,
        ApplicationLifecycleEventCode::OnApplicationQuit}) {
    // `code` is captured by value since the loop variable is gone by the time the listener runs.
    GameEventHandler::AddActionEvent(code, this, [&heard, code](const ObjectArray& payload) {
      std::string entry = engine::EnumValue(code).Name();
      // Focus and pause carry one bool, giving for example "OnApplicationPause true". Quit carries
      // nothing, so its entry is the bare name. A payload value of another type would make the
      // cast throw.
      for (const std::any& value : payload) entry += std::any_cast<bool>(value) ? " true" : " false";
      heard.push_back(entry);
    });
  }
  engine::Application::SetFocused(false);
  engine::Application::SetPaused(true);
  engine::Application::SetPaused(false);
  engine::Application::RunQuitHooks();
  EXPECT_EQ(heard, (std::vector<std::string>{"OnApplicationFocus false", "OnApplicationPause true",
                                             "OnApplicationPause false", "OnApplicationQuit"}));
  // The inner parentheses keep the comma between the template arguments from splitting the macro's
  // argument.
  EXPECT_TRUE((HasAttribute<EventCodeAttribute, ApplicationLifecycleEventCode>()));
}

}  // namespace
