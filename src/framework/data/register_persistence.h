#pragma once

namespace framework {

/// Registers the preference-backed and file-backed data types, ranges and progresses, and the reset of
/// their run-wide state.
void RegisterPersistenceTypes();

}  // namespace framework
