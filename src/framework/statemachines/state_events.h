#pragma once
// Trigger events of the component state machine: a contact relay's enter or exit (by tag, every
// contact when no tag is given), and a delay that starts when its state is entered.

#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "framework/statemachines/component_state_machine.h"

namespace engine {
class Collider;
}
class TriggerEvent;

namespace TarnwickGames::StateMachineBehaviour {

/// What the enter and exit triggers share: a contact relay and a tag. It fires on every matching
/// contact, current state or not; only the current state's firing counts.
class ContactTrigger : public StateEvent {
 public:
  void Serialize(engine::Archive& archive) override;

  engine::Ref<::TriggerEvent> trigger;
  std::string tagCompare;  // empty: any tag

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  /// The relay's event that this trigger hears.
  virtual engine::Event<engine::Collider&>& Contacts(::TriggerEvent& relay) const = 0;

 private:
  void OnContact(engine::Collider& other);
};

class EnterTrigger : public ContactTrigger {
 protected:
  engine::Event<engine::Collider&>& Contacts(::TriggerEvent& relay) const override;
};

class ExitTrigger : public ContactTrigger {
 protected:
  engine::Event<engine::Collider&>& Contacts(::TriggerEvent& relay) const override;
};

/// Fires `time` seconds of game time after its state was entered. Leaving the state does not cancel a
/// pending delay (its firing then changes nothing); entering again starts the delay afresh.
class WaitTrigger : public StateEvent {
 public:
  void Serialize(engine::Archive& archive) override;
  void EnableTrigger() override;

  float time = 1;  // seconds
};

}  // namespace TarnwickGames::StateMachineBehaviour
