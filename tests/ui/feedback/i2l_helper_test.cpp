// Terms become texts of the current language under their dashed keys; a missing one is logged.
#include "ui/feedback/i2l_helper.h"

#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/content/data_asset.h"
#include "engine/platform/localization.h"
#include "support/world.h"

namespace {

// Looks up terms in two ways. This fixture builds a small English and a small German table in code
// and makes English current, and its tests check key building, switching language and a missing
// term. The second fixture opens the project's real content and goes through the terms in a fixed
// list for each language found there.
class I2LHelperTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    auto english = engine::Assets::Make<engine::TranslationTable>();
    english->setLanguage("en");
    english->SetTerm("MessageManager-Okay", "Okay");
    english->SetTerm("ProTip-Tip1", "Stay in the shadows");
    english->SetTerm("Plain", "As it is");
    auto german = engine::Assets::Make<engine::TranslationTable>();
    german->setLanguage("de");
    german->SetTerm("MessageManager-Okay", "In Ordnung");
    engine::Localization::AddTable(english);
    engine::Localization::AddTable(german);
    engine::Localization::SetCurrentLanguage("en");
  }
};

TEST_F(I2LHelperTest, TermsAreLookedUpWithEveryUnderscoreAsADash) {
  EXPECT_EQ(I2LHelper::TranslateTerm(I2LTerm::MessageManager_Okay), "Okay");
  EXPECT_EQ(I2LHelper::TranslateTerm("ProTip_Tip1"), "Stay in the shadows");
  EXPECT_EQ(I2LHelper::TranslateTerm("Plain"), "As it is");
  // Both underscores are replaced, not just the first. "Plain" above has none and is looked up
  // unchanged.
  EXPECT_EQ(I2LHelper::TermKey("RVButtonBehavior_Title_NoConnection"), "RVButtonBehavior-Title-NoConnection");
  // The language is read at each lookup: the term that gave "Okay" before now gives the German
  // text.
  engine::Localization::SetCurrentLanguage("de");
  EXPECT_EQ(I2LHelper::TranslateTerm(I2LTerm::MessageManager_Okay), "In Ordnung");
}

TEST_F(I2LHelperTest, AMissingTermIsLoggedAndGivesTheEmptyText) {
  EXPECT_EQ(I2LHelper::TranslateTerm(I2LTerm::ProTip_Tip3), "");
  // The warning carries the dashed key, as it stands in the tables, and a missing term does not
  // count as an error.
  EXPECT_TRUE(Logged(engine::LogType::Warning, "ProTip-Tip3"));
  EXPECT_TRUE(Errors().empty());
}

// Kept apart from the fixture above so that its hand-made tables do not mix with those of the
// content.
class I2LContentTest : public testing_support::WorldTest {};

TEST_F(I2LContentTest, EveryTermThatCodeUsesHasATextInEveryLanguageOfTheContent) {
  engine::Localization::Reset();
  engine::Content::Open(std::string(DUSKVANE_SOURCE_DIR) + "/content");
  // This list is kept by hand: a term that code starts to use is checked only once it is added
  // here.
  const I2LTerm used[] = {I2LTerm::Settings_ON,
                          I2LTerm::Settings_OFF,
                          I2LTerm::MessageManager_Okay,
                          I2LTerm::MessageManager_NoThanks,
                          I2LTerm::RVButtonBehavior_Title_NoConnection,
                          I2LTerm::RVButtonBehavior_Desc_NoConnection,
                          I2LTerm::RVButtonBehavior_Title_Oops,
                          I2LTerm::RVButtonBehavior_Desc_Oops,
                          I2LTerm::RVButtonBehavior_Title_Free};
  // Without this the loop below would pass even if the content had brought no language at all.
  EXPECT_GE(engine::Localization::languages().size(), 2u);
  for (const std::string& language : engine::Localization::languages()) {
    engine::Localization::SetCurrentLanguage(language);
    for (I2LTerm term : used) {
      // A missing term translates to the empty text, so this finds absent terms as well as blank
      // ones; the message names the language and the term.
      EXPECT_FALSE(I2LHelper::TranslateTerm(term).empty())
          << language << " " << engine::EnumValue(term).Name();
    }
  }
  engine::Content::Close();
  engine::Localization::Reset();
}

}  // namespace
