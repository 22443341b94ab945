#include "gameplay/cameras/register_cameras.h"

#include "engine/core/type_registry.h"
#include "gameplay/cameras/camera_event_code.h"
#include "gameplay/cameras/custom_depth_texture_renderer.h"

namespace gameplay {

void RegisterCameraTypes() {
  using engine::TypeRegistry;
  // The switcher is a template: each concrete one registers itself with its enumeration.
  TypeRegistry::Enum<CameraEventCode>("CameraEventCode");
  engine::TypeInfo& depth = TypeRegistry::Component<CustomDepthTextureRenderer>("CustomDepthTextureRenderer");
  TypeRegistry::Method(depth, "RefreshCommandBuffer", &CustomDepthTextureRenderer::RefreshCommandBuffer);
  TypeRegistry::Component<CameraDepthTextureMode>("CameraDepthTextureMode");
}

}  // namespace gameplay
