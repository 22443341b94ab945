#pragma once

namespace engine {

/// Registers the physics types and enums, and adds the physics step to the frame loop.
void RegisterPhysics();

}  // namespace engine
