#pragma once

namespace framework {

/// Registers the contact relays, the ragdoll controller and the force-driven character controller.
void RegisterPhysicsTypes();

}  // namespace framework
