// Random and collection helpers: range ends, the bounded retries, positions, picks, shuffles and the
// small number and vector helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/mesh.h"
#include "engine/render/min_max_curve.h"
#include "framework/data/serialized_dictionary.h"
#include "framework/helpers/array_helper.h"
#include "framework/helpers/dictionary_helper.h"
#include "framework/helpers/list_ext.h"
#include "framework/helpers/number_helpers.h"
#include "framework/helpers/random_helper.h"
#include "support/world.h"

namespace {

using namespace Kestrune::Helpers;
using engine::Vector3;

// Exercises the random, collection and number helpers, some by exact answers and some by
// statements about many draws. SetUp seeds the engine's generator after the base has prepared the
// world, so draws from it repeat from run to run. Where results are random, the tests collect a
// few hundred of them and look at the set of values or at the extremes. The curve, number and
// vector tests involve no randomness and run without the fixture.
class RandomHelperTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Random::InitState(1234);
  }
};

TEST_F(RandomHelperTest, IntegerRangesExcludeTheirUpperEnd) {
  std::set<int> seen;
  for (int i = 0; i < 500; ++i) seen.insert(RandomHelper::RandomRange(0, 3));
  // With 500 draws over three values a missing one is practically ruled out, and a 3 would show up
  // as an extra element.
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
  for (int i = 0; i < 200; ++i) {
    // The lower end is included and the upper one is not, so for whole numbers an argument of 2
    // gives -2, -1, 0 or 1.
    const int opposite = RandomHelper::RandomOpposite(2);
    EXPECT_TRUE(opposite >= -2 && opposite < 2) << opposite;
    const float f = RandomHelper::RandomRange(0.0f, 1.0f);
    // Unlike the integer form, the float form is allowed to return its upper end.
    EXPECT_TRUE(f >= 0 && f <= 1) << f;
  }
}

TEST_F(RandomHelperTest, AParticleCurveIsDrawnBetweenItsConstantsWhateverItsCurves) {
  engine::MinMaxCurve curve(2, 5);
  // Both start beyond the far side of the range 2 to 5, so the first draw replaces them.
  float lowest = 10, highest = -10;
  for (int i = 0; i < 500; ++i) {
    const float value = RandomHelper::RandomRange(curve);
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
  }
  EXPECT_GE(lowest, 2);
  EXPECT_LE(highest, 5);
  // If draws spread evenly over the width of 3, about 17 of 500 fall within 0.1 of either end, so
  // these bounds show that the range is used up to its ends.
  EXPECT_LT(lowest, 2.1f);
  EXPECT_GT(highest, 4.9f);
  // A single constant is its own range.
  EXPECT_EQ(RandomHelper::RandomRange(engine::MinMaxCurve(3)), 3);
}

TEST(MinMaxCurveTest, EachModeEvaluatesItsOwnValues) {
  const engine::AnimationCurve rising = engine::AnimationCurve::Linear(0, 0, 1, 1);
  const engine::AnimationCurve flat = engine::AnimationCurve::Constant(0, 1, 0.5f);
  struct Case {
    engine::MinMaxCurve curve;
    float time, lerp, expected;
  };
  // Worked by row: a constant is itself; 2 + 0.25 * (6 - 2) = 3; the curve at 0.3 times 10 is 3,
  // whatever the lerp; and both curves are 0.5 at time 0.5, so the scale of 2 gives 1.
  const Case cases[] = {
      {engine::MinMaxCurve(4), 0.3f, 0.0f, 4},
      {engine::MinMaxCurve(2, 6), 0.3f, 0.25f, 3},
      {engine::MinMaxCurve(10, rising), 0.3f, 0.9f, 3},
      {engine::MinMaxCurve(2, flat, rising), 0.5f, 0.5f, 1},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(c.curve.Evaluate(c.time, c.lerp), c.expected, 1e-5f) << int(c.curve.mode());
  }
}

