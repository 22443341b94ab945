#include "gameplay/register.h"

#include "engine/core/type_registry.h"
#include "gameplay/cameras/register_cameras.h"

namespace gameplay {

void RegisterGameplay() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  engine::TypeRegistry::SetModule("gameplay");
  RegisterCameraTypes();
}

}  // namespace gameplay
