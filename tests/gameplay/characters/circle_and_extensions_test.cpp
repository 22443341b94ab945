// The detection ring's shape, the game's extension methods and the weapon-stat lookups.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/content/yaml.h"
#include "engine/core/archive.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/render/line_renderer.h"
#include "gameplay/characters/circle_line_renderer.h"
#include "gameplay/characters/extension_methods.h"
#include "gameplay/gameplay_fixture.h"
#include "gameplay/weapons/weapon_item_so.h"
#include "gameplay/weapons/weapon_stats.h"

namespace {

using namespace engine;
namespace Ext = Duskvane::ExtensionMethods;

class CircleTest : public gameplay_testing::GameplayTest {};

TEST_F(CircleTest, TheRingHasTheFewestSegmentsThatStayWithinACentimetreOfTheArc) {
  auto scope = std::make_unique<InstantiationScope>();  // the ring wakes with its fields set
  SceneObject& ring = SceneObject::Create("Ring");
  LineRenderer& line = ring.AddComponent<LineRenderer>();
  CircleLineRenderer& circle = ring.AddComponent<CircleLineRenderer>();
  gameplay_testing::Author(circle, "lineRenderer: '@Ring'\nplainMaterial: materials/characters/ring_plain");
  scope.reset();
  struct Case {
    float radius;
    int points;
  };
  // A chord strays from its arc by r(1 - cos(pi / n)) for n segments. Keeping that within 0.01
  // needs n = 32 at radius 2 and n = 63 at radius 8, and one more point closes the ring: 33 and
  // 64. At 0.1 and below nothing is drawn. Radius 8 must stay last, because the checks after the
  // loop use its 64 points.
  for (Case c : {Case{0, 0}, Case{0.1f, 0}, Case{0.11f, 4}, Case{2, 33}, Case{8, 64}}) {
    circle.SetRadius(c.radius);
    if (c.radius == 0.11f) {
      EXPECT_GT(line.positionCount(), 0) << "just above the threshold it is drawn";
      continue;
    }
    EXPECT_EQ(line.positionCount(), c.points) << "radius " << c.radius;
  }
  EXPECT_LT(glm::length(line.GetPosition(0) - line.GetPosition(63)), 1e-5f)
      << "the last point closes the ring";
  // Point 16 lies 16 of 63 steps round, at about 91.4 degrees, so y is close to the full radius: a
  // ring laid out in another plane or with another step would miss it.
  EXPECT_NEAR(line.GetPosition(16).y, 8 * std::sin(glm::radians(16 * 360.0f / 63)), 1e-4f)
      << "in the x-y plane";
  // Emptying the line makes a redraw visible: the count stays 0 unless the ring is drawn again.
  line.setPositionCount(0);
  circle.SetIsDotted(false);
  EXPECT_EQ(line.positionCount(), 0) << "the same style does not redraw";
  // A real change of style redraws with the radius kept from the loop, so all 64 points come back
  // without another SetRadius.
  circle.SetIsDotted(true);
  EXPECT_EQ(line.positionCount(), 64);
  EXPECT_FLOAT_EQ(line.startWidth(), 0.05f * CircleLineRenderer::DOTTED_LINE_TICKNESS_RATIO);
}

TEST(DuskvaneExtensions, HeadingsLayersAndNearestTransforms) {
  struct Heading {
    Vector3 direction;
    float degrees;
  };
  // Headings run clockwise from +z in the range 0 to 360, so -x gives 270 and not -90. Height is
  // ignored, as (2, 5, 2) shows with 45, and the zero vector gives 0 instead of failing.
  for (Heading h : {Heading{{0, 0, 1}, 0}, Heading{{1, 0, 0}, 90}, Heading{{0, 0, -1}, 180},
                    Heading{{-1, 0, 0}, 270}, Heading{{0, 0, 0}, 0}, Heading{{2, 5, 2}, 45}})
    EXPECT_NEAR(Ext::GetAngleFromVector(h.direction), h.degrees, 1e-3f);
  EXPECT_TRUE(Ext::IsLayerMaskContainLayer(0b1000, 3));
  EXPECT_FALSE(Ext::IsLayerMaskContainLayer(0b1000, 2));
  // 35 modulo 32 is 3, the one bit set in the mask.
  EXPECT_TRUE(Ext::IsLayerMaskContainLayer(0b1000, 35)) << "layers wrap at 32";
  EXPECT_TRUE(Ext::IsLayerInLayerMask(3, 0b1000));
  NavMeshPath none;
  EXPECT_EQ(Ext::GetPathLength(none), 0) << "an invalid path";
}

class NearestTest : public testing_support::WorldTest {};

TEST_F(NearestTest, TheNearestTransformIsTheEarliestOfEquals) {
  Transform& from = SceneObject::Create("From").transform();
  Transform& a = SceneObject::Create("A").transform();
  Transform& b = SceneObject::Create("B").transform();
  Transform& c = SceneObject::Create("C").transform();
  a.setPosition({3, 0, 0});
  b.setPosition({0, 0, -2});
  c.setPosition({2, 0, 0});
  // From stays at the origin, so A is 3 away and B and C are both 2 away. B wins only because it
  // comes before C in the list.
  Transform* list[] = {&a, &b, &c};
  EXPECT_EQ(&Ext::NearestTransform(from, list), &b);
  std::span<Transform* const> empty;
  // The function returns a reference, so with no candidates it has nothing to return and must
  // throw.
  EXPECT_THROW(Ext::NearestTransform(from, empty), std::invalid_argument);
}

/// Stats of fixed values.
class Stats : public IWeaponStats {
 public:
  // Three different values, so a mix-up between the stats shows in the value as well as in the
  // label.
  Stats() {
    damage.m_Id = StatID::Damage, damage.m_Value = 100;
    rate.m_Id = StatID::Rate, rate.m_Value = 0.5f;
    range.m_Id = StatID::Range, range.m_Value = 3;
  }
  const IStat<StatID, float>& GetRange() const override { return range; }
  const IStat<StatID, float>& GetDamage() const override { return damage; }
  const IStat<StatID, float>& GetRate() const override { return rate; }
  Stat<float> damage, rate, range;
};

class WeaponStats : public gameplay_testing::GameplayTest {};

TEST_F(WeaponStats, TheIndexerRunsDamageRateRangeAndLabelsKnowOnlyStatIds) {
  Stats stats;
  EXPECT_EQ(stats[0].value(), 100) << "index 0 is the damage, though the range is declared first";
  EXPECT_EQ(stats[1].label(), "Rate");
  EXPECT_EQ(stats[2].label(), "Range");
  // 3 is the first index past the end and -1 the first before the start; both must throw rather
  // than fall back to some stat.
  EXPECT_THROW(stats[3], std::out_of_range);
  EXPECT_THROW(stats[-1], std::out_of_range);
  EXPECT_EQ(IWeaponStats::GetTotalStatsCount(), 3);
  // The label depends on the enumeration's type as well as its number, so a WeaponType gets none
  // even where its number equals a StatID. The next line covers the right type with a number that
  // names no stat.
  EXPECT_EQ(IWeaponStats::GetLabelFromId(WeaponType::Melee), "") << "another enumeration, even at 0";
  EXPECT_EQ(IWeaponStats::GetLabelFromId(EnumValue(typeid(StatID), 7)), "");
  Stat<WeaponType, int> keyed;
  // A stat keyed by anything but StatID gets this fixed text as its label, whatever its key.
  EXPECT_EQ(keyed.label(), "Example & No Implementation");
  ReadFields(keyed, ParseYaml("{m_Id: Range, m_Value: 4}", "test"));
  EXPECT_EQ(keyed.id(), WeaponType::Range) << "a keyed stat is a stored record too";
  EXPECT_EQ(keyed.value(), 4);
  WeaponItemSO melee;
  // Both raw flags are set while the record is still melee, its default type. The accessors
  // combine flag and type, so callers should ask them and not read the fields.
  melee.UsingMuzzleEffect = true;
  melee.OverrideProjectileSpawnPosition = true;
  EXPECT_FALSE(melee.IsUsingMuzzle()) << "a melee record answers false to the raw flag";
  EXPECT_FALSE(melee.IsOverridingProjectileSpawnPosition());
  // Only the type changes, and the flag stored earlier now counts.
  melee.WeaponItemType = WeaponType::Range;
  EXPECT_TRUE(melee.IsUsingMuzzle());
}

}  // namespace
