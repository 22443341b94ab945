// Easing: every ease starts at 0 and ends at 1, and the curves have the shapes their names promise.
#include <gtest/gtest.h>

#include "engine/core/curve.h"
#include "engine/core/type_registry.h"
#include "engine/tween/ease.h"
#include "support/world.h"

namespace {

using namespace engine;

class EaseTest : public testing_support::WorldTest {};

TEST_F(EaseTest, EveryEaseMapsZeroToZeroAndOneToOne) {
  // The loop walks the registered members, so an ease added to the enum is checked here too once
  // the expected count of 32 is raised.
  const EnumInfo* info = TypeRegistry::FindEnum<Ease>();
  ASSERT_NE(info, nullptr);
  ASSERT_EQ(info->members.size(), 32u);
  for (const auto& [name, value] : info->members) {
    const auto ease = static_cast<Ease>(value);
    EXPECT_EQ(EaseValue(ease, 0), 0) << name;
    EXPECT_EQ(EaseValue(ease, 1), 1) << name;
    // Times outside 0 to 1 give the end values, even for eases that overshoot in between.
    EXPECT_EQ(EaseValue(ease, -0.5f), 0) << name;
    EXPECT_EQ(EaseValue(ease, 1.5f), 1) << name;
  }
}

TEST_F(EaseTest, MidpointsFollowTheirCurves) {
  struct Case {
    Ease ease;
    float t, expected;
  };
  // The values follow from the formulas: OutQuad at 0.5 is 1 - 0.5² = 0.75, and InOutQuad at 0.25
  // is 2 × 0.25² = 0.125. Unset behaves like OutQuad. OutBounce first touches 1 at 1 / 2.75.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::Unset, 0.5f, 0.75f},         {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutSine, 0.5f, 0.5f},    {Ease::InOutBounce, 0.5f, 0.5f},
      {Ease::OutBounce, 1 / 2.75f, 1.0f}, {Ease::InOutBack, 0.5f, 0.5f},
  };
  for (const Case& c : cases) EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f) << int(c.ease);
  // The back eases swing past the ends; the elastic ones ring around the end.
  EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0);
  EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1);
  // The optional third argument sets how far the ease swings past the end.
  EXPECT_GT(EaseValue(Ease::OutBack, 0.8f, 3.0f), EaseValue(Ease::OutBack, 0.8f));
  EXPECT_GT(EaseValue(Ease::OutElastic, 0.1f), 1);
}

TEST_F(EaseTest, ACurveIsStretchedOverTheTween) {
  // The curve runs from time 0 to 2, so progress 0.5 reads it at time 1, where its value is 0.5.
  const AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 1);
  EXPECT_FLOAT_EQ(EaseValue(curve, 0.5f), 0.5f);
  EXPECT_FLOAT_EQ(EaseValue(curve, 1), 1);
}

}  // namespace
