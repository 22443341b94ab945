#include "playthrough/playthrough.h"

#include <fstream>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "app/program.h"

namespace testing_support {
namespace {

const std::filesystem::path kSource = DUSKVANE_SOURCE_DIR;

/// The name a scene file gives its scene (its "scene:" line).
std::string SceneNameIn(const std::filesystem::path& file) {
  std::ifstream in(file);
  const std::regex named("^scene: (.+)$");
  std::smatch match;
  for (std::string line; std::getline(in, line);)
    if (std::regex_match(line, match, named)) return match[1];
  return file.stem().string();
}

}  // namespace

std::vector<std::string> PlaythroughTest::Outcome::Lines() const {
  std::vector<std::string> lines;
  std::istringstream stream(out);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

void PlaythroughTest::TearDown() {
  for (const std::string& hook : m_Hooks) engine::StartupHooks::Remove(hook);
  WorldTest::TearDown();
}

void PlaythroughTest::UseFixture(const std::string& fixture, const std::string& firstScene,
                                 const std::vector<std::string>& gameScenes) {
  namespace fs = std::filesystem;
  const fs::path game = kSource / "content";
  fs::create_directories(content);
  for (const fs::directory_entry& entry : fs::directory_iterator(game)) {
    if (entry.path().filename() == "scenes" || entry.path().filename() == "project.yaml") continue;
    fs::copy(entry.path(), content / entry.path().filename(), fs::copy_options::recursive);
  }
  fs::copy(kSource / "tests/playthrough/fixtures" / fixture, content,
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  for (const std::string& scene : gameScenes) {
    fs::create_directories(content / "scenes");
    fs::copy_file(game / "scenes" / (scene + ".yaml"), content / "scenes" / (scene + ".yaml"),
                  fs::copy_options::overwrite_existing);
  }

  // The game's tags and layers stay; only the list of scenes is the fixture's.
  std::ifstream in(game / "project.yaml");
  std::stringstream project;
  project << in.rdbuf();
  const std::string text = project.str();
  const std::regex scenes("^scenes: .*$", std::regex::multiline);
  ASSERT_TRUE(std::regex_search(text, scenes)) << "the game's project lists its scenes on one line";
  std::string listed = firstScene;
  for (const std::string& scene : gameScenes)
    listed += ", " + SceneNameIn(game / "scenes" / (scene + ".yaml"));
  std::ofstream(content / "project.yaml") << std::regex_replace(text, scenes, "scenes: [" + listed + "]");
}

PlaythroughTest::Outcome PlaythroughTest::RunScript(const std::string& script, const std::string& now) {
  const std::filesystem::path file = folder / "script.txt";
  std::ofstream(file) << script;
  const std::vector<std::string> arguments = {"duskvane",    "--content",  content.string(), "--data-dir",
                                              data.string(), "--headless", "--script",       file.string(),
                                              "--seed",      "7",          "--now",          now};
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  std::istringstream in;
  std::ostringstream out, err;
  const int status = app::Run(static_cast<int>(argv.size()), argv.data(), in, out, err);
  return {status, out.str(), err.str()};
}

void PlaythroughTest::OnStartup(engine::StartupPhase phase, std::function<void()> hook) {
  m_Hooks.push_back("playthrough " + std::to_string(m_Hooks.size()));
  engine::StartupHooks::Add(phase, m_Hooks.back(), std::move(hook));
}

}  // namespace testing_support
