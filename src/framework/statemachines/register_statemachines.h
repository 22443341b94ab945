#pragma once

namespace framework {

/// Registers the editable state machine's component and asset bases.
void RegisterStateMachineTypes();

}  // namespace framework
