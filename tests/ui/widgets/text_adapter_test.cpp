// Text adapters and value texts: the blueprint and its "{value}" marks, labels of either kind, value
// texts that follow their variables, and numbers written in a fixed culture.
#include "ui/widgets/text_adapter.h"

#include <gtest/gtest.h>

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/content/yaml.h"
#include "engine/core/scene_object.h"
#include "support/name_resolver.h"
#include "support/world.h"
#include "ui/widgets/culture_text_format_config.h"
#include "ui/widgets/value_text_ui.h"

namespace {

using Kestrune::GUI::TextAdapter;
using TextType = TextAdapter::TextType;

class TextAdapterTest : public testing_support::WorldTest {
 protected:
  template <typename Label>
  Label& MakeLabel(const std::string& name, const std::string& text) {
    engine::SceneObject& object = engine::SceneObject::CreateWith<engine::RectTransform>(name);
    auto& label = object.AddComponent<Label>();
    label.setText(text);
    label.setName(name);
    m_Resolver.Add(label);
    return label;
  }

  template <typename T>
  std::shared_ptr<T> MakeAsset(const std::string& name, const std::string& fields) {
    return testing_support::ReadAsset<T>(m_Resolver, name, fields);
  }

  /// A value text made as content makes it: fields first, then its creation and enable hooks.
  template <typename V>
  V& MakeValueText(const std::string& fields) {
    engine::InstantiationScope scope;
    auto& text = engine::SceneObject::CreateWith<engine::RectTransform>("Value").AddComponent<V>();
    engine::ReadFields(text, engine::ParseYaml(fields, "value.yaml"), &m_Resolver);
    return text;
  }

  testing_support::NameResolver m_Resolver;
};

TEST_F(TextAdapterTest, EveryWriteStartsAgainFromTheAuthoredText) {
  auto& label = MakeLabel<engine::Text>("Coins", "Coins: {value}");
  auto coins = MakeAsset<IntVariable>("CoinsVariable", "m_InitialValue: 5");
  auto& value = MakeValueText<IntValueTextUI>(
      "m_TextAdapter: {m_TextType: BuildIn, m_TextBuiltIn: Coins}\nm_ValueVariable: CoinsVariable");
  EXPECT_EQ(label.text(), "Coins: 5");
  coins->setValue(7);
  EXPECT_EQ(label.text(), "Coins: 7");

  value.setEnabled(false);
  coins->setValue(9);
  EXPECT_EQ(label.text(), "Coins: 7") << "not subscribed while disabled";
  value.setEnabled(true);
  EXPECT_EQ(label.text(), "Coins: 9");
}

TEST_F(TextAdapterTest, ThePlaceholderRuleCoversEveryMarkNoneAndAnEmptyValue) {
  struct Case {
    const char* blueprint;
    const char* value;
    const char* written;
  };
  for (Case c : {Case{"{value} of {value}", "3", "3 of 3"}, Case{"Ready", "3", "Ready"},
                 Case{"Name: {value}!", "", "Name: !"}, Case{"{value}", "{value}", "{value}"}}) {
    auto& label = MakeLabel<engine::RichText>("Label", c.blueprint);
    TextAdapter adapter(TextType::RichText, &label);
    adapter.SetText(*adapter.FillBlueprint(c.value));
    EXPECT_EQ(label.text(), c.written) << c.blueprint;
    adapter.SetText(*adapter.FillBlueprint(c.value));
    EXPECT_EQ(label.text(), c.written) << "again from the blueprint: " << c.blueprint;
  }
}

TEST_F(TextAdapterTest, AnUnboundAdapterCapturesTheAuthoredTextBeforeItsFirstWrite) {
  auto& label = MakeLabel<engine::Text>("Label", "Authored");
  TextAdapter adapter;
  engine::ReadFields(adapter, engine::ParseYaml("{m_TextType: BuildIn, m_TextBuiltIn: Label}", "a.yaml"),
                     &m_Resolver);
  EXPECT_FALSE(adapter.isInitialized());
  adapter.SetText("New");
  EXPECT_TRUE(adapter.isInitialized());
  EXPECT_EQ(label.text(), "New");
  EXPECT_EQ(adapter.blueprintText(), "Authored");
  EXPECT_EQ(adapter.gameObject(), &label.sceneObject());
  EXPECT_EQ(adapter.GetAdapteeText<engine::Text>(), &label);
  EXPECT_EQ(adapter.GetAdapteeText<engine::RichText>(), nullptr);
  EXPECT_EQ(adapter.GetAdapteeText<engine::Image>(), nullptr);
  EXPECT_TRUE(Logged(engine::LogType::Error, "Type mismatch exception Image"));

  auto& blank = MakeLabel<engine::Text>("Blank", "");
  TextAdapter live(TextType::BuildIn, &blank);
  blank.setText("Live");
  EXPECT_EQ(live.blueprintText(), "Live") << "an empty blueprint reads the live text";
}

TEST_F(TextAdapterTest, AnAdapterOfKindNoneDoesNothingAndAValueTextOnItLogs) {
  auto& label = MakeLabel<engine::Text>("Label", "Kept");
  TextAdapter none(TextType::None, &label);
  EXPECT_EQ(none.GetText(), std::nullopt);
  EXPECT_EQ(none.blueprintText(), std::nullopt);
  none.SetText("x");
  EXPECT_EQ(label.text(), "Kept");
  EXPECT_EQ(none.gameObject(), nullptr);
  EXPECT_EQ(none.GetAdapteeText(), nullptr);

  MakeAsset<StringVariable>("Name", "m_InitialValue: Ada");
  MakeValueText<StringValueTextUI>("m_TextAdapter: {m_TextType: None}\nm_ValueVariable: Name");
  EXPECT_FALSE(Errors().empty()) << "the update is abandoned with an error";
  EXPECT_EQ(label.text(), "Kept");
}

TEST_F(TextAdapterTest, NumberFormatsUseTheAssetsSeparators) {
  struct Case {
    const char* pattern;
    double number;
    const char* written;
  };
  auto config = MakeAsset<NumberFormatConfig>("Format", "m_Format: N2");
  EXPECT_EQ(config->Format(1234.5), "1.234,50");
  for (Case c : {Case{"N2", 1234.5, "1.234,50"}, Case{"", 0.5, "0,5"}, Case{"N", 1234567, "1.234.567"}}) {
    auto asset = MakeAsset<NumberFormatConfig>("F", std::string("m_Format: \"") + c.pattern + "\"");
    EXPECT_EQ(asset->Format(c.number), c.written) << c.pattern;
  }
  auto grouped = MakeAsset<NumberFormatConfig>("Grouped", "m_Format: \"#,0\"");
  EXPECT_EQ(grouped->Format(int32_t(1234567)), "1.234.567");

  MakeLabel<engine::Text>("Price", "x{value}");
  auto price = MakeAsset<FloatVariable>("PriceVariable", "m_InitialValue: 2500.25");
  MakeValueText<FloatValueTextUI>(
      "m_TextAdapter: {m_TextType: BuildIn, m_TextBuiltIn: Price}\nm_ValueVariable: PriceVariable\n"
      "m_TextFormatConfig: Format");
  EXPECT_EQ(engine::SceneObject::Find("Price")->GetComponent<engine::Text>()->text(), "x2.500,25");
}

}  // namespace
