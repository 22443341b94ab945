/*
 * Checks that settings text becomes a Settings object with the right values, and that bad text is
 * refused with its position. Two ways in are used: LoadSettings reads a path, and Settings::Parse
 * takes text plus the file name to show in errors. Absent input falls back to defaults, while
 * malformed input throws ContentError.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/platform/settings.h"

namespace engine {
namespace {

TEST(Settings, MissingFileGivesTheDefaults) {
  // Nothing creates this folder, so both the file and its parent are absent when it is loaded.
  auto path = std::filesystem::path(testing::TempDir()) / "duskvane_no_such_folder" / "settings.yaml";
  Settings settings = LoadSettings(path);
  EXPECT_EQ(settings.savePassword(), kDefaultSavePassword);
  EXPECT_EQ(settings.countryLookupUrl(), "");
  EXPECT_EQ(settings.language(), "");
  EXPECT_EQ(settings.FindRemoteSetting("anything"), nullptr);
  EXPECT_EQ(Settings::Parse("", "settings.yaml").savePassword(), kDefaultSavePassword);
}

TEST(Settings, ReadsEveryKnownKey) {
  auto folder = std::filesystem::path(testing::TempDir()) / "duskvane_settings";
  std::filesystem::create_directories(folder);
  // The temporary stream closes at the end of the statement, so the text is on disk before
  // LoadSettings opens it.
  std::ofstream(folder / "settings.yaml") << "savePassword: 12345\n"
                                             "countryLookupUrl: \"http://127.0.0.1:8080/country\"\n"
                                             "language: de\n"
                                             "remoteSettings:\n"
                                             "  guardSpeed: 2.5\n"
                                             "  bannerText: \"Hello\"\n";
  Settings settings = LoadSettings(folder / "settings.yaml");
  EXPECT_EQ(settings.savePassword(), "12345");
  EXPECT_EQ(settings.countryLookupUrl(), "http://127.0.0.1:8080/country");
  EXPECT_EQ(settings.language(), "de");
  ASSERT_NE(settings.FindRemoteSetting("guardSpeed"), nullptr);
  EXPECT_EQ(settings.FindRemoteSetting("guardSpeed")->AsDouble(), 2.5);
  EXPECT_EQ(settings.FindRemoteSetting("bannerText")->AsString(), "Hello");
  // A remote setting keeps its kind: text asked for as an integer throws instead of turning into
  // 0.
  EXPECT_THROW(settings.FindRemoteSetting("bannerText")->AsInt(), ContentError);
  std::filesystem::remove_all(folder);
}

TEST(Settings, RefusesUnknownKeysAndWrongKindsAtTheirLine) {
  struct Case {
    const char* text;
    int line;
    const char* reason;
  };
  const Case cases[] = {
      {"language: en\nsavePasword: x\n", 2, "unknown setting savePasword"},
      {"savePassword: [a, b]\n", 1, "savePassword must be a string"},
      {"language:\n", 1, "language must be a string"},
      {"remoteSettings: 5\n", 1, "remoteSettings must be a mapping"},
      {"remoteSettings:\n  a: 1\n  b: {c: 2}\n", 3, "remote setting b"},
      {"- language\n", 1, "must be a mapping"},
      {"language: en\nlanguage: fr\n", 2, "duplicate key"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      Settings::Parse(c.text, "settings.yaml");
      ADD_FAILURE() << "accepted";
    } catch (const ContentError& error) {
      EXPECT_EQ(error.location().line, c.line) << error.what();
      EXPECT_NE(error.reason().find(c.reason), std::string::npos) << error.what();
      // rfind from position 0 can match only at the start, so this demands the file name as a
      // prefix.
      EXPECT_EQ(std::string(error.what()).rfind("settings.yaml:", 0), 0u);
    }
  }
}

}  // namespace
}  // namespace engine
