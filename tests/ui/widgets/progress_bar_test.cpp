// Progress bars: drawn at once or animated, durations scaled by the position, animations that go on from
// what is shown, inverted values, texts by their format flags, and bars driven together.
#include "ui/widgets/progress_bar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/content/yaml.h"
#include "engine/core/scene_object.h"
#include "engine/platform/locale.h"
#include "framework/data/range_value.h"
#include "support/name_resolver.h"
#include "support/world.h"

namespace {

using namespace Kestrune::GUI;
using Config = ProgressBar::ProgressBarConfig;

class ProgressBarTest : public testing_support::WorldTest {
 protected:
  static std::shared_ptr<RangeProgress<int32_t>> IntProgress(int32_t min, int32_t max, int32_t value) {
    return std::make_shared<RangeProgress<int32_t>>(std::make_shared<RangeIntValue>(min, max), value);
  }
  static std::shared_ptr<RangeProgress<float>> FloatProgress(float min, float max, float value) {
    return std::make_shared<RangeProgress<float>>(std::make_shared<RangeFloatValue>(min, max), value);
  }

  /// A bar on its own object, with a filled image when it draws one; its fields set before it is made.
  template <typename Bar>
  Bar& MakeBar(const Config& config, const std::string& fields = "{}") {
    engine::InstantiationScope scope;
    engine::SceneObject& object = engine::SceneObject::CreateWith<engine::RectTransform>("Bar");
    image = &object.AddComponent<engine::Image>();
    image->setType(engine::ImageType::Filled);
    image->setName("Fill" + std::to_string(++m_Count));
    m_Resolver.Add(*image);
    label = &engine::SceneObject::CreateWith<engine::RectTransform>("Label").AddComponent<engine::Text>();
    label->setName("Label" + std::to_string(m_Count));
    m_Resolver.Add(*label);
    auto& bar = object.AddComponent<Bar>();
    std::string own = fields;
    if constexpr (std::is_base_of_v<ImageProgressBar, Bar>) own = "{m_ProgressImage: " + image->name() + "}";
    if constexpr (std::is_same_v<Bar, TextProgressBar>)
      own = fields.substr(0, fields.size() - 1) + (fields == "{}" ? "" : ", ") +
            "m_TextAdapter: {m_TextType: BuildIn, m_TextBuiltIn: " + label->name() + "}}";
    engine::ReadFields(bar, engine::ParseYaml(own, "bar.yaml"), &m_Resolver);
    bar.setConfig(config);
    return bar;
  }

  /// The fill amount after each of `frames` frames.
  std::vector<float> Fills(engine::Image& of, int frames) {
    std::vector<float> seen;
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      seen.push_back(of.fillAmount());
    }
    return seen;
  }

  engine::Image* image = nullptr;
  engine::Text* label = nullptr;
  testing_support::NameResolver m_Resolver;
  int m_Count = 0;
};

TEST_F(ProgressBarTest, WithoutADurationEveryChangeDrawsAtOnce) {
  auto& bar = MakeBar<ImageProgressBar>(Config(true, false, false, false, 0));
  auto progress = IntProgress(0, 10, 0);
  bar.Init(progress);
  EXPECT_EQ(image->fillAmount(), 0) << "a progress at its minimum draws an empty fill";
  progress->setValue(4);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.4f);
}

TEST_F(ProgressBarTest, AnIntegerBarAnimatesThroughWholeValuesAndEndsOnTheTarget) {
  auto& bar = MakeBar<ImageProgressBar>(Config(true, false, false, false, 1));
  auto progress = IntProgress(0, 10, 2);
  bar.Init(progress);
  progress->setValue(7);
  std::vector<float> fills = Fills(*image, 70);
  for (float fill : fills) EXPECT_NEAR(fill * 10, std::round(fill * 10), 1e-4f) << fill;
  EXPECT_LT(fills[20], 0.6f);
  EXPECT_FLOAT_EQ(fills.back(), 0.7f);
}

TEST_F(ProgressBarTest, AModifiedDurationFollowsThePositionAfterTheChange) {
  struct Case {
    bool inverse;
    int target;
    int framesToEnd;  // at most
  };
  for (Case c : {Case{false, 0, 0}, Case{false, 10, 62}, Case{true, 10, 0}, Case{true, 0, 62}}) {
    auto& bar = MakeBar<ImageProgressBar>(Config(true, true, c.inverse, false, 1));
    auto progress = IntProgress(0, 10, 5);
    bar.Init(progress);
    progress->setValue(c.target);
    const float target = c.target / 10.0f;
    if (c.framesToEnd == 0) {
      EXPECT_FLOAT_EQ(image->fillAmount(), target) << "at once: inverse " << c.inverse;
    } else {
      Frames(30);
      EXPECT_NE(image->fillAmount(), target) << "still animating half-way: inverse " << c.inverse;
      Frames(c.framesToEnd - 30);
      EXPECT_FLOAT_EQ(image->fillAmount(), target);
    }
  }
}

