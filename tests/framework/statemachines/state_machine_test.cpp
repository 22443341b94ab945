// The code state machine: entry and exit order, which transition wins within one update, self
// transitions, manual and predicate events, and a machine whose owner or target goes away.
#include "framework/statemachines/state_machine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "support/world.h"

namespace {

using namespace TarnwickGames::StateMachine;

/// An event that fires from its update only while enabled, as the game's timed and tap events do.
class FlagEvent : public Event {
 public:
  bool fire = false;
  void Update() override {
    // The check on Enabled() matters within a single pass: once an earlier transition has moved
    // the machine on, the old state's later events are disabled and stay silent, even with `fire`
    // set.
    if (Enabled() && fire) Trigger();
  }
};

/// An event that fires while it is being enabled.
class EagerEvent : public Event {
 public:
  void Enable() override {
    // The base class goes first, so the trigger comes from an event that is already enabled but
    // whose state is still being started.
    Event::Enable();
    Trigger();
  }
};

class StateMachineTest : public testing_support::WorldTest {
 protected:
  /// A state whose behaviour and events write to `calls`.
  std::shared_ptr<State> MakeState(const std::string& name) {
    // Each lambda copies `name`, because the parameter is only a reference and the callbacks run
    // long after this method has returned. They write through `this`, so a state must not be run
    // once the fixture is gone.
    auto behaviour = std::make_shared<ActionBehaviour>([this, name] { calls.push_back(name + ".enable"); },
                                                       [this, name] { calls.push_back(name + ".disable"); },
                                                       [this, name] { calls.push_back(name + ".update"); });
    auto state = std::make_shared<State>(behaviour);
    // The started and ended notes go into the same journal as the behaviour's, so one comparison
    // of `calls` also checks the order between a state and its behaviour: enable before started,
    // disable before ended.
    state->StateStarted.Subscribe(this, [this, name](State&) { calls.push_back(name + ".started"); });
    state->StateEnded.Subscribe(this, [this, name](State&) { calls.push_back(name + ".ended"); });
    return state;
  }
  template <typename E>
  std::shared_ptr<E> Connect(const std::shared_ptr<State>& from, const std::shared_ptr<State>& to) {
    auto event = std::make_shared<E>();
    // The list order is the order of the Connect calls, which the tests on competing transitions
    // rely on. The transition shares ownership of the event but does not keep `to` alive, so a
    // test must hold the target state itself.
    from->Transitions().push_back(std::make_shared<State::Transition>(event, to));
    return event;
  }

