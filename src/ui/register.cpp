#include "ui/register.h"

#include "engine/core/type_registry.h"

namespace ui {

void RegisterUi() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  engine::TypeRegistry::SetModule("ui");
}

}  // namespace ui
