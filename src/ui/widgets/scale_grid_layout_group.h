#pragma once
// ScaleGridLayoutGroup: lays its active children out in centred rows of a fixed number of cells, every
// cell scaled alike, rows going down by the row step. It lays out only when asked (UpdateView).

#include <vector>

#include "engine/canvas/rect_transform.h"
#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

class ScaleGridLayoutGroup : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override {
    archive.Field("cellScale", cellScale);
    archive.Field("spacing", spacing);
    archive.Field("startingPointOffset", startingPointOffset);
    archive.Field("fixedColumn", fixedColumn);
  }

  /// Places the children that are active now, in sibling order; the others keep their place.
  void UpdateView();

  engine::RectTransform* rectTransform();
  const std::vector<engine::Ref<engine::RectTransform>>& Cells() const { return cells; }

  float cellScale = 1;
  engine::Vector2 spacing{0, 0};  // canvas units: column step x, row step y
  engine::Vector2 startingPointOffset{0, 0};
  int fixedColumn = 1;

 private:
  std::vector<engine::Ref<engine::RectTransform>> cells;  // run time: the last laid out
  engine::Ref<engine::RectTransform> _rectTransform;
};

namespace ui {
/// Registers the grid; called by the layers that lay cards out with it.
void RegisterScaleGridLayoutGroup();
}  // namespace ui
