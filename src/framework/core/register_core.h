#pragma once

namespace framework {

/// Registers the core's types, enums and content-callable methods, its start-up hooks and the reset of
/// its statics.
void RegisterCoreTypes();

}  // namespace framework
