// The 3D grid layout: where its cells are, the order in which it hands them out, how its index walks,
// and grids without cells.
#include "framework/paths/grid_layout_group_3d.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/content/yaml.h"
#include "engine/core/archive.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "support/world.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using TarnwickGames::GridLayoutGroup3D;

class GridLayoutGroup3DTest : public testing_support::WorldTest {
 protected:
  /// A grid whose fields are set before its creation hook computes the cells, as content does.
  GridLayoutGroup3D& MakeGrid(const std::string& yaml, const Vector3& position = {0, 0, 0}) {
    // The object is placed before the component is added, because the cells take their world
    // positions from it at creation.
    SceneObject& object = SceneObject::Create("Shelf");
    object.transform().setPosition(position);
    // The creation hook waits while this scope lives. The scope ends on return, after ReadFields,
    // so the cells are computed from the fields in the YAML and not from the defaults.
    engine::InstantiationScope scope;
    GridLayoutGroup3D& grid = object.AddComponent<GridLayoutGroup3D>();
    engine::ReadFields(grid, engine::ParseYaml(yaml, "grid.yaml"));
    return grid;
  }
  // Keeps the order in which the cells were handed out, since the tests compare order as well as
  // place.
  static std::vector<Vector3> Positions(const std::vector<TransformData>& layout) {
    std::vector<Vector3> positions;
    for (const TransformData& cell : layout) positions.push_back(cell.position());
    return positions;
  }
};

TEST_F(GridLayoutGroup3DTest, TheDefaultIsOneCellStandingOnTheObject) {
  GridLayoutGroup3D& grid = MakeGrid("{}", {2, 0, 5});
  EXPECT_EQ(grid.Count(), 1);
  // The cell is one unit high and stands on the object, so its centre lies half a unit above it.
  EXPECT_EQ(Positions(grid.GenerateLayoutData()), std::vector<Vector3>{Vector3(2, 0.5f, 5)});
}

TEST_F(GridLayoutGroup3DTest, CellsGoAcrossThenBackThenUp) {
  GridLayoutGroup3D& grid = MakeGrid("m_GridSize: [2, 2, 1]");
  // Two cells one unit wide are centred at -0.5 and 0.5. The row at positive z comes first and x
  // changes fastest.
  EXPECT_EQ(Positions(grid.GenerateLayoutData()),
            (std::vector<Vector3>{
                {-0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, {-0.5f, 0.5f, -0.5f}, {0.5f, 0.5f, -0.5f}}));

  GridLayoutGroup3D& tall =
      MakeGrid("m_GridSize: [1, 1, 2]\nm_CellSize: [2, 4, 1]\nm_CellSpacing: [0, 0, 0.5]");
  // The cell height is 1, so the first centre is at 0.5. The next is one height and one gap
  // further up: 0.5 + 1 + 0.5 = 2.
  EXPECT_EQ(Positions(tall.GenerateLayoutData()), (std::vector<Vector3>{{0, 0.5f, 0}, {0, 2, 0}}))
      << "the cell's z is its height, and the spacing's z separates the layers";
}

TEST_F(GridLayoutGroup3DTest, PlacesStayWhereTheyWereTakenWhileTheRotationFollows) {
  GridLayoutGroup3D& grid = MakeGrid("{}");
  grid.transform().setPosition({7, 0, 0});
  grid.transform().setEulerAngles({0, 90, 0});
  // The object has moved and turned since the cells were computed. The position must still be the
  // stored one, while the rotation is read at the time of the call.
  TransformData cell = grid.GetNextLayoutData({0, 0, 0});
  EXPECT_EQ(cell.position(), Vector3(0, 0.5f, 0));
  EXPECT_NEAR(cell.eulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(cell.scale(), Vector3(1, 1, 1));
}

TEST_F(GridLayoutGroup3DTest, TheIndexWalksToOnePastTheLastLayer) {
  GridLayoutGroup3D& grid = MakeGrid("m_GridSize: [2, 2, 2]");
  glm::ivec3 index(0);
  std::vector<glm::ivec3> walked;
  // The walk relies on CalculateNextIndex stepping past the last cell, not wrapping to the first;
  // otherwise this loop would not end.
  while (!grid.IsOutOfRange(index)) {
    walked.push_back(index);
    index = grid.CalculateNextIndex(index);
  }
  EXPECT_EQ(walked.size(), 8u);
  // With two cells on each axis, x runs out after two steps and y advances. After four steps the
  // layer is used up and z advances.
  EXPECT_EQ(walked[2], glm::ivec3(0, 1, 0));
  EXPECT_EQ(walked[4], glm::ivec3(0, 0, 1));
  // IsFull is already true on the last valid cell (1, 1, 1), whereas IsOutOfRange turns true one
  // step later, at (0, 0, 2).
  EXPECT_TRUE(grid.IsFull(walked.back()));
  EXPECT_FALSE(grid.IsFull(walked[6]));
  EXPECT_EQ(index, glm::ivec3(0, 0, 2));
}

TEST_F(GridLayoutGroup3DTest, AnIndexOutsideTheGridIsRejected) {
  GridLayoutGroup3D& grid = MakeGrid("m_GridSize: [2, 1, 1]");
  // The three calls go past the end of x, below zero, and past the end of z.
  EXPECT_THROW(grid.GetNextLayoutData({2, 0, 0}), std::out_of_range);
  EXPECT_THROW(grid.GetNextLayoutData({-1, 0, 0}), std::out_of_range);
  EXPECT_THROW(grid.GetNextLayoutData({0, 0, 1}), std::out_of_range);
}

TEST_F(GridLayoutGroup3DTest, AGridWithoutCellsOnSomeAxisHandsOutNothing) {
  // The size [-1, -1, 2] has the positive product 2, so each axis has to be checked by itself
  // before multiplying.
  for (const char* size : {"[0, 3, 3]", "[3, 0, 3]", "[3, 3, 0]", "[-1, -1, 2]", "[0, 0, 0]"}) {
    GridLayoutGroup3D& grid = MakeGrid(std::string("m_GridSize: ") + size);
    EXPECT_EQ(grid.Count(), 0) << size;
    EXPECT_TRUE(grid.GenerateLayoutData().empty()) << size;
    EXPECT_THROW(grid.GetNextLayoutData({0, 0, 0}), std::out_of_range) << size;
  }
}

TEST_F(GridLayoutGroup3DTest, AGridSizeIsThreeWholeNumbers) {
  // The error comes from reading the fields and passes out through MakeGrid.
  EXPECT_THROW(MakeGrid("m_GridSize: [2, 2]"), engine::ContentError);
}

}  // namespace
