#include "ui/register_controls.h"

#include "engine/core/type_registry.h"
#include "ui/scroll/auto_move_next_scroll_snap.h"

namespace ui {

void RegisterControlTypes() {
  using engine::TypeRegistry;
  TypeRegistry::Component<AutoMoveNextScrollSnap>("AutoMoveNextScrollSnap");
}

}  // namespace ui
