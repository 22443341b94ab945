#pragma once

namespace framework {

/// Registers the object placers and the 3D grid layout.
void RegisterPathTypes();

}  // namespace framework
