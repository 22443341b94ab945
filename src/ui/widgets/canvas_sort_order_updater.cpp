/*
 * Applies the configured order to a canvas on the same object, then destroys this component either
 * way.
 */
#include "ui/widgets/canvas_sort_order_updater.h"

#include "engine/canvas/canvas.h"
#include "engine/core/object.h"

void CanvasSortOrderUpdater::OnEnable() {
  if (engine::Canvas* canvas = GetComponent<engine::Canvas>()) {
    canvas->setOverrideSorting(true);
    canvas->setSortingOrder(SortOrder);
  }
  engine::Destroy(this);
}
