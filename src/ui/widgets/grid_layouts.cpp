/*
 * Sizes containers to a grid's active children, and places children in centred rows without a
 * layout group. Both work from the children active at the time of the call, so a later change in
 * the children shows only after another call.
 */
#include "ui/widgets/grid_layouts.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "framework/helpers/transform_helper.h"

void GridResizer::UpdateSize() {
  engine::GridLayoutGroup& grid = *gridLayoutGroup;
  int active = 0;
  for (engine::Transform* child : grid.transform().children())
    active += child->sceneObject().activeInHierarchy();
  const float cells = static_cast<float>(active);
  // There is one gap fewer than cells, and none, rather than minus one, for an empty grid.
  const float gaps = static_cast<float>(std::max(active - 1, 0));
  const engine::RectOffset& padding = grid.padding();
  switch (grid.constraint()) {
    case engine::GridConstraint::FixedColumnCount:
      for (const ResizeInfo& info : resizeInfos) {
        // With an initial size of 20, three cells of 100, spacing 10 and padding 5 above and
        // below, the height is 20 + 300 + 20 + 10 = 350.
        info.rectTransform->SetSizeWithCurrentAnchors(
            engine::RectAxis::Vertical, info.initSize + grid.cellSize().y * cells + grid.spacing().y * gaps +
                                            static_cast<float>(padding.top + padding.bottom));
      }
      return;
    case engine::GridConstraint::FixedRowCount:
      for (const ResizeInfo& info : resizeInfos) {
        info.rectTransform->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal,
                                                      info.initSize + grid.cellSize().x * cells +
                                                          grid.spacing().x * gaps +
                                                          static_cast<float>(padding.right + padding.left));
      }
      return;
    default:
      engine::Log::Error("I don't handle other cases", this);
  }
}

engine::RectTransform* ScaleGridLayoutGroup::rectTransform() {
  if (!_rectTransform) _rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
  return _rectTransform.get();
}

void ScaleGridLayoutGroup::UpdateView() {
  // The count divides below, both for the rows and for the remainder.
  if (fixedColumn < 1) throw std::invalid_argument("a scale grid needs at least one column");
  cells.clear();
  for (engine::Transform* child : TarnwickGames::Utils::TransformExt::GetChildren(transform())) {
    // Inactive children are left out before indexes are given, so they leave no hole in the grid.
    if (child->sceneObject().activeInHierarchy()) cells.push_back(child);
  }
  const int count = static_cast<int>(cells.size());
  const int rows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(fixedColumn)));
  engine::RectTransform& self = *rectTransform();
  const engine::Vector2 anchored = self.anchoredPosition();
  const float offsetY = self.offsetMin().y;
  for (int row = 0; row < rows; ++row) {
    const int first = row * fixedColumn;
    // Seven cells in three columns make three rows; the last starts at index 6, has 1 cell left
    // and takes 7 % 3 = 1.
    const int inRow = count - first < fixedColumn ? count % fixedColumn : fixedColumn;
    // Half the row's width lies left of the centre: with spacing 100, three cells start 100 to the
    // left and two start 50, so a short last row is centred too.
    const float x0 =
        anchored.x + startingPointOffset.x - (static_cast<float>(inRow) * 0.5f - 0.5f) * spacing.x;
    const float y = anchored.y - offsetY - startingPointOffset.y - spacing.y * static_cast<float>(row);
    for (int column = 0; column < fixedColumn && first + column < count; ++column) {
      engine::Transform& cell = *cells[first + column];
      cell.setLocalScale(engine::Vector3(cellScale));
      const engine::Vector2 at{x0 + spacing.x * static_cast<float>(column), y};
      if (auto* rect = dynamic_cast<engine::RectTransform*>(&cell)) {
        rect->setAnchoredPosition(at);
      } else {
        // A plain transform keeps its depth, as the grid sets only x and y.
        cell.setLocalPosition({at, cell.localPosition().z});
      }
    }
  }
}