TEST_F(RandomHelperTest, ARejectingTestIsAskedABoundedNumberOfTimesAndTheLastDrawComesBack) {
  int asked = 0;
  float last = -1;
  // The test function rejects whatever it is given, so the retry limit alone ends the call. The
  // count is pinned exactly, and the last rejected value is still returned, so a caller cannot
  // take the result as accepted.
  const float result = RandomHelper::RandomRange(0.0f, 1.0f, [&](float v) {
    ++asked;
    last = v;
    return false;
  });
  EXPECT_EQ(asked, 102);
  EXPECT_EQ(result, last);

  asked = 0;
  Vector3 lastPoint;
  const Vector3 point =
      RandomHelper::RandonPositionByBounds(engine::Bounds{{0, 0, 0}, {1, 1, 1}}, [&](Vector3 p) {
        ++asked;
        lastPoint = p;
        return false;
      });
  // One fewer than for the float range above; the two helpers stop at different counts, so both
  // are pinned.
  EXPECT_EQ(asked, 101);
  EXPECT_EQ(point, lastPoint);

  asked = 0;
  // The range 5 to 6 holds just 5 because the upper end is excluded, which leaves the number of
  // draws as the thing under test.
  EXPECT_EQ(RandomHelper::RandomRange(5, 6, [&](int) { return ++asked == 3; }), 5);
  EXPECT_EQ(asked, 3) << "an accepted draw ends the retries";
}

TEST_F(RandomHelperTest, DirectionsAndPositionsStayInsideTheirShapes) {
  for (int i = 0; i < 100; ++i) {
    // The length may be anything up to 1 along the named axis, so the result is not to be used as
    // a unit vector.
    const Vector3 x = RandomHelper::RandomDirection(Axis::X);
    EXPECT_TRUE(x.y == 0 && x.z == 0 && x.x >= -1 && x.x <= 1);
    // The two position helpers differ by one letter in their names but not in care needed: this
    // one lands on the surface, at distance 2 from the centre, while the box one below may land
    // anywhere within centre plus or minus extents, here 9 to 11 on x.
    const Vector3 onSphere = RandomHelper::RandomPositionByBounds({{1, 2, 3}, 2});
    EXPECT_NEAR(glm::length(onSphere - Vector3(1, 2, 3)), 2, 1e-4);
    const Vector3 inBox = RandomHelper::RandonPositionByBounds({{10, 0, 0}, {1, 2, 3}});
    EXPECT_TRUE(inBox.x >= 9 && inBox.x <= 11 && std::abs(inBox.y) <= 2 && std::abs(inBox.z) <= 3);
  }
  EXPECT_EQ(RandomHelper::RandomPositionByBounds({{1, 1, 1}, 0}), Vector3(1, 1, 1));
}

TEST_F(RandomHelperTest, ArrayHelpersFillSwapTestAndPick) {
  std::vector<int> list{1, 2, 3, 4, 5};
  EXPECT_EQ(ArrayHelper::FillAll(list, 9), (std::vector<int>(5, 9)));
  list = {1, 2, 3, 4, 5};
  ArrayHelper::Swap(list, 0, 4);
  EXPECT_EQ(list, (std::vector<int>{5, 2, 3, 4, 1}));
  // Index 5 is one past the end of five elements, and Swap reports it by throwing.
  EXPECT_THROW(ArrayHelper::Swap(list, 0, 5), std::out_of_range);
  EXPECT_TRUE(ArrayHelper::IsValidIndex(list, 4));
  EXPECT_FALSE(ArrayHelper::IsValidIndex(list, 5));
  EXPECT_FALSE(ArrayHelper::IsValidIndex(list, -1));

  int array[3] = {0, 0, 0};
  ArrayHelper::FillAll(std::span<int>(array), 4);
  EXPECT_EQ(array[2], 4);
  std::vector<std::vector<int>> grid(2, std::vector<int>(3));
  ArrayHelper::FillAll(grid, 7);
  EXPECT_EQ(grid[1][2], 7);

  // An empty list answers the default value, which for int cannot be told from a picked 0.
  EXPECT_EQ(ArrayHelper::GetRandom(std::vector<int>{}), 0);
  std::set<int> picked;
  for (int i = 0; i < 200; ++i) picked.insert(ArrayHelper::GetRandom(std::vector<int>{1, 2, 3}));
  EXPECT_EQ(picked, (std::set<int>{1, 2, 3}));
}

