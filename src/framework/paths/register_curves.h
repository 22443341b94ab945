#pragma once

namespace framework {

/// Registers the poly path and its followers, the Bezier curve and its geometry, the scene motion
/// scripts and the navigation scripts.
void RegisterCurveTypes();

}  // namespace framework
