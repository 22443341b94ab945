/*
 * Checks numeric and vector ranges, the progress values that move inside them, and the assets that
 * author both. A range turns a value into a position from 0 to 1 and back, while a progress holds
 * one value, shares its range with others and caches its position. The fixture builds assets from
 * YAML text and records change events as old and new pairs. Later tests add PlayerPrefs storage,
 * where a write to the progress, to the variable or to the store has to show up in the others.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/content/yaml.h"
#include "engine/platform/player_prefs.h"
#include "framework/data/pref_variables.h"
#include "framework/data/range_progress_so.h"
#include "framework/data/range_value.h"
#include "framework/data/range_variable.h"
#include "support/name_resolver.h"
#include "support/world.h"

namespace {

using engine::Vector3;
using Kestrune::Events::ValueDataChanged;

class RangeTest : public testing_support::WorldTest {
 protected:
  // Registers the asset after its own fields are read, so a name in the fields can refer only to
  // an asset made earlier in the test.
  template <typename T>
  std::shared_ptr<T> Make(const std::string& name, const std::string& fields) {
    auto asset = engine::Assets::Make<T>();
    asset->setName(name);
    engine::ReadFields(*asset, engine::ParseYaml(fields, name + ".yaml"), &m_Resolver);
    m_Resolver.Add(*asset);
    m_Assets.push_back(asset);  // a run-time asset goes with its last holder
    return asset;
  }

  // The list is shared between the caller and the handler, so it stays valid whichever of the two
  // goes first.
  template <typename T>
  std::shared_ptr<std::vector<std::pair<T, T>>> Record(RangeProgress<T>& progress) {
    auto seen = std::make_shared<std::vector<std::pair<T, T>>>();
    progress.onValueChanged.Subscribe(
        this, [seen](ValueDataChanged<T> change) { seen->emplace_back(change.oldValue, change.newValue); });
    return seen;
  }

  testing_support::NameResolver m_Resolver;
  // Keeps assets alive whose returned pointer a test drops, such as the ammo-range that is
  // afterwards reached by name alone.
  std::vector<std::shared_ptr<engine::DataAsset>> m_Assets;
};

TEST_F(RangeTest, FloatAndIntegerRangesClampPositionsAndWeights) {
  const RangeFloatValue health(0, 200);
  EXPECT_EQ(health.CalcInverseLerpValue(50), 0.25f);
  EXPECT_EQ(health.CalcInverseLerpValue(-10), 0.0f);
  EXPECT_EQ(health.CalcInverseLerpValue(300), 1.0f);
  EXPECT_EQ(health.CalcInterpolatedValue(0.5f), 100.0f);
  EXPECT_EQ(health.CalcInterpolatedValue(-1), 0.0f);
  EXPECT_EQ(health.CalcInterpolatedValue(2), 200.0f);
  EXPECT_FALSE(health.IsOutOfRange(0));
  EXPECT_FALSE(health.IsOutOfRange(200));
  EXPECT_TRUE(health.IsOutOfRange(200.01f));

  // Equal bounds leave no width to divide by, so the position is 0 for every value tried here,
  // even 9, and interpolation gives the one bound.
  const RangeFloatValue flat(3, 3);
  EXPECT_EQ(flat.CalcInverseLerpValue(3), 0.0f);
  EXPECT_EQ(flat.CalcInverseLerpValue(9), 0.0f);
  EXPECT_EQ(flat.CalcInterpolatedValue(0.7f), 3.0f);
  EXPECT_EQ(RangeIntValue(4, 4).CalcInverseLerpValue(4), 0.0f);
  EXPECT_EQ(RangeIntValue(4, 4).CalcInterpolatedValue(1), 4);

  // Halves go to the even neighbour.
  EXPECT_EQ(RangeIntValue(0, 5).CalcInterpolatedValue(0.5f), 2);
  // The middle is 3.5, which goes up to 4, while 2.5 above goes down to 2; rounding halves upwards
  // would give 3 there.
  EXPECT_EQ(RangeIntValue(0, 7).CalcInterpolatedValue(0.5f), 4);
  EXPECT_EQ(RangeIntValue(-5, 0).CalcInterpolatedValue(0.5f), -2);
  EXPECT_EQ(RangeIntValue(0, 10).CalcInverseLerpValue(3), 0.3f);
  EXPECT_TRUE(RangeIntValue(0, 10).IsOutOfRange(-1));
  // The width of this range is 4294967295, which overflows int32_t, and a float cannot hold
  // INT32_MAX exactly, so the interpolation needs a wider type to end on the bound itself.
  EXPECT_EQ(RangeIntValue(INT32_MIN, INT32_MAX).CalcInterpolatedValue(1), INT32_MAX);
}

TEST_F(RangeTest, AVectorRangeIsTheSegmentBetweenItsBounds) {
  const RangeVector3Value path(Vector3(0, 0, 0), Vector3(4, 0, 0));
  EXPECT_FALSE(path.IsOutOfRange(Vector3(1, 0, 0)));
  EXPECT_EQ(path.CalcInverseLerpValue(Vector3(1, 0, 0)), 0.25f);
  EXPECT_TRUE(path.IsOutOfRange(Vector3(1, 1, 0)));  // off the line
  // A point off the line answers 0 and is not projected: its nearest point on the segment is (1,
  // 0, 0), which would give 0.25.
  EXPECT_EQ(path.CalcInverseLerpValue(Vector3(1, 1, 0)), 0.0f);
  EXPECT_TRUE(path.IsOutOfRange(Vector3(5, 0, 0)));   // on the line, beyond the maximum
  EXPECT_TRUE(path.IsOutOfRange(Vector3(-1, 0, 0)));  // behind the minimum: the opposite direction
  EXPECT_FALSE(path.IsOutOfRange(Vector3(0, 0, 0)));
  EXPECT_EQ(path.CalcInterpolatedValue(0.5f), Vector3(2, 0, 0));
  EXPECT_EQ(path.CalcInterpolatedValue(3), Vector3(4, 0, 0));

  const RangeVector3Value diagonal(Vector3(1, 1, 1), Vector3(3, 3, 3));
  EXPECT_EQ(diagonal.CalcInverseLerpValue(Vector3(2, 2, 2)), 0.5f);
  // Points on a slanted segment, rounded to floats, are on it; a hundredth off is not.
  const RangeVector3Value slanted(Vector3(-1.3f, 2.7f, 0.4f), Vector3(7.9f, -3.1f, 5.3f));
  // The bounds have no exact binary form, so the 21 interpolated points are slightly off the true
  // line. The outside check therefore needs a tolerance that accepts rounding but still rejects a
  // real offset.
  for (int step = 0; step <= 20; ++step) {
    const float t = step / 20.0f;
    const Vector3 onSegment = slanted.CalcInterpolatedValue(t);
    EXPECT_FALSE(slanted.IsOutOfRange(onSegment)) << t;
    EXPECT_NEAR(slanted.CalcInverseLerpValue(onSegment), t, 1e-5f);
    // The segment is not parallel to y, so raising y by 0.01 leaves the line, by about 0.0087
    // measured at right angles to it.
    EXPECT_TRUE(slanted.IsOutOfRange(onSegment + Vector3(0, 0.01f, 0))) << t;
  }
  // A segment of zero length has no direction to compare with, so the point itself is inside at
  // position 0 and a different point is outside.
  const RangeVector3Value point(Vector3(1, 2, 3), Vector3(1, 2, 3));
  EXPECT_EQ(point.CalcInverseLerpValue(Vector3(1, 2, 3)), 0.0f);
  EXPECT_TRUE(point.IsOutOfRange(Vector3(1, 2, 4)));
}

TEST_F(RangeTest, LoadingCopiesTheAuthoredBoundsAndRuntimeBoundsAreShared) {
  auto energy = Make<RangeFloatVariable>("energy", "m_RangeValue: {m_MinValue: 10, m_MaxValue: 110}");
  EXPECT_EQ(energy->minValue(), 10.0f);
  EXPECT_EQ(energy->maxValue(), 110.0f);
  EXPECT_EQ(energy->rangeValue()->ToString(), "RangeFloatValue [10, 110]");
  EXPECT_EQ(energy->CalcInverseLerpValue(60), 0.5f);

  auto first = energy->CreateRangeProgress(60);
  auto second = energy->CreateRangeProgress(10);
  EXPECT_NE(first, second);
  // The variable writes into the range object that both progresses point to, so they see 210
  // although they were made before the change.
  energy->setMaxValue(210);
  EXPECT_EQ(first->maxValue(), 210.0f);
  EXPECT_EQ(second->maxValue(), 210.0f);
  EXPECT_EQ(first->inverseLerpValue(), 0.5f) << "the cached position waits for the next write";
  auto seen = Record(*first);
  // Writing the value already held still recomputes the position, (60 - 10) / (210 - 10) = 0.25,
  // but raises no event.
  first->setValue(60);
  EXPECT_EQ(first->inverseLerpValue(), 0.25f);
  EXPECT_TRUE(seen->empty());

  // The load writes into the existing range object instead of replacing it; otherwise the earlier
  // progress would keep reading 210.
  engine::ReadFields(*energy, engine::ParseYaml("m_RangeValue: {m_MinValue: 10, m_MaxValue: 110}", "again"));
  EXPECT_EQ(first->maxValue(), 110.0f) << "a load resets the run-time bounds of the shared range";
}

TEST_F(RangeTest, AProgressHoldsValuesUnclampedAndRaisesOnChange) {
  auto range = std::make_shared<RangeIntValue>(0, 100);
  RangeProgress<int32_t> progress(range, 50);
  EXPECT_EQ(progress.inverseLerpValue(), 0.5f);
  auto seen = Record(progress);

  // The value may leave the range; only the position is clamped, here to 0.
  progress.setValue(-20);
  EXPECT_EQ(progress.value(), -20);
  EXPECT_EQ(progress.inverseLerpValue(), 0.0f);
  EXPECT_TRUE(range->IsOutOfRange(progress.value()));
  // The equal write raises nothing, and the explicit notification then reports the current value
  // as both old and new. That is why the list ends with a single -20, -20 pair.
  progress.setValue(-20);
  progress.NotifyDatasetChanged();
  EXPECT_EQ(*seen, (std::vector<std::pair<int32_t, int32_t>>{{50, -20}, {-20, -20}}));
  EXPECT_EQ(progress.CalcInterpolatedValue(0.25f), 25);

  RangeProgress<Vector3> moving(std::make_shared<RangeVector3Value>(Vector3(0), Vector3(0, 0, 10)),
                                Vector3(0));
  auto moved = Record(moving);
  moving.setValue(Vector3(0, 0, 5));
  moving.setValue(Vector3(0, 0, 5));
  // Three writes give two events because the second equals the first. The last point lies off the
  // segment, so the position falls from 0.5 back to 0.
  moving.setValue(Vector3(0, 1, 5));
  EXPECT_EQ(moved->size(), 2u);
  EXPECT_EQ(moving.inverseLerpValue(), 0.0f);
}

TEST_F(RangeTest, AProgressAssetHandsEveryReaderTheSameProgress) {
  Make<RangeIntVariable>("ammo-range", "m_RangeValue: {m_MinValue: 2, m_MaxValue: 30}");
  auto ammo = Make<RangeIntProgressSO>("ammo", "m_RangeVariable: ammo-range");
  auto progress = ammo->rangeProgress();
  // Without a stored value a progress asset starts at the minimum of its range, 2 here and 0.5 for
  // the float asset below.
  EXPECT_EQ(progress->value(), 2);
  EXPECT_EQ(ammo->rangeProgress(), progress);
  // Subscribes through a second read of the asset and writes through the first, so the event
  // arrives only if both reads gave the same object.
  auto seen = Record(*ammo->rangeProgress());
  progress->setValue(12);
  EXPECT_EQ(*seen, (std::vector<std::pair<int32_t, int32_t>>{{2, 12}}));

  Make<RangeFloatVariable>("camo-range", "m_RangeValue: {m_MinValue: 0.5, m_MaxValue: 1}");
  EXPECT_EQ(Make<RangeFloatProgressSO>("camo", "m_RangeVariable: camo-range")->rangeProgress()->value(),
            0.5f);
}

TEST_F(RangeTest, APersistentProgressAndItsVariableFollowEachOther) {
  Make<RangeFloatVariable>("health-range", "m_RangeValue: {m_MinValue: 0, m_MaxValue: 100}");
  // Nothing is stored under HEALTH yet, so the progress starts from the variable's initial 80 and
  // not from the range minimum 0.
  auto stored = Make<PPrefFloatVariable>("health-pref", "m_Key: HEALTH\nm_InitialValue: 80");
  auto asset = Make<RangePPrefFloatProgressSO>(
      "health", "m_RangeVariable: health-range\nm_PersistentValue: health-pref");
  auto progress = asset->rangeProgress();
  EXPECT_EQ(progress->value(), 80.0f);
  EXPECT_EQ(asset->rangeProgress(), progress);
  auto seen = Record(*progress);
  int variableChanges = 0;
  stored->onValueChanged.Subscribe(this, [&](ValueDataChanged<float>) { ++variableChanges; });

  progress->setValue(30);  // the progress raises once, then the variable stores
  EXPECT_EQ(engine::PlayerPrefs::GetFloat("HEALTH"), 30.0f);
  EXPECT_EQ(variableChanges, 1);
  // The variable's own notification comes back to the progress during this write and must not
  // raise a second event.
  EXPECT_EQ(*seen, (std::vector<std::pair<float, float>>{{80, 30}}));

  stored->setValue(45);  // the variable written elsewhere: the progress follows and raises
  EXPECT_EQ(seen->back(), std::make_pair(30.0f, 45.0f));
  EXPECT_EQ(progress->inverseLerpValue(), 0.45f);

  engine::PlayerPrefs::SetFloat("HEALTH", 60);  // behind both backs: seen on the next read
  seen->clear();
  progress->NotifyDatasetChanged();
  // The progress reads through to the store when it notifies, so both sides of the pair are 60 and
  // the 45 held before does not appear.
  EXPECT_EQ(*seen, (std::vector<std::pair<float, float>>{{60, 60}}));

  // A progress made again subscribes once; one that is gone no longer listens.
  {
    // Lives only for this block, and its destruction has to end its subscription to the variable.
    RangePersistentFloatProgress other(std::make_shared<RangeFloatValue>(0, 100), stored);
    stored->setValue(61);
    EXPECT_EQ(other.value(), 61.0f);
  }
  // Counted after the block and again after a write: a listener that was dropped only during the
  // write would make the second number smaller.
  const size_t listeners = stored->onValueChanged.ListenerCount();
  stored->setValue(62);
  EXPECT_EQ(stored->onValueChanged.ListenerCount(), listeners);
  EXPECT_EQ(progress->value(), 62.0f);
}

TEST_F(RangeTest, PreferenceBackedBoundsReachTheRangeWhenRead) {
  auto low = Make<PPrefIntVariable>("low", "m_Key: LOW\nm_InitialValue: 1");
  Make<PPrefIntVariable>("high", "m_Key: HIGH\nm_InitialValue: 9");
  // The authored bounds 0 and 5 differ from the preferences' 1 and 9, so each expectation shows
  // which source answered.
  auto levels = Make<RangePPrefIntVariable>(
      "levels",
      "m_RangeValue: {m_MinValue: 0, m_MaxValue: 5}\nm_PPrefMinVariable: low\nm_PPrefMaxVariable: high");
  auto progress = levels->CreateRangeProgress(3);
  EXPECT_EQ(progress->maxValue(), 5) << "the stored bounds wait for a read of the variable's bounds";
  // This read has an effect: it copies 9 from the preference into the shared range, which is why
  // the progress answers 9 only after it.
  EXPECT_EQ(levels->maxValue(), 9);
  EXPECT_EQ(progress->maxValue(), 9);

  // A written bound goes to the preference variable, through it to the store, and into the shared
  // range as well.
  levels->setMinValue(2);
  EXPECT_EQ(low->value(), 2);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LOW"), 2);
  EXPECT_EQ(progress->minValue(), 2);
}

}  // namespace
