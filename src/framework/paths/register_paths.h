#pragma once

namespace framework {

/// Registers the object placers.
void RegisterPathTypes();

}  // namespace framework
