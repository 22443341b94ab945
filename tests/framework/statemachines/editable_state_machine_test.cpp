// The editable state machine: states and transitions authored as assets in content, run once per
// frame by a component between a start and a stop.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/content/resources.h"
#include "engine/core/archive.h"
#include "engine/core/type_registry.h"
#include "framework/statemachines/editable_state_machine_controller.h"
#include "framework/statemachines/state_so.h"
#include "framework/statemachines/transition_so.h"
#include "support/content_folder.h"
#include "support/temp_folder.h"

namespace {

using namespace TarnwickGames;
using namespace TarnwickGames::EditableStateMachine;
using Kestrune::Events::ObjectArray;

// Setup and state hooks of the assets are logged here in call order. Creating a machine already
// adds entries, so tests clear the log before the part they check.
std::vector<std::string> s_Calls;

// Makes the transitions list public so that a test can add an empty slot to it.
class TestState : public StateSO {
 public:
  using StateSO::transitions;

  // The count in the entry tells who did the setup: "Idle.setup0" for none, "Idle.setup1" for one
  // parameter. The parameters are passed on to each transition, and no slot may be null here.
  void SetupState(const ObjectArray& parameters) override {
    s_Calls.push_back(name() + ".setup" + std::to_string(parameters.size()));
    for (const auto& transition : transitions) transition->SetupTransition(parameters);
  }

 protected:
  void StateEnable() override { s_Calls.push_back(name() + ".enable"); }
  void StateUpdate() override { s_Calls.push_back(name() + ".update"); }
  void StateDisable() override { s_Calls.push_back(name() + ".disable"); }
};

/// Fires when its owner taps, from outside any update.
class TapTransition : public TransitionSO {
 public:
  // The transition is built on this same shared event, so triggering it from a test reaches the
  // state that listens to it, without waiting for a frame.
  std::shared_ptr<StateMachine::ManualEvent> tap = std::make_shared<StateMachine::ManualEvent>();
  std::shared_ptr<StateMachine::State::Transition> Transition() override { return BuildTransition(tap); }
  void SetupTransition(const ObjectArray&) override {}
};

/// Fires in the update that follows `frames` earlier updates of its state.
class CountdownTransition : public TransitionSO {
 public:
  class Countdown : public StateMachine::Event {
   public:
    int frames = 0, left = 0;
    void Enable() override {
      Event::Enable();
      // Refilled on each entry to the state, so time left over from an earlier visit does not
      // count.
      left = frames;
    }
    void Update() override {
      // The test comes before the decrement. With frames = 2 the updates see 2, 1 and 0, and the
      // third one fires. While disabled, the short circuit leaves the counter untouched.
      if (Enabled() && left-- <= 0) Trigger();
    }
  };

  std::shared_ptr<StateMachine::State::Transition> Transition() override {
    // The frame count is read from content after construction, so it is copied into the event when
    // the transition is asked for.
    m_Countdown->frames = frames;
    return BuildTransition(m_Countdown);
  }
  void SetupTransition(const ObjectArray&) override {}
  void Serialize(engine::Archive& archive) override {
    TransitionSO::Serialize(archive);
    // The key must match the "frames" entry in the YAML below; 0 would fire in the first update.
    archive.Field("frames", frames);
  }

  int frames = 0;

