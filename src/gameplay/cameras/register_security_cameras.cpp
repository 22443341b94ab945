/*
 * Enters the sweeping camera head and its detection area in the type registry, each under its own
 * class name.
 */
#include "gameplay/cameras/register_security_cameras.h"

#include "engine/core/type_registry.h"
#include "gameplay/cameras/camera_fov.h"
#include "gameplay/cameras/cctv_controller.h"

namespace gameplay {

void RegisterSecurityCameraTypes() {
  using engine::TypeRegistry;
  TypeRegistry::Component<CCTVController>("CCTVController");
  TypeRegistry::Component<CameraFOV>("CameraFOV");
}

}  // namespace gameplay
