#include "services/register.h"

#include "engine/core/type_registry.h"

namespace services {

void RegisterServices() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  engine::TypeRegistry::SetModule("services");
}

}  // namespace services
