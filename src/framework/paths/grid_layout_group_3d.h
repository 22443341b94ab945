#pragma once
// GridLayoutGroup3D: a grid of equal cells around its object, rows across (+x), rows going back (-z)
// and layers stacked up (+y) from the object's local floor, handed out as one placement per cell, x
// fastest, then the row, then the layer. The cells' places are taken once, in world space, when the
// component is created: moving the object later leaves them where they were, while the rotation that
// is handed out follows the object.

#include <vector>

#include "engine/core/component.h"
#include "framework/paths/layout_group_3d.h"

namespace TarnwickGames {

class GridLayoutGroup3D : public engine::Component, public ILayoutGroup3D {
 public:
  /// Cells of the grid; 0 when any axis has no cells.
  int Count() const override;
  bool IsFull(const glm::ivec3& currentIndex) const override;
  bool IsOutOfRange(const glm::ivec3& currentIndex) const override;
  glm::ivec3 CalculateNextIndex(const glm::ivec3& currentIndex) const override;
  /// The cell's place with the object's rotation now; throws for an index outside the grid and before
  /// the grid has been computed.
  TransformData GetNextLayoutData(const glm::ivec3& currentIndex) const override;
  std::vector<TransformData> GenerateLayoutData() override;

  void Serialize(engine::Archive& archive) override;

  // The cell's and the spacing's y runs along the local z axis (depth), their z along y (height).
  engine::Vector3 m_CellSize{1, 1, 1};
  engine::Vector3 m_CellSpacing{0, 0, 0};  // gap between neighbouring cells
  glm::ivec3 m_GridSize{1, 1, 1};          // cells across, rows going back, layers going up

 protected:
  void OnCreate() override;

 private:
  void Initialize();
  int lengthX() const { return m_GridSize.x; }
  int lengthY() const { return m_GridSize.y; }
  int lengthZ() const { return m_GridSize.z; }

  // Run time, never stored.
  bool m_IsInitialized = false;
  engine::Vector3 m_StartCorner{0, 0, 0};        // local place of cell (0, 0, 0)
  std::vector<engine::Vector3> m_GridPositions;  // world places, x fastest, then y, then z
  glm::ivec3 m_ComputedSize{0, 0, 0};            // the grid size the places were computed for
};

}  // namespace TarnwickGames