 private:
  std::shared_ptr<Countdown> m_Countdown = std::make_shared<Countdown>();
};

// Opens the running flag and the inner controller to the tests; behaviour is unchanged.
class TestMachine : public EditableStateMachineController {
 public:
  using EditableStateMachineController::isRunning;
  using EditableStateMachineController::stateMachineController;
};

/// A machine that hands its states itself, as the game's own machines do.
class SelfSettingMachine : public EditableStateMachineController {
 protected:
  // Replaces the base version without calling it, so each state is set up once, with the machine
  // itself as the single parameter.
  void OnCreate() override {
    const ObjectArray parameters{this};
    for (const auto& state : states) state->SetupState(parameters);
  }
};

class EditableStateMachineTest : public testing_support::ContentFolderTest {
 protected:
  void SetUp() override {
    ContentFolderTest::SetUp();
    s_Calls.clear();
    // Types are registered with the "Tests." prefix, while the content below names them by the
    // last part alone.
    engine::TypeRegistry::Asset<TestState>("Tests.TestState");
    engine::TypeRegistry::Asset<TapTransition>("Tests.TapTransition");
    engine::TypeRegistry::Asset<CountdownTransition>("Tests.CountdownTransition");
    engine::TypeRegistry::Component<TestMachine>("Tests.TestMachine");
    engine::TypeRegistry::Component<SelfSettingMachine>("Tests.SelfSettingMachine");
    Write("project.yaml", "scenes: [Main]\n");
    // Idle waits for a tap to Run; Run goes back to Idle after two frames or restarts on a tap.
    Write("machines/walk.yaml",
          "assets:\n"
          "  - name: Idle\n"
          "    type: TestState\n"
          "    transitions: [machines/walk#IdleToRun]\n"
          "  - name: Run\n"
          "    type: TestState\n"
          "    transitions: [machines/walk#RunToIdle, machines/walk#RunAgain]\n"
          "  - name: IdleToRun\n"
          "    type: TapTransition\n"
          "    targetState: machines/walk#Run\n"
          "  - name: RunToIdle\n"
          "    type: CountdownTransition\n"
          "    targetState: machines/walk#Idle\n"
          "    frames: 2\n"
          "  - name: RunAgain\n"
          "    type: TapTransition\n"
          "    targetState: machines/walk#Run\n");
  }
  // The key is the file's path without its extension, then the asset's name, as in
  // "machines/walk#Idle". An asset of another type gives null.
  template <typename T>
  T* Asset(const std::string& name) {
    return dynamic_cast<T*>(engine::Content::FindAsset("machines/walk#" + name));
  }
  /// Opens the content and places a machine of `type` that lists `states`.
  template <typename Machine>
  Machine& Place(const std::string& type, const std::string& states) {
    Write("templates/walker.yaml", "template:\n  name: Walker\n  components:\n    - type: " + type +
                                       "\n      states: " + states + "\n");
    engine::Content::Open(folder.path());
    // Creation happens in this call, so the setup entries are already in the log when Place
    // returns.
    engine::SceneObject& walker = engine::Instantiate(*engine::Content::FindTemplate("templates/walker"));
    return *walker.GetComponent<Machine>();
  }
  // Works at any time, whether or not a machine is running or a frame passes.
  void Tap(const std::string& transition) { Asset<TapTransition>(transition)->tap->InvokeTrigger(); }
};

TEST_F(EditableStateMachineTest, AMachineAuthoredInContentRunsOncePerFrame) {
  TestMachine& machine = Place<TestMachine>("TestMachine", "[machines/walk#Idle, machines/walk#Run]");
  EXPECT_EQ(s_Calls, (std::vector<std::string>{"Idle.setup0", "Run.setup0"}))
      << "every listed state is set up at creation, in order, with no parameters";
  s_Calls.clear();

  Frames(1);
  EXPECT_TRUE(s_Calls.empty()) << "nothing runs before the start";

  machine.StartStateMachine();
  Frames(1);
  Tap("IdleToRun");
  Frames(3);
  // Run updates three times, and its countdown of 2 fires in the third. That frame still ends with
  // Idle entered but not yet updated.
  EXPECT_EQ(s_Calls, (std::vector<std::string>{"Idle.enable", "Idle.update", "Idle.disable", "Run.enable",
                                               "Run.update", "Run.update", "Run.update", "Run.disable",
                                               "Idle.enable"}));
  EXPECT_EQ(machine.stateMachineController.CurrentState(), Asset<TestState>("Idle")->State());
}

// No machine is placed; asking an asset for its state builds the graph. Idle and Run target each
// other, so every reference has to end at the one object each asset owns.
TEST_F(EditableStateMachineTest, ACyclicGraphResolvesToOneStateObjectPerAsset) {
  engine::Content::Open(folder.path());
  auto* idle = Asset<TestState>("Idle");
  auto* run = Asset<TestState>("Run");
  const auto& idleState = idle->State();
  ASSERT_EQ(idleState->Transitions().size(), 1u);
  EXPECT_EQ(idleState->Transitions()[0]->TargetState(), run->State());
  ASSERT_EQ(run->State()->Transitions().size(), 2u);
  EXPECT_EQ(run->State()->Transitions()[0]->TargetState(), idleState);
  EXPECT_EQ(run->State()->Transitions()[1]->TargetState(), run->State()) << "a self transition";
  // Asking the asset again gives the transition already in the list, at index 1 because the list
  // keeps the authored order.
  EXPECT_EQ(Asset<TapTransition>("RunAgain")->Transition(), run->State()->Transitions()[1]);
}

TEST_F(EditableStateMachineTest, StartingAgainOrRestartingAStateRunsItsExitThenItsEntry) {
  TestMachine& machine = Place<TestMachine>("TestMachine", "[machines/walk#Run, machines/walk#Idle]");
  machine.StartStateMachine();
  s_Calls.clear();
  // Run is listed first and is therefore the start state. A second start leaves and enters it just
  // as its self transition does, all without a frame.
  machine.StartStateMachine();
  Tap("RunAgain");
  EXPECT_EQ(s_Calls, (std::vector<std::string>{"Run.disable", "Run.enable", "Run.disable", "Run.enable"}));
}

TEST_F(EditableStateMachineTest, AStoppedMachineKeepsItsStateWhichTapsStillMove) {
  TestMachine& machine = Place<TestMachine>("TestMachine", "[machines/walk#Idle]");
  machine.StartStateMachine();
  // Stopping ends the updates only; the current state keeps listening to its events.
  machine.StopStateMachine();
  EXPECT_FALSE(machine.isRunning);
  s_Calls.clear();
  Frames(1);
  EXPECT_TRUE(s_Calls.empty()) << "no per-frame work, and no exit work at the stop";

  Tap("IdleToRun");
  // Five frames would be more than the three updates the countdown needs.
  Frames(5);
  EXPECT_EQ(s_Calls, (std::vector<std::string>{"Idle.disable", "Run.enable"}))
      << "the countdown never runs without updates";

  s_Calls.clear();
  // A start goes back to the first listed state and leaves the current one properly, even though
  // Run is not in this machine's list.
  machine.StartStateMachine();
  EXPECT_EQ(s_Calls, (std::vector<std::string>{"Run.disable", "Idle.enable"}));
}

// With no first state to enter, the start has no effect and the later frame finds nothing to run.
TEST_F(EditableStateMachineTest, AMachineWithoutStatesDoesNotStart) {
  TestMachine& machine = Place<TestMachine>("TestMachine", "[]");
  machine.StartStateMachine();
  Frames(1);
  EXPECT_FALSE(machine.isRunning);
  EXPECT_EQ(machine.stateMachineController.CurrentState(), nullptr);
}

TEST_F(EditableStateMachineTest, ASubclassHandsItsStatesItsOwnParameters) {
  Place<SelfSettingMachine>("SelfSettingMachine", "[machines/walk#Idle, machines/walk#Run]");
  EXPECT_EQ(s_Calls, (std::vector<std::string>{"Idle.setup1", "Run.setup1"}));
}

TEST_F(EditableStateMachineTest, AnEmptyTransitionSlotIsReportedOnEveryRead) {
  engine::Content::Open(folder.path());
  auto* idle = Asset<TestState>("Idle");
  // Adds a null transition behind the valid one. The second read must throw as well, so a failed
  // read may not leave a half-built state to be returned later.
  idle->transitions.emplace_back();
  EXPECT_THROW(idle->State(), engine::MissingReferenceError);
  EXPECT_THROW(idle->State(), engine::MissingReferenceError) << "never a state with a silently short list";
  idle->transitions.pop_back();
  // Once the slot is gone the same asset builds normally, so the failures left nothing behind.
  EXPECT_EQ(idle->State()->Transitions().size(), 1u);
}

}  // namespace
