/*
 * Lays out equal cells around the object and hands them out one by one. Initialize computes world
 * places once into a flat list, and GetNextLayoutData reads that list by index. CalculateNextIndex
 * walks the same order, x fastest, then y, then z, so GenerateLayoutData can step through the grid
 * by count alone.
 */
#include "framework/paths/grid_layout_group_3d.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "engine/core/archive.h"
#include "engine/core/transform.h"

namespace TarnwickGames {

namespace {

bool HasCells(const glm::ivec3& size) { return size.x > 0 && size.y > 0 && size.z > 0; }

}  // namespace

void GridLayoutGroup3D::OnCreate() { Initialize(); }

void GridLayoutGroup3D::Initialize() {
  // Later calls return here, so the places stay those of the first call, whatever changes in the
  // fields or the transform.
  if (m_IsInitialized) return;
  const engine::Vector3& c = m_CellSize;
  const engine::Vector3& s = m_CellSpacing;
  const int X = lengthX(), Y = lengthY(), Z = lengthZ();
  // There is one gap fewer than there are cells, so the last gap is taken off. Three cells of 1
  // with gaps of 0.5 give 1.5 * 3 - 0.5 = 4, and their centres lie at -1.5, 0 and 1.5.
  const float width = (c.x + s.x) * float(X) - s.x;
  const float depth = (c.y + s.y) * float(Y) - s.y;
  // Centred across and in depth; the first layer stands on the object's local floor.
  m_StartCorner = {c.x / 2 - width / 2, c.z / 2, depth / 2 - c.y / 2};
  m_GridPositions.clear();
  m_ComputedSize = HasCells(m_GridSize) ? m_GridSize : glm::ivec3(0);
  if (HasCells(m_GridSize)) {
    m_GridPositions.reserve(size_t(X) * size_t(Y) * size_t(Z));
    const engine::Transform& placement = transform();
    for (int z = 0; z < Z; ++z) {
      for (int y = 0; y < Y; ++y) {
        for (int x = 0; x < X; ++x) {
          const engine::Vector3 local =
              m_StartCorner +
              engine::Vector3((c.x + s.x) * float(x), (c.z + s.z) * float(z), -(c.y + s.y) * float(y));
          m_GridPositions.push_back(placement.TransformPoint(local));
        }
      }
    }
  }
  m_IsInitialized = true;
}

int GridLayoutGroup3D::Count() const {
  if (!HasCells(m_GridSize)) return 0;
  // Widened before multiplying: 2000 * 2000 * 1000 cells exceed an int and are reported as its
  // largest value instead of wrapping.
  const int64_t count = int64_t(lengthX()) * int64_t(lengthY()) * int64_t(lengthZ());
  return int(std::min<int64_t>(count, std::numeric_limits<int>::max()));
}

bool GridLayoutGroup3D::IsFull(const glm::ivec3& i) const {
  return i.x >= lengthX() - 1 && i.y >= lengthY() - 1 && i.z >= lengthZ() - 1;
}

bool GridLayoutGroup3D::IsOutOfRange(const glm::ivec3& i) const {
  return i.x >= lengthX() || i.y >= lengthY() || i.z >= lengthZ();
}

glm::ivec3 GridLayoutGroup3D::CalculateNextIndex(const glm::ivec3& i) const {
  if (i.x < lengthX() - 1) return {i.x + 1, i.y, i.z};
  if (i.y < lengthY() - 1) return {0, i.y + 1, i.z};
  // After the last cell this gives (0, 0, lengthZ()), which IsOutOfRange reports as outside.
  return {0, 0, i.z + 1};
}

TransformData GridLayoutGroup3D::GetNextLayoutData(const glm::ivec3& i) const {
  if (!m_IsInitialized) throw std::logic_error("The grid's cells have not been computed yet");
  const glm::ivec3& n = m_ComputedSize;
  if (i.x < 0 || i.y < 0 || i.z < 0 || i.x >= n.x || i.y >= n.y || i.z >= n.z) {
    throw std::out_of_range("The index is outside the grid");
  }
  // Must match the push order in Initialize. In a 3 x 2 x 2 grid, cell (1, 1, 1) is at 1 + 3 * (1
  // + 2 * 1) = 10.
  const size_t at = size_t(i.x) + size_t(n.x) * (size_t(i.y) + size_t(n.y) * size_t(i.z));
  return TransformData(m_GridPositions[at], transform().rotation(), engine::Vector3(1, 1, 1));
}

std::vector<TransformData> GridLayoutGroup3D::GenerateLayoutData() {
  Initialize();
  const int count = Count();
  std::vector<TransformData> layout;
  layout.reserve(size_t(count));
  glm::ivec3 index(0);
  for (int n = 0; n < count; ++n) {
    layout.push_back(GetNextLayoutData(index));
    index = CalculateNextIndex(index);
  }
  return layout;
}

void GridLayoutGroup3D::Serialize(engine::Archive& archive) {
  archive.Field("m_CellSize", m_CellSize);
  archive.Field("m_CellSpacing", m_CellSpacing);
  std::vector<int> grid{m_GridSize.x, m_GridSize.y, m_GridSize.z};
  archive.Field("m_GridSize", grid);
  if (archive.IsReading()) {
    // The length is checked before the three elements are read.
    if (grid.size() != 3) archive.input()->Find("m_GridSize")->Fail("expected three whole numbers");
    m_GridSize = {grid[0], grid[1], grid[2]};
  }
}

}  // namespace TarnwickGames
