#include <sstream>

#include <gtest/gtest.h>

#include "app/options.h"

namespace app {
namespace {

struct Parsed {
  OptionsResult result;
  std::string out, err;
};

Parsed Parse(std::vector<std::string> arguments) {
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

  std::string folder = testing::TempDir();
  Parsed parsed = Parse({"--content", folder, "--data-dir", folder + "/data", "--settings",
                         folder + "/s.yaml", "--size", "720x1280", "--headless", "--seed", "010", "--now",
                         "2026-01-31T10:00:00", "--frames", "5", "--script", "-", "--check-content"});
  ASSERT_FALSE(parsed.result.exitStatus) << parsed.err;
  const Options& options = parsed.result.options;
  EXPECT_EQ(options.contentDir, folder);
  EXPECT_EQ(options.dataDir, folder + "/data");
  EXPECT_EQ(options.settingsFile, folder + "/s.yaml");
  EXPECT_EQ(options.width, 720);
  EXPECT_EQ(options.height, 1280);
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.seed, 10u);
  EXPECT_EQ(options.now, "2026-01-31T10:00:00");
  EXPECT_EQ(options.frames, 5);
  EXPECT_EQ(options.script, "-");
  EXPECT_TRUE(options.checkContent);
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