  std::vector<std::string> calls;
  // Declared after `calls` and so destroyed before it: the journal still exists while the
  // controller goes.
  Controller controller;
};

TEST_F(StateMachineTest, AStateWithoutTransitionsStaysAndOnlyUpdatesItsBehaviour) {
  auto idle = MakeState("idle");
  controller.Start(idle);
  controller.Update();
  controller.Update();
  // Comparing the whole journal also rules out extra calls: a second enable or a disable between
  // the two updates would fail here.
  EXPECT_EQ(calls, (std::vector<std::string>{"idle.enable", "idle.started", "idle.update", "idle.update"}));
  EXPECT_EQ(controller.CurrentState(), idle);
  EXPECT_TRUE(idle->Behaviour()->Enabled());
}

TEST_F(StateMachineTest, ATransitionFiredInTheUpdateCompletesTheChangeBeforeTheUpdateReturns) {
  auto idle = MakeState("idle");
  auto run = MakeState("run");
  auto go = Connect<FlagEvent>(idle, run);
  auto back = Connect<FlagEvent>(run, idle);
  controller.Start(idle);
  EXPECT_TRUE(go->Enabled());
  EXPECT_FALSE(back->Enabled()) << "only the current state's events are enabled";
  calls.clear();

  go->fire = true;
  controller.Update();
  // The old state is updated first, then left completely before the new one is entered. There is
  // no "run.update", since the change happens inside the old state's update.
  EXPECT_EQ(calls, (std::vector<std::string>{"idle.update", "idle.disable", "idle.ended", "run.enable",
                                             "run.started"}));
  EXPECT_EQ(controller.CurrentState(), run);
  EXPECT_FALSE(go->Enabled());
  EXPECT_TRUE(back->Enabled());

  calls.clear();
  // `go->fire` is still true here, but `go` was disabled with its state, and `back` was never told
  // to fire, so the machine stays in `run`.
  controller.Update();
  EXPECT_EQ(calls, (std::vector<std::string>{"run.update"})) << "the new state is first updated next time";
}

TEST_F(StateMachineTest, TheFirstFiringTransitionInListOrderWins) {
  auto idle = MakeState("idle");
  auto first = MakeState("first");
  auto second = MakeState("second");
  Connect<FlagEvent>(idle, first)->fire = true;
  // Both events are ready in the same update. The change to `first` disables this one before the
  // pass reaches it, so it never triggers.
  Connect<FlagEvent>(idle, second)->fire = true;
  // A predicate fires whether or not it is enabled; after the change it is no longer connected.
  bool predicateAsked = false;
  // The assignment inside the return both records that the predicate was asked and answers true.
  // It therefore does try to fire, and only the missing connection keeps `second` out.
  auto predicate = std::make_shared<PredicateEvent>([&] { return predicateAsked = true; });
  idle->Transitions().push_back(std::make_shared<State::Transition>(predicate, second));
  controller.Start(idle);
  controller.Update();
  EXPECT_EQ(controller.CurrentState(), first);
  EXPECT_TRUE(predicateAsked) << "the pass goes on over the old state's remaining events";
  // Checking the end state alone would miss a brief visit to `second`, so the journal is searched
  // for its entry as well.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "second.enable"), 0);
}

TEST_F(StateMachineTest, ASelfTransitionRestartsTheStateAndALaterTransitionCanStillFire) {
  auto idle = MakeState("idle");
  auto run = MakeState("run");
  auto again = Connect<FlagEvent>(idle, idle);
  auto go = Connect<FlagEvent>(idle, run);
  controller.Start(idle);
  calls.clear();

  // A transition to the same state is a full change: exit work, then entry work. `go` is not
  // firing yet, so the pass ends in the restarted `idle`.
  again->fire = true;
  controller.Update();
  EXPECT_EQ(calls, (std::vector<std::string>{"idle.update", "idle.disable", "idle.ended", "idle.enable",
                                             "idle.started"}));
  EXPECT_EQ(controller.CurrentState(), idle);

  // Restarted inside the pass, the later transition is connected again and moves on in the same pass.
  go->fire = true;
  // `again` still fires and comes first in the list. It restarts `idle`, which enables `go` again,
  // and `go` then leaves for `run` before Update returns. Unlike a change to another state, a
  // restart does not silence the rest of the list.
  controller.Update();
  EXPECT_EQ(controller.CurrentState(), run);
}

TEST_F(StateMachineTest, AManualEventMovesTheMachineOnlyWhileItsStateIsCurrent) {
  auto idle = MakeState("idle");
  auto run = MakeState("run");
  auto tap = Connect<ManualEvent>(run, idle);
  auto go = Connect<ManualEvent>(idle, run);
  controller.Start(idle);
  // `tap` belongs to `run`, which has not been entered, so the call has no effect now and is not
  // remembered for later.
  tap->InvokeTrigger();
  EXPECT_EQ(controller.CurrentState(), idle) << "the event of a state that is not current is disabled";
  go->InvokeTrigger();
  EXPECT_EQ(controller.CurrentState(), run) << "outside any update, inside the call";
  tap->InvokeTrigger();
  EXPECT_EQ(controller.CurrentState(), idle);
}

TEST_F(StateMachineTest, AnEventThatFiresWhileItIsEnabledChangesNothing) {
  auto idle = MakeState("idle");
  auto run = MakeState("run");
  Connect<EagerEvent>(idle, run);
  controller.Start(idle);
  EXPECT_EQ(controller.CurrentState(), idle);
  // The early trigger must neither move the machine on nor leave the start half done: `idle` is
  // current and counts as started.
  EXPECT_TRUE(idle->IsStarted());
}

TEST_F(StateMachineTest, ActionsAreOptionalAndTheUpdateActionRunsWhileDisabled) {
  ActionBehaviour empty;
  empty.Enable();
  EXPECT_TRUE(empty.Enabled());
  empty.Update();
  empty.Disable();
  EXPECT_FALSE(empty.Enabled());

  int updates = 0;
  ActionBehaviour counting;
  counting.setOnUpdate([&] { ++updates; });
  // Enable was never called on this behaviour, yet its action runs: Update does not look at the
  // enabled flag.
  counting.Update();
  EXPECT_EQ(updates, 1);
}

TEST_F(StateMachineTest, StoppingRunsTheExitWorkOnceAndLeavesNoCurrentState) {
  auto idle = MakeState("idle");
  auto run = MakeState("run");
  auto go = Connect<ManualEvent>(idle, run);
  controller.Start(idle);
  calls.clear();
  controller.Stop();
  EXPECT_EQ(controller.CurrentState(), nullptr);
  // With no current state, both the update and the old state's event must do nothing. The journal
  // below shows it, with no "idle.update" and no entry of `run` before the explicit start.
  controller.Update();
  go->InvokeTrigger();
  controller.Start(run);
  EXPECT_EQ(calls, (std::vector<std::string>{"idle.disable", "idle.ended", "run.enable", "run.started"}));
}

TEST_F(StateMachineTest, AStateOutlivingItsControllerOrStartedTwiceReportsOnceToTheLatest) {
  auto idle = MakeState("idle");
  auto run = MakeState("run");
  auto go = Connect<ManualEvent>(idle, run);
  {
    Controller gone;
    // The inner scope ends with `idle` still current. Destroying the controller does not run the
    // exit work, so the state remains started and its event enabled, with nobody listening.
    gone.Start(idle);
  }
  go->InvokeTrigger();  // the gone controller hears nothing
  EXPECT_TRUE(idle->IsStarted());

  struct Counting : Controller {
    int changes = 0;
    void StateChanged(std::shared_ptr<State> newState) override {
      ++changes;
      Controller::StateChanged(std::move(newState));
    }
  } counting;
  // `idle` is already started from the first controller. A second connection of its transitions
  // would make the trigger below report twice, giving 2 instead of 1. Starting does not itself go
  // through StateChanged, or the count would also be higher.
  counting.Start(idle);
  go->InvokeTrigger();
  EXPECT_EQ(counting.changes, 1) << "the transitions were connected once";
  EXPECT_EQ(counting.CurrentState(), run);
}

TEST_F(StateMachineTest, ATransitionWhoseTargetIsGoneFailsLoudly) {
  auto idle = MakeState("idle");
  // The target is a temporary that nothing else owns, so it is destroyed at the end of this
  // statement, while its transition stays in the list.
  auto go = Connect<ManualEvent>(idle, MakeState("temporary"));
  controller.Start(idle);
  EXPECT_THROW(go->InvokeTrigger(), std::logic_error);
  // The failed change leaves the machine where it was, not without a state.
  EXPECT_EQ(controller.CurrentState(), idle);
}

}  // namespace
