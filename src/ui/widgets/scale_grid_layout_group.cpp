/*
 * Gathers the active child rects, then places them row by row from the grid's own anchored
 * position. Nothing carries over between calls but the cached own rect, so a changed field or
 * child shows only after the next UpdateView.
 */
#include "ui/widgets/scale_grid_layout_group.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"

engine::RectTransform* ScaleGridLayoutGroup::rectTransform() {
  if (!_rectTransform) _rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
  return _rectTransform.get();
}

void ScaleGridLayoutGroup::UpdateView() {
  cells.clear();
  engine::Transform& parent = transform();
  for (size_t i = 0; i < parent.childCount(); ++i) {
    auto* child = dynamic_cast<engine::RectTransform*>(&parent.GetChild(i));
    if (child && child->sceneObject().activeInHierarchy()) cells.push_back(child);
  }
  engine::RectTransform* own = rectTransform();
  if (!own || cells.empty()) return;
  const int columns = fixedColumn > 0 ? fixedColumn : 1;  // a zero column count lays out one per row
  const int count = static_cast<int>(cells.size());
  const int rows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(columns)));
  const engine::Vector2 anchored = own->anchoredPosition();
  const float offsetY = own->offsetMin().y;
  for (int row = 0; row < rows; ++row) {
    // A short last row takes the remainder: 7 cells in 3 columns leave 7 % 3 = 1 for row 2.
    const int inRow = (row + 1) * columns <= count ? columns : count % columns;
    // Half the row's span goes left of the centre: 3 cells at a step of 100 start (1.5 - 0.5) *
    // 100 = 100 to the left, a single cell at 0.
    const float x0 =
        anchored.x + startingPointOffset.x - (static_cast<float>(inRow) * 0.5f - 0.5f) * spacing.x;
    const float y = anchored.y - offsetY - startingPointOffset.y - spacing.y * static_cast<float>(row);
    for (int column = 0; column < columns; ++column) {
      const int index = row * columns + column;
      if (index >= count) break;
      engine::RectTransform& cell = *cells[index];
      cell.setLocalScale(engine::Vector3(cellScale));
      cell.setAnchoredPosition({x0 + spacing.x * static_cast<float>(column), y});
    }
  }
}

void ui::RegisterScaleGridLayoutGroup() {
  engine::TypeRegistry::Component<ScaleGridLayoutGroup>("ScaleGridLayoutGroup");
}
