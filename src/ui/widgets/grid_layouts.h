#pragma once
// Two grid helpers. GridResizer grows containers by one grid cell per active child of a single-column
// or single-row grid. ScaleGridLayoutGroup lays its active children out in centred rows of a fixed
// number of cells, each scaled alike; rows step downwards.

#include <vector>

#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

class GridResizer : public engine::Component {
 public:
  struct ResizeInfo {
    engine::Ref<engine::RectTransform> rectTransform;
    float initSize = 0;  // canvas units: the size with no cells
    void Serialize(engine::Archive& archive) {
      archive.Field("rectTransform", rectTransform);
      archive.Field("initSize", initSize);
    }
  };

  void Serialize(engine::Archive& archive) override {
    archive.Field("gridLayoutGroup", gridLayoutGroup);
    archive.Field("resizeInfos", resizeInfos);
  }

  /// Heights for a fixed column count, widths for a fixed row count; a flexible grid is reported.
  void UpdateSize();

  engine::Ref<engine::GridLayoutGroup> gridLayoutGroup;
  std::vector<ResizeInfo> resizeInfos;
};

class ScaleGridLayoutGroup : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override {
    archive.Field("cellScale", cellScale);
    archive.Field("spacing", spacing);
    archive.Field("startingPointOffset", startingPointOffset);
    archive.Field("fixedColumn", fixedColumn);
  }

  /// Lays out the children that are active now; a fixed column count below 1 is an error.
  void UpdateView();
  engine::RectTransform* rectTransform();
  const std::vector<engine::Ref<engine::Transform>>& Cells() const { return cells; }

  float cellScale = 1;
  engine::Vector2 spacing{0, 0};  // canvas units: x from column to column, y from row to row
  engine::Vector2 startingPointOffset{0, 0};
  int32_t fixedColumn = 1;

 private:
  std::vector<engine::Ref<engine::Transform>> cells;  // as last laid out
  engine::Ref<engine::RectTransform> _rectTransform;
};