TEST_F(RandomHelperTest, DictionaryHelpersAnswerTheDefaultAndAddOrReplace) {
  std::map<std::string, engine::Color> colours;
  // A missing colour reads as opaque black, with alpha 1 rather than 0.
  EXPECT_EQ(DictionaryHelper::Get(colours, "red"), (engine::Color{0, 0, 0, 1}));
  DictionaryHelper::Set(colours, "red", engine::Color{1, 0, 0, 1});
  DictionaryHelper::Set(colours, "red", engine::Color{0.5f, 0, 0, 1});
  EXPECT_EQ(colours.size(), 1u);
  EXPECT_EQ(DictionaryHelper::Get(colours, "red").r, 0.5f);

  Kestrune::SerializedDataStructure::SerializedDictionary<std::string, int> serialized;
  DictionaryHelper::Set(serialized, std::string("a"), 1);
  DictionaryHelper::Set(serialized, std::string("a"), 2);
  EXPECT_EQ(DictionaryHelper::Get(serialized, std::string("a")), 2);
  EXPECT_EQ(DictionaryHelper::Get(serialized, std::string("b")), 0);
}

TEST_F(RandomHelperTest, AShuffleKeepsEveryElementAndRepeatsAfterAReset) {
  std::vector<int> list(20);
  for (int i = 0; i < 20; ++i) list[size_t(i)] = i;
  std::vector<int> first = list;
  TarnwickGames::Utils::ListExt::Shuffle(first);
  // A shuffle of twenty elements returns the starting order with a chance of one in 20!, so a
  // difference can be expected.
  EXPECT_NE(first, list);
  EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), list.begin()));
  // Reset takes the state Shuffle draws from back to where the first shuffle began. Both shuffles
  // also have to start from the same order to give the same result.
  engine::World::Reset();
  std::vector<int> again = list;
  TarnwickGames::Utils::ListExt::Shuffle(again);
  EXPECT_EQ(again, first);

  std::vector<int> one{7}, none;
  TarnwickGames::Utils::ListExt::Shuffle(one);
  TarnwickGames::Utils::ListExt::Shuffle(none);
  EXPECT_EQ(one, std::vector<int>{7});
}

TEST(NumberHelpers, RangesIncludeBothEndsAndRoundingGoesToDecimals) {
  EXPECT_TRUE(IntHelper::IsValidRange(5, 0, 5));
  EXPECT_FALSE(IntHelper::IsValidRange(6, 0, 5));
  EXPECT_TRUE(FloatHelper::IsValidRange(1, 1, 2));
  EXPECT_NEAR(FloatHelper::Ceil(1.231f, 2), 1.24f, 1e-6);
  EXPECT_NEAR(FloatHelper::Floor(1.239f, 2), 1.23f, 1e-6);
  // Negative decimals round to the left of the point: -1 means tens, so 123 goes up to 130.
  EXPECT_FLOAT_EQ(FloatHelper::Ceil(123, -1), 130);
  // The value comes first and the edge second, the reverse of the shader function step. Reaching
  // the edge counts, so 0.5 against 0.5 gives 1.
  EXPECT_EQ(FloatHelper::Step(0.5f, 0.5f), 1);
  EXPECT_EQ(FloatHelper::Step(0.4f, 0.5f), 0);
}

TEST(NumberHelpers, AVectorClampTouchesOnlyTheFlaggedAxes) {
  const Vector3 min(0), max(1), value(-1, 2, 5);
  // Without flags x, y and z are clamped; with Axis::Y the 2 becomes 1 while -1 and 5 stay outside
  // the limits.
  EXPECT_EQ(VectorHelper::Clamp(value, min, max), Vector3(0, 1, 1));
  EXPECT_EQ(VectorHelper::Clamp(value, min, max, Axis::Y), Vector3(-1, 1, 5));
}

}  // namespace
