/*
 * Checks the command line parser and the default folders: accepted values, early ends with status
 * 0 and refusals with status 2. Parse runs the parser on string streams and returns its result
 * with both texts, while ScopedEnv and a temporary tree take the place of the user's folders.
 */
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include <gtest/gtest.h>

#include "app/options.h"
#include "support/temp_folder.h"

namespace app {
namespace {

struct Parsed {
  OptionsResult result;
  std::string out, err;
};

Parsed Parse(std::vector<std::string> arguments) {
  // The program's name belongs at index 0. It goes in before the pointers are taken, because
  // inserting later could move the strings they point into.
  arguments.insert(arguments.begin(), "duskvane");
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  std::ostringstream out, err;
  Parsed parsed{ParseOptions(static_cast<int>(argv.size()), argv.data(), out, err), {}, {}};
  parsed.out = out.str();
  parsed.err = err.str();
  return parsed;
}

TEST(Options, DefaultsAndEveryOption) {
  Options defaults = Parse({}).result.options;
  EXPECT_EQ(defaults.width, 540);
  EXPECT_EQ(defaults.height, 960);
  EXPECT_FALSE(defaults.headless);
  EXPECT_FALSE(defaults.seed);
  EXPECT_FALSE(defaults.script);

  // The content folder has to exist, as the refused /no/such/folder below shows, so a real one is
  // used.
  std::string folder = testing::TempDir();
  Parsed parsed = Parse({"--content", folder, "--data-dir", folder + "/data", "--settings",
                         folder + "/s.yaml", "--size", "720x1280", "--headless", "--seed", "010", "--now",
                         "2026-01-31T10:00:00", "--frames", "5", "--script", "-", "--check-content"});
  // An empty exit status means the program goes on; --help and --version set it to 0 instead.
  ASSERT_FALSE(parsed.result.exitStatus) << parsed.err;
  const Options& options = parsed.result.options;
  EXPECT_EQ(options.contentDir, folder);
  EXPECT_EQ(options.dataDir, folder + "/data");
  EXPECT_EQ(options.settingsFile, folder + "/s.yaml");
  EXPECT_EQ(options.width, 720);
  EXPECT_EQ(options.height, 1280);
  EXPECT_TRUE(options.headless);
  // The leading zero does not make the seed octal: "010" is 10, not 8.
  EXPECT_EQ(options.seed, 10u);
  EXPECT_EQ(options.now, "2026-01-31T10:00:00");
  EXPECT_EQ(options.frames, 5);
  EXPECT_EQ(options.script, "-");
  EXPECT_TRUE(options.checkContent);
}

/// Sets an environment variable for the scope, and puts it back after.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : m_Name(name) {
    // The old value is copied, because setenv and unsetenv may invalidate what getenv returned.
    if (const char* old = std::getenv(name)) m_Old = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  // A variable that was not set before is removed again, not left empty.
  ~ScopedEnv() { m_Old ? setenv(m_Name, m_Old->c_str(), 1) : unsetenv(m_Name); }

 private:
  // Held as a pointer, so the name must outlive the scope; the tests pass literals.
  const char* m_Name;
  std::optional<std::string> m_Old;
};

TEST(Options, TheContentComesWithTheProgramAndTheDataFromTheUsersFolders) {
  engine::testing::TempFolder tree;
  auto makeContent = [](const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "project.yaml") << "scenes: []\n";
  };
  makeContent(tree / "copy/content");
  makeContent(tree / "content");
  std::filesystem::create_directories(tree / "build/release");
  EXPECT_EQ(DefaultContentDir(tree / "copy/duskvane"), tree / "copy/content") << "beside the program";
  EXPECT_EQ(DefaultContentDir(tree / "build/release/duskvane"), tree / "content") << "the tree's own";
  // rfind with position 0 gives 0 just when the path starts with the tree's path, so this asks for
  // a folder outside the tree.
  EXPECT_NE(DefaultContentDir(tree / "build/duskvane").string().rfind(tree.path().string(), 0), 0u)
      << "a folder without content is not taken";

  // Whatever the working folder, the default is the real content, and the data and settings are the user's.
  const std::filesystem::path before = std::filesystem::current_path();
  // The working folder belongs to the whole process, so it is put back before the checks, which
  // could end the test early.
  std::filesystem::current_path(tree.path());
  // The relative config folder is passed over, so the settings fall back to .config under HOME,
  // while the absolute data folder is used.
  ScopedEnv data("XDG_DATA_HOME", (tree / "share").c_str()), config("XDG_CONFIG_HOME", "relative/is/ignored"),
      home("HOME", (tree / "home").c_str());
  const Options options = Parse({}).result.options;
  std::filesystem::current_path(before);
  EXPECT_TRUE(options.contentDir.is_absolute()) << options.contentDir;
  EXPECT_TRUE(std::filesystem::exists(options.contentDir / "project.yaml")) << options.contentDir;
  EXPECT_NE(options.contentDir.string().rfind(tree.path().string(), 0), 0u) << options.contentDir;
  EXPECT_EQ(options.dataDir, tree / "share/duskvane");
  EXPECT_EQ(options.settingsFile, tree / "home/.config/duskvane/settings.yaml");
}

TEST(Options, HelpAndVersionEndWithZero) {
  Parsed help = Parse({"--help"});
  EXPECT_EQ(help.result.exitStatus, 0);
  EXPECT_NE(help.out.find("--check-content"), std::string::npos);
  Parsed version = Parse({"--version"});
  EXPECT_EQ(version.result.exitStatus, 0);
  EXPECT_NE(version.out.find("duskvane"), std::string::npos);
}

TEST(Options, BadOptionsEndWithTwo) {
  // The dates fail for a separator that is not T, a month 13, and a 29 February in 2026, which is
  // no leap year. The last case gives --seed no value.
  const std::vector<std::vector<std::string>> cases = {
      {"--size", "540"},
      {"--size", "0x960"},
      {"--size", "540x960x2"},
      {"--size", "99999x960"},
      {"--size", "-540x960"},
      {"--seed", "abc"},
      {"--seed", "-1"},
      {"--seed", "0x10"},
      {"--seed", "1.5"},
      {"--frames", "-3"},
      {"--now", "2026-01-31 10:00:00"},
      {"--now", "2026-13-01T10:00:00"},
      {"--now", "2026-02-29T10:00:00"},
      {"--script", "/no/such/script.txt"},
      {"--content", "/no/such/folder"},
      {"--unknown"},
      {"stray"},
      {"--seed"},
  };
  for (const auto& arguments : cases) {
    SCOPED_TRACE(arguments[0] + (arguments.size() > 1 ? " " + arguments[1] : ""));
    Parsed parsed = Parse(arguments);
    EXPECT_EQ(parsed.result.exitStatus, 2);
    EXPECT_FALSE(parsed.err.empty());
  }
}

}  // namespace
}  // namespace app
