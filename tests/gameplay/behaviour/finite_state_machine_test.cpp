// The state machine: a change exits the current state and enters the new one, and notifications reach
// the current state only through the capabilities it has.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "gameplay/behaviour/finite_state_machine.h"

namespace {

using DesignPatterns::FiniteStateMachine;
using DesignPatterns::FSMState;

/// Writes what it is called into a shared journal.
class Recording : public FSMState, public IFSMStateFixedUpdate {
 public:
  Recording(std::string name, std::vector<std::string>& journal) : name(std::move(name)), journal(journal) {}
  void Enter() override { journal.push_back(name + " enter"); }
  void Exit() override { journal.push_back(name + " exit"); }
  void Update() override { journal.push_back(name + " update"); }
  void PhysicsStep() override { journal.push_back(name + " step"); }
  std::string name;
  std::vector<std::string>& journal;
};

class Touching : public Recording, public DesignPatterns::IFSMStateOnTriggerEnter {
 public:
  using Recording::Recording;
  void TriggerEnter(engine::Collider&) override { journal.push_back(name + " trigger"); }
};

TEST(FiniteStateMachine, ChangesExitThenEnterAndForwardOnlyWhatAStateHandles) {
  std::vector<std::string> journal;
  FiniteStateMachine machine;
  auto walking = std::make_shared<Recording>("walk", journal);
  auto hiding = std::make_shared<Touching>("hide", journal);
  machine.Add(0, walking);
  machine.Add(1, hiding);
  EXPECT_THROW(machine.Add(1, walking), std::invalid_argument);
  EXPECT_THROW(machine.GetFSMState(7), std::out_of_range);

  engine::Collision bump;
  machine.PhysicsStep();  // no state yet: nothing
  machine.SetState(machine.GetFSMState(0));
  machine.Update();
  machine.PhysicsStep();
  machine.CollisionEnter(bump);  // no state here has the capability
  machine.SetState(machine.GetFSMState(1));
  machine.SetState(machine.GetCurrentState());
  machine.SetState(nullptr);
  machine.Update();
  machine.PhysicsStep();
  EXPECT_EQ(machine.GetCurrentState(), nullptr);
  EXPECT_EQ(journal, (std::vector<std::string>{"walk enter", "walk update", "walk step", "walk exit",
                                               "hide enter", "hide exit", "hide enter", "hide exit"}));
}

}  // namespace
