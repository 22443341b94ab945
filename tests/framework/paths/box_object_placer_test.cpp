// The box placer: how many points each box gets and where, hollow or filled, and that regenerating
// replaces every child. Boxes with no points on some axis place nothing and never divide by zero.
#include "framework/paths/box_object_placer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "support/world.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using TarnwickGames::BoxObjectPlacer;

// The using-declaration makes objectTemplate public here, so the fixture can assign it directly
// instead of loading it from content.
class TestPlacer : public BoxObjectPlacer {
 public:
  using BoxObjectPlacer::objectTemplate;
};

class BoxObjectPlacerTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The template is created below as an object of its own, not as a child of the placer, so
    // replacing the placer's children leaves it alone.
    placer = &SceneObject::Create("Placer").AddComponent<TestPlacer>();
    placer->objectTemplate = &SceneObject::Create("Crate");
  }
  // Walks the points without creating objects and drops the grid index. The results depend only on
  // the placer's current fields, so a test can change a field and ask again.
  std::vector<Vector3> Points() const {
    std::vector<Vector3> points;
    placer->IterateSpawnPoint([&](const glm::ivec3&, const Vector3& at) { points.push_back(at); });
    return points;
  }
  TestPlacer* placer = nullptr;
};

struct CountCase {
  Vector3 size, spacing;
  bool fillInterior;
  int expected;
};

class BoxObjectPlacerCountTest : public BoxObjectPlacerTest,
                                 public ::testing::WithParamInterface<CountCase> {};

// Each case checks the computed count against the points that are really visited, so the two
// cannot drift apart.
TEST_P(BoxObjectPlacerCountTest, CountsThePointsItFills) {
  placer->size = GetParam().size;
  placer->spacing = GetParam().spacing;
  placer->fillInterior = GetParam().fillInterior;
  EXPECT_EQ(placer->GetObjectCount(), GetParam().expected);
  EXPECT_EQ(int(Points().size()), GetParam().expected);
}

// Comparisons with NaN are false, so a guard that asks only whether the spacing is zero or less
// would let it through.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Each axis gets its size divided by its spacing, rounded. A hollow 5 x 5 x 5 grid drops its inner
// 3 x 3 x 3 cells: 125 - 27 = 98. A 2 x 5 x 5 grid has no cell away from the surface along x, so
// all 50 remain.
INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxObjectPlacerCountTest,
    ::testing::Values(CountCase{{5, 5, 5}, {1, 1, 1}, true, 125},  //
                      CountCase{{5, 5, 5}, {1, 1, 1}, false, 98},
                      CountCase{{2, 5, 5}, {1, 1, 1}, false, 50},  // two thick: no inner cells
                      CountCase{{1, 1, 1}, {1, 1, 1}, false, 1},
                      CountCase{{2.5f, 1, 1}, {1, 1, 1}, false, 2},  // halves go to even
                      CountCase{{3.5f, 1, 1}, {1, 1, 1}, false, 4}, CountCase{{0, 5, 5}, {1, 1, 1}, false, 0},
                      CountCase{{-3, 5, 5}, {1, 1, 1}, true, 0},
                      CountCase{{5, 5, 5}, {0, 1, 1}, false, 0},  // no spacing: no count
                      CountCase{{0, 5, 5}, {0, 1, 1}, true, 0}, CountCase{{5, 5, 5}, {kNaN, 1, 1}, true, 0},
                      CountCase{{kInfinity, 5, 5}, {1, 1, 1}, true, 0}));

TEST_F(BoxObjectPlacerTest, TheGridIsCentredOnTheCentreInLocalSpace) {
  EXPECT_EQ(Points(), std::vector<Vector3>{Vector3(0, 0, 0)}) << "the defaults give one point at the centre";
  placer->center = {10, 0, 0};
  placer->size = {2, 1, 3};
  // Along z, 3 / 1.5 gives two points, spread evenly about the centre at -0.75 and 0.75. Along x,
  // 2 / 2 gives one point, which sits on the centre at 10.
  placer->spacing = {2, 1, 1.5f};
  std::vector<glm::ivec3> indices;
  std::vector<Vector3> points;
  placer->IterateSpawnPoint([&](const glm::ivec3& index, const Vector3& at) {
    indices.push_back(index);
    points.push_back(at);
  });
  EXPECT_EQ(indices, (std::vector<glm::ivec3>{{0, 0, 0}, {0, 0, 1}}));
  EXPECT_EQ(points, (std::vector<Vector3>{{10, 0, -0.75f}, {10, 0, 0.75f}}));
}

TEST_F(BoxObjectPlacerTest, PlacingReplacesEveryChildWithCopiesAtThePoints) {
  // This child was not made by the placer, so it shows that every child is cleared, not just
  // earlier copies.
  SceneObject::Create("Stray").transform().SetParent(&placer->transform());
  placer->transform().setPosition({0, 3, 0});
  placer->size = {3, 1, 1};
  placer->UpdatePlacing();
  // A frame passes before the count, so old children need not vanish inside the call itself.
  Frames(1);
  ASSERT_EQ(placer->transform().childCount(), 3u) << "the stray child went too";
  for (size_t i = 0; i < 3; ++i) {
    const engine::Transform& copy = placer->transform().GetChild(i);
    EXPECT_EQ(copy.sceneObject().name(), "Crate");
    // Three points at the default spacing lie at -1, 0 and 1. The placer's own height of 3 must
    // show in the world position but not in the local one.
    EXPECT_EQ(copy.localPosition(), Vector3(float(i) - 1, 0, 0));
    EXPECT_EQ(copy.position().y, 3.0f);
  }

  // The second run starts with three copies in place, so a placer that only added would end with
  // six.
  placer->UpdatePlacing();
  Frames(1);
  EXPECT_EQ(placer->transform().childCount(), 3u) << "regenerating does not add to the old copies";
  placer->Clear();
  Frames(1);
  EXPECT_EQ(placer->transform().childCount(), 0u);
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
