// Extension methods: short number texts, rounding, nearest entries, truncated names, colours, the
// weighted picks and the scale tweens.
#include "framework/helpers/extension_methods.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/platform/locale.h"
#include "engine/render/texture.h"
#include "support/world.h"

namespace {

class ExtensionMethodsTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    m_Culture = engine::CurrentCulture();
    // Expected texts such as "9,999" depend on the separators, so the culture is fixed here. The
    // previous one is saved first and put back in TearDown, because the setting is shared by the
    // whole process.
    engine::SetCurrentCulture(engine::Culture::Invariant());
  }
  void TearDown() override {
    engine::SetCurrentCulture(m_Culture);
    WorldTest::TearDown();
  }

 private:
  engine::Culture m_Culture = engine::Culture::Invariant();
};

TEST_F(ExtensionMethodsTest, IntegerShortTextsKeepFourDigitsAndNeverRoundUpPastThem) {
  // The results fit cutting to four leading digits and then showing at most two decimals. 12345 is
  // cut to 12.34, and 999999 to 999.9 instead of reaching 1M. 1999999 is cut to 1.999, which two
  // decimals turn into 2M, and 2147483647 goes from 2.147 to 2.15B. Below 10000 the number is
  // written in full with a group separator, and a negative one becomes 0.
  const std::pair<int32_t, const char*> cases[] = {
      {-5, "0"},          {0, "0"},          {999, "999"},          {9999, "9,999"},    {10000, "10K"},
      {10050, "10.05K"},  {12345, "12.34K"}, {123456, "123.4K"},    {999999, "999.9K"}, {1000000, "1M"},
      {1234567, "1.23M"}, {1999999, "2M"},   {2147483647, "2.15B"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(ExtensionMethods::ToRoundedText(number), text) << number;
}

TEST_F(ExtensionMethodsTest, FloatShortTextsDropFractionsAndReachQuadrillions) {
  // Infinity is expected to read like the largest float, so that text is computed first. The table
  // keeps a bare pointer into this string, which must therefore outlive it.
  const std::string largest = ExtensionMethods::ToRoundedText(std::numeric_limits<float>::max());
  // 9999.99 loses its fraction before the unit is chosen, so it stays 9,999 and doesn't become
  // 10K. NaN and negative values read 0.
  const std::pair<float, const char*> cases[] = {
      {12345.6f, "12.34K"}, {99999.0f, "99.99K"},
      {9999.99f, "9,999"},  {999.7f, "999"},
      {-0.5f, "0"},         {0.3f, "0"},
      {2e15f, "2Q"},        {3.5e12f, "3.5T"},
      {NAN, "0"},           {INFINITY, largest.c_str()},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(ExtensionMethods::ToRoundedText(number), text) << number;
}

TEST_F(ExtensionMethodsTest, ShortTextsUseTheCurrentCulturesSeparators) {
  // The two separators are swapped, so a text with a fixed point or comma would fail one of the
  // two checks.
  engine::SetCurrentCulture(engine::Culture::Invariant().WithGroupSeparator(".").WithDecimalSeparator(","));
  EXPECT_EQ(ExtensionMethods::ToRoundedText(12345), "12,34K");
  EXPECT_EQ(ExtensionMethods::ToRoundedText(9999), "9.999");
}

TEST_F(ExtensionMethodsTest, RoundToIntRoundsHalvesToEvenUnderItsCap) {
  using ExtensionMethods::RoundToInt;
  // A half goes to the even neighbour: 2.5 down to 2, 3.5 up to 4, and the negatives mirror this.
  EXPECT_EQ(RoundToInt(2.5f), 2);
  EXPECT_EQ(RoundToInt(3.5f), 4);
  EXPECT_EQ(RoundToInt(-2.5f), -2);
  EXPECT_EQ(RoundToInt(-3.5f), -4);
  // The cap applies to the result: 7.9 would round to 8 and is held at 5, while a value equal to
  // the cap passes.
  EXPECT_EQ(RoundToInt(7.9f, 5), 5);
  EXPECT_EQ(RoundToInt(5.0f, 5), 5);
  // Values beyond the 32-bit range stop at its ends, and NaN gives 0. A plain cast of such floats
  // would be undefined behaviour.
  EXPECT_EQ(RoundToInt(1e10f), 2147483647);
  EXPECT_EQ(RoundToInt(-1e10f), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(RoundToInt(NAN), 0);
}

TEST_F(ExtensionMethodsTest, FindClosestPrefersTheEarlierOfEqualDistances) {
  // The index starts at a value that no call returns, so each check proves it was written.
  int index = 7;
  const std::vector<float> numbers{1, 3};
  // 2 lies exactly 1 away from both entries, and the earlier one wins. 2.9 is only 0.1 from the
  // second.
  EXPECT_EQ(ExtensionMethods::FindClosest(numbers, 2, index), 1);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(ExtensionMethods::FindClosest(numbers, 2.9f, index), 3);
  EXPECT_EQ(index, 1);
  // An empty list returns 0, which could also be a real entry; only the index of -1 tells the
  // caller that nothing was found.
  EXPECT_EQ(ExtensionMethods::FindClosest({}, 2, index), 0);
  EXPECT_EQ(index, -1);
  EXPECT_FLOAT_EQ(ExtensionMethods::Remap(5, 0, 10, 100, 200), 150);
}

TEST_F(ExtensionMethodsTest, NamesAreCutByCharacterNeverInsideOne) {
  using ExtensionMethods::GetNameTruncate;
  EXPECT_EQ(GetNameTruncate("Alexandra", 5), "Alexa...");
  EXPECT_EQ(GetNameTruncate("Bob", 5), "Bob");
  EXPECT_EQ(GetNameTruncate("Robin", 5), "Robin");
  // The limit counts characters, not bytes. In UTF-8 the ë takes two bytes, each of the Japanese
  // characters three and a fox four, so a cut by bytes would leave broken text.
  EXPECT_EQ(GetNameTruncate("Zoë Björk", 3), "Zoë...");
  EXPECT_EQ(GetNameTruncate("東京タワー", 2), "東京...");
  EXPECT_EQ(GetNameTruncate("🦊🦊🦊", 1), "🦊...");
  // A limit of 0 leaves only the dots, but an empty name isn't longer than 0 and gets none.
  EXPECT_EQ(GetNameTruncate("Anna", 0), "...");
  EXPECT_EQ(GetNameTruncate("", 0), "");
}

TEST_F(ExtensionMethodsTest, ContainsComparesByTheKindAsked) {
  EXPECT_TRUE(ExtensionMethods::CaseInsensitiveContains("Golden Crate", "golden"));
  EXPECT_TRUE(ExtensionMethods::CaseInsensitiveContains("Golden Crate", ""));
  // Case is ignored by default, so an exact comparison has to be asked for. The check after it
  // shows that letters outside ASCII are folded too.
  EXPECT_FALSE(
      ExtensionMethods::CaseInsensitiveContains("Golden Crate", "golden", StringComparison::Ordinal));
  EXPECT_TRUE(ExtensionMethods::CaseInsensitiveContains("ÄRGER", "ärg", StringComparison::OrdinalIgnoreCase));
  EXPECT_FALSE(ExtensionMethods::CaseInsensitiveContains("Crate", "crates"));
}

TEST_F(ExtensionMethodsTest, ATimestampBecomesLocalTime) {
  // 86400 seconds is one day after the start of 1970. The expected value is converted to local
  // time as well, so the test holds in whatever time zone it runs.
  const engine::DateTime local = ExtensionMethods::ToDateTime(86400);
  EXPECT_EQ(local.Kind(), engine::DateTimeKind::Local);
  EXPECT_EQ(local, engine::DateTime(1970, 1, 2, 0, 0, 0, 0, engine::DateTimeKind::Utc).ToLocalTime());
}

TEST_F(ExtensionMethodsTest, ColourTestsAndConversions) {
  using namespace ExtensionMethods;
  // The two colours differ only in alpha. IsEqualTo doesn't look at it, and Approximate does
  // unless its third argument is true.
  const engine::Color a{0.2f, 0.4f, 0.6f, 1}, b{0.2f, 0.4f, 0.6f, 0.5f};
  EXPECT_TRUE(IsEqualTo(a, b));
  EXPECT_FALSE(Approximate(a, b));
  EXPECT_TRUE(Approximate(a, b, true));
  EXPECT_TRUE(Approximate(a, engine::Color{0.2f + 1e-8f, 0.4f, 0.6f, 1}));
  EXPECT_EQ(ToTransparent(a).a, 0);
  EXPECT_EQ(ToTransparent(engine::Color32{1, 2, 3, 200}), (engine::Color32{1, 2, 3, 0}));

  const engine::Color grey = ToGrayscale(b);
  // The weighted sum is 0.06 + 0.236 + 0.066 = 0.362; alpha stays out of it and is carried over.
  EXPECT_FLOAT_EQ(grey.r, 0.3f * 0.2f + 0.59f * 0.4f + 0.11f * 0.6f);
  EXPECT_EQ(grey.a, 0.5f);

  // A factor of 2 doubles each channel, while the alpha of 0.5 is replaced by 1.
  const engine::Color brighter = ChangeBrightness(b, 2);
  EXPECT_EQ(brighter.a, 1) << "opaque";
  EXPECT_NEAR(brighter.r, 0.4f, 1e-5);
  EXPECT_NEAR(brighter.g, 0.8f, 1e-5);
  EXPECT_NEAR(brighter.b, 1.2f, 1e-5) << "past 1: not clamped";
  const engine::Color red = ChangeBrightness(engine::Color{1, 0, 0, 1}, 0.5f);
  EXPECT_NEAR(red.r, 0.5f, 1e-6);
  EXPECT_NEAR(red.g, 0, 1e-6);
}

// The smallest item the weighted picks accept: it stores one weight and hands it back.
class Drop : public IRandomizable {
 public:
  explicit Drop(float weight) : m_Weight(weight) {}
  float Probability() const override { return m_Weight; }
  void setProbability(float probability) override { m_Weight = probability; }

 private:
  float m_Weight;
};

// Items are held by shared pointers, so the tests can check which item was picked by comparing
// pointers, even when weights are equal.
std::vector<std::shared_ptr<Drop>> Drops(std::initializer_list<float> weights) {
  std::vector<std::shared_ptr<Drop>> drops;
  for (float weight : weights) drops.push_back(std::make_shared<Drop>(weight));
  return drops;
}

TEST_F(ExtensionMethodsTest, AWeightedPickTakesTheFirstRunningSumThatReachesTheDraw) {
  using ExtensionMethods::detail::PickByNormalisedWeight;
  using ExtensionMethods::detail::PickByWeight;
  const auto drops = Drops({0.2f, 0.3f, 0.5f});
  const auto scaled = Drops({2, 3, 5});
  // The running sums are 0.2, 0.5 and 1. A draw equal to a sum still takes that item, so 0.5 gives
  // the second and 0.51 the third. The scaled weights add up to 10, so a draw of 0.5 stands for 5
  // there and picks the same index.
  const std::pair<float, int> cases[] = {{0, 0}, {0.2f, 0}, {0.21f, 1}, {0.5f, 1}, {0.51f, 2}, {1, 2}};
  for (const auto& [draw, expected] : cases) {
    EXPECT_EQ(PickByWeight(drops, draw), drops[size_t(expected)]) << draw;
    EXPECT_EQ(PickByNormalisedWeight(scaled, draw), scaled[size_t(expected)]) << draw;
  }
  EXPECT_EQ(PickByWeight(Drops({0.0f, 1}), 0)->Probability(), 0) << "a draw of 0 takes the first item";
  // The weights add up to only 0.5, so no sum reaches 0.6 and the plain pick returns null. The
  // normalised pick has no such gap.
  EXPECT_EQ(PickByWeight(Drops({0.25f, 0.25f}), 0.6f), nullptr);
  EXPECT_EQ(PickByWeight(Drops({}), 0.5f), nullptr);
  EXPECT_EQ(ExtensionMethods::GetRandom(Drops({})), nullptr);
}

TEST_F(ExtensionMethodsTest, ANormalisedPickNeverMissesWhileSomeWeightIsPositive) {
  using ExtensionMethods::detail::PickByNormalisedWeight;
  // Tenths add up in floats to a hair below 1.
  const auto tenths = Drops({0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0});
  // A draw of 1 lies above the float total, so no running sum reaches it. The pick then falls back
  // to index 9 and not to index 10, whose weight is 0.
  EXPECT_EQ(PickByNormalisedWeight(tenths, 1), tenths[9]) << "the last item of positive weight";
  // Null remains possible when there is nothing to choose: all weights are 0, or the list is
  // empty.
  EXPECT_EQ(PickByNormalisedWeight(Drops({0, 0}), 0), nullptr);
  EXPECT_EQ(PickByNormalisedWeight(Drops({}), 1), nullptr);
  for (int i = 0; i < 200; ++i) EXPECT_NE(ExtensionMethods::GetRandomRedistribute(tenths), nullptr);
}

TEST_F(ExtensionMethodsTest, AScaleTweenReplacesTheRunningOneAndWaitsForItsDelay) {
  engine::Transform& t = engine::SceneObject::Create("Badge").transform();
  t.setLocalScale(engine::Vector3(0));
  int completed = 0;
  ExtensionMethods::ScaleUp(t, 0.5f, [&] { ++completed; });
  Frames(15);
  const float halfway = t.localScale().x;
  EXPECT_GT(halfway, 0);
  // Starting the second tween stops the first at once, even though its own delay hasn't passed.
  // The 20 frames fall inside that delay; the 60 after them cover the rest of it and the whole
  // scale-down.
  ExtensionMethods::ScaleDown(t, 0.5f, {}, 0.5f);
  Frames(20);
  EXPECT_FLOAT_EQ(t.localScale().x, halfway) << "the scale-up stopped; the scale-down waits";
  Frames(60);
  EXPECT_FLOAT_EQ(t.localScale().x, 0);
  // A tween that was replaced doesn't call its completion callback.
  EXPECT_EQ(completed, 0);

  // A duration of 0 still takes effect through a frame, after which the scale is 1 and the
  // callback has run once.
  ExtensionMethods::ScaleUp(t, 0, [&] { ++completed; });
  Frames(1);
  EXPECT_FLOAT_EQ(t.localScale().x, 1);
  EXPECT_EQ(completed, 1);
}

}  // namespace
