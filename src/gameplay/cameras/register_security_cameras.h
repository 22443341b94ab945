#pragma once

namespace gameplay {

/// Registers the security cameras' components.
void RegisterSecurityCameraTypes();

}  // namespace gameplay
