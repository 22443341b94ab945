// A translated label: its parameters are filled in, and it follows a change of language.
#include "engine/canvas/localized_text.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/canvas/text.h"
#include "engine/core/scene_object.h"
#include "engine/platform/localization.h"
#include "support/world.h"

namespace {

using namespace engine;

// Builds a table for one language that knows the single term "Sale"; every other term is missing
// from it.
std::shared_ptr<TranslationTable> Table(const char* language, const char* text) {
  auto table = std::make_shared<TranslationTable>();
  table->setLanguage(language);
  table->SetTerm("Sale", text);
  return table;
}

using LocalizedTextTest = testing_support::WorldTest;

TEST_F(LocalizedTextTest, ParametersAreFilledInAndTheLabelFollowsTheLanguage) {
  Localization::AddTable(Table("en", "{PERCENT}% off, {PERCENT}% less"));
  Localization::AddTable(Table("de", "{PERCENT} % Rabatt"));
  Localization::SetCurrentLanguage("en");
  SceneObject& object = SceneObject::Create("Badge");
  auto& label = object.AddComponent<Text>();
  auto& localized = object.AddComponent<LocalizedText>();
  EXPECT_EQ(label.text(), "") << "an empty term reads as itself";
  localized.setTerm("Sale");
  // One value fills both places where the parameter stands in the English text.
  localized.SetParameterValue("PERCENT", "20");
  EXPECT_EQ(label.text(), "20% off, 20% less");
  // No frame is run before the check, so the label must change within this call, and the parameter
  // value set earlier must be kept for the new text.
  Localization::SetCurrentLanguage("de");
  EXPECT_EQ(label.text(), "20 % Rabatt");
  // A term without an entry is shown as it is written.
  localized.setTerm("Missing");
  EXPECT_EQ(label.text(), "Missing");
}

}  // namespace
