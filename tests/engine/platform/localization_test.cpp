// Translations: the current language comes from the setting, falls back to its base language and then
// English, a missing term answers nothing, and switching language tells its listeners.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/content.h"
#include "engine/platform/localization.h"
#include "support/world.h"

namespace {

using namespace engine;

// Builds a table with a single term, so a lookup of any other term has to come back empty.
std::shared_ptr<TranslationTable> Table(const char* language, const char* play) {
  auto table = std::make_shared<TranslationTable>();
  table->setLanguage(language);
  table->SetTerm("Play", play);
  return table;
}

class LocalizationTest : public testing_support::WorldTest {
 protected:
  // The world is set up first, then the tables are added. Their order matters to the test that
  // lists the languages.
  void SetUp() override {
    WorldTest::SetUp();
    Localization::AddTable(Table("en", "Play"));
    Localization::AddTable(Table("de", "Spielen"));
    Localization::AddTable(Table("pt-BR", "Jogar"));
  }
};

TEST_F(LocalizationTest, TheSettingChoosesTheTableWithFallbacksToItsBaseAndToEnglish) {
  // A region without its own table uses the base language (de-AT gives de), and a base language
  // may use a regional table (pt gives pt-BR). Encodings are ignored, and a language with no table
  // at all gets English.
  const std::pair<const char*, const char*> cases[] = {
      {"de", "de"},    {"de-AT", "de"}, {"de_DE.UTF-8", "de"}, {"pt-BR", "pt-BR"},
      {"pt", "pt-BR"}, {"fr", "en"},    {"zz-Nowhere", "en"},
  };
  for (const auto& [setting, language] : cases) {
    Localization::UseLanguageSetting(setting);
    EXPECT_EQ(Localization::currentLanguage(), language) << setting;
  }
  Localization::UseLanguageSetting("de");
  EXPECT_EQ(Localization::Translate("Play"), "Spielen");
  // A missing term gives an empty result and not the term itself, so the caller decides what to
  // show.
  EXPECT_EQ(Localization::Translate("Quit"), std::nullopt);
  EXPECT_EQ(Localization::languages(), (std::vector<std::string>{"en", "de", "pt-BR"}));
}

TEST_F(LocalizationTest, SwitchingLanguageRaisesTheEventOnlyWhenTheTableChanges) {
  Localization::UseLanguageSetting("en");
  int changes = 0;
  // The listener is added after the starting language has been chosen, so that first choice is not
  // counted.
  Localization::onLanguageChanged().Subscribe(this, [&changes] { ++changes; });
  Localization::SetCurrentLanguage("de");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Localization::Translate("Play"), "Spielen");
  // de-CH resolves to the German table already in use, so the request differs but the table does
  // not, and no event is raised.
  Localization::SetCurrentLanguage("de-CH");
  EXPECT_EQ(changes, 1) << "the same table answers";
  // French has no table and falls back to English. That replaces the German table, so the event is
  // raised a second time.
  Localization::SetCurrentLanguage("fr");
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(Localization::Translate("Play"), "Play");
}

TEST_F(LocalizationTest, TheGamesEnglishTableComesFromContent) {
  // Drops the fixture's own tables, so the answers below must come from the opened content.
  Localization::Reset();
  Content::Open(std::string(DUSKVANE_SOURCE_DIR) + "/content");
  Localization::UseLanguageSetting("en");
  EXPECT_EQ(Localization::Translate("Settings-ON"), "ON");
  EXPECT_EQ(Localization::Translate("RVButtonBehavior-Title-NoConnection"), "No connection");
  // Closing the content takes its tables away at once, so a term found before gives nothing
  // afterwards.
  Content::Close();
  EXPECT_EQ(Localization::Translate("Settings-ON"), std::nullopt) << "closed content has no tables";
}

}  // namespace
