#pragma once

namespace gameplay {

/// Registers the camera switcher's events and the depth-texture components.
void RegisterCameraTypes();

}  // namespace gameplay