TEST_F(ProgressBarTest, AChangeWithoutDurationStopsARunningAnimation) {
  // A change to the maximum animates for the full second; one to the minimum has duration 0.
  auto& bar = MakeBar<ImageProgressBar>(Config(true, true, false, false, 1));
  auto progress = IntProgress(0, 10, 0);
  bar.Init(progress);
  progress->setValue(10);
  Frames(20);
  progress->setValue(0);
  EXPECT_EQ(image->fillAmount(), 0);
  Frames(60);
  EXPECT_EQ(image->fillAmount(), 0) << "the stale animation must not take the bar back up";
}

TEST_F(ProgressBarTest, ASecondChangeGoesOnFromWhatTheFillShows) {
  auto& bar = MakeBar<ImageProgressBar>(Config(true, false, false, false, 1));
  auto progress = FloatProgress(0, 100, 0);
  bar.Init(progress);
  progress->setValue(100);
  Frames(30);
  const float halfWay = image->fillAmount();
  progress->setValue(0);
  Frames(1);
  EXPECT_NEAR(image->fillAmount(), halfWay, 0.03f) << "no jump back to the event's old value";
  Frames(61);
  EXPECT_EQ(image->fillAmount(), 0);
}

TEST_F(ProgressBarTest, AnInvertedBarShowsWhatIsLeft) {
  auto& bar = MakeBar<ImageProgressBar>(Config(true, false, false, true, 0.5f));
  auto progress = FloatProgress(0, 100, 30);
  bar.Init(progress);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.7f);
  progress->setValue(40);
  std::vector<float> fills = Fills(*image, 40);
  EXPECT_GT(fills[5], 0.6f);
  EXPECT_LT(fills[5], 0.7f);
  EXPECT_FLOAT_EQ(fills.back(), 0.6f);
}

TEST_F(ProgressBarTest, ATextBarWritesThePartsItsFormatChooses) {
  auto& counter =
      MakeBar<TextProgressBar>(Config(true, false, false, false, 0), "{m_Format: \"Value, MaxValue\"}");
  counter.Init(IntProgress(0, 10, 3));
  EXPECT_EQ(label->text(), "3/10");

  auto& none = MakeBar<TextProgressBar>(Config(true, false, false, false, 0), "{m_Format: None}");
  none.Init(IntProgress(0, 10, 3));
  EXPECT_EQ(label->text(), "");

  const engine::Culture before = engine::CurrentCulture();
  engine::SetCurrentCulture(engine::Culture::FromName("en-US"));
  auto& health = MakeBar<TextProgressBar>(
      Config(true, false, false, false, 0),
      "{m_Format: \"Prefix, Value, MaxValue, Postfix\", m_Prefix: \"HP \", m_Postfix: \" left\"}");
  health.Init(FloatProgress(0, 100, 30));
  EXPECT_EQ(label->text(), "HP 30.00/100.00 left");
  EXPECT_TRUE(health.DrawFieldPrefix());

  engine::SetCurrentCulture(engine::Culture::FromName("de-DE"));
  auto& comma = MakeBar<TextProgressBar>(Config(true, false, false, false, 0));
  comma.Init(FloatProgress(0, 1, 0.5f));
  EXPECT_EQ(label->text(), "0,50");
  engine::SetCurrentCulture(before);
}

TEST_F(ProgressBarTest, ATextBarCountsFromTheEventsOldValue) {
  auto& counter = MakeBar<TextProgressBar>(Config(true, false, false, false, 1));
  auto progress = IntProgress(0, 100, 0);
  counter.Init(progress);
  progress->setValue(100);
  Frames(30);
  progress->setValue(50);  // counts from 100, the event's old value
  EXPECT_EQ(label->text(), "100");
  Frames(62);
  EXPECT_EQ(label->text(), "50");
}

TEST_F(ProgressBarTest, ACompoundBarBindsAndDrawsEveryBarItLists) {
  auto& inverted = MakeBar<ImageProgressBar>(Config(true, false, false, true, 0));
  engine::Image* invertedImage = image;
  auto& plain = MakeBar<ImageProgressBar>(Config(true, false, false, false, 0));
  auto& compound = engine::SceneObject::Create("Compound").AddComponent<CompoundProgressBar>();
  inverted.setName("Inverted");
  plain.setName("Plain");
  m_Resolver.Add(inverted);
  m_Resolver.Add(plain);
  engine::ReadFields(compound, engine::ParseYaml("{m_ProgressBars: [Inverted, Plain]}", "c.yaml"),
                     &m_Resolver);

  auto progress = IntProgress(0, 10, 3);
  compound.Init(progress);
  EXPECT_FLOAT_EQ(invertedImage->fillAmount(), 0.3f) << "the compound draws the plain value on every bar";
  progress->setValue(6);
  EXPECT_FLOAT_EQ(invertedImage->fillAmount(), 0.4f) << "each bar follows the progress with its settings";
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.6f);

  auto& empty = engine::SceneObject::Create("Empty").AddComponent<CompoundProgressBar>();
  empty.Init(progress);
  empty.SetValue(0, 5, 1);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(ProgressBarTest, ABarThatIsNotShownByDefaultHidesItself) {
  auto& bar = MakeBar<ImageProgressBar>(Config(false, false, false, false, 0));
  EXPECT_FALSE(bar.sceneObject().activeSelf());
}

}  // namespace
