#pragma once

namespace framework {

/// Registers the component state machine: its controller, states, trigger events and sample behaviours.
void RegisterComponentStateMachineTypes();

}  // namespace framework
