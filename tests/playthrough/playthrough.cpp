/*
 * Builds a temporary content folder and starts the program on it through ProgramRun. UseFixture or
 * UseGameScenes comes first: both copy from the source tree and end by writing a new project.yaml,
 * which the runs then read. Runs in one test share the data folder, so a later one meets what an
 * earlier one left.
 */
#include "playthrough/playthrough.h"

#include <fstream>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

namespace testing_support {
namespace {

const std::filesystem::path kSource = DUSKVANE_SOURCE_DIR;

}  // namespace

void PlaythroughTest::TearDown() {
  // The hooks are registered through static calls and would outlive this test, so they go by the
  // names kept here.
  for (const std::string& hook : m_Hooks) engine::StartupHooks::Remove(hook);
  WorldTest::TearDown();
}

namespace {

/// The project file with `firstScene` first in its list of scenes.
std::string WithFirstScene(const std::string& project, const std::string& firstScene,
                           const std::string& rest) {
  // Multiline lets ^ and $ match at the ends of each line, so other lines pass through unchanged.
  // The rest brings its own leading comma: "A" with ", B, C" gives "scenes: [A, B, C]".
  const std::regex scenes("^scenes: .*$", std::regex::multiline);
  EXPECT_TRUE(std::regex_search(project, scenes)) << "the game's project lists its scenes on one line";
  return std::regex_replace(project, scenes, "scenes: [" + firstScene + rest + "]");
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

void PlaythroughTest::UseGameScenes(const std::string& firstScene) {
  namespace fs = std::filesystem;
  const fs::path game = kSource / "content";
  // Throws when a file is already there, since no overwrite option is given.
  fs::copy(game, content, fs::copy_options::recursive);
  // The first scene starts the run; the others stay loadable.
  std::string others;
  const std::string project = ReadFile(game / "project.yaml");
  std::smatch listed;
  // From "[A, B, C]" with B first, the pieces "A", " B" and " C" lose their leading space, B is
  // dropped, and ", A, C" is left to follow it.
  if (std::regex_search(project, listed, std::regex("^scenes: \\[(.*)\\]$", std::regex::multiline))) {
    std::stringstream names(listed[1].str());
    for (std::string name; std::getline(names, name, ',');) {
      name.erase(0, name.find_first_not_of(' '));
      if (name != firstScene) others += ", " + name;
    }
  }
  std::ofstream(content / "project.yaml") << WithFirstScene(project, firstScene, others);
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
  // Must come after the game's files, so that the fixture's version of a file wins.
  fs::copy(kSource / "tests/playthrough/fixtures" / fixture, content,
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);

  std::string kept;
  for (const std::string& scene : gameScenes) {
    fs::create_directories(content / "scenes");
    fs::copy_file(game / "scenes" / (scene + ".yaml"), content / "scenes" / (scene + ".yaml"),
                  fs::copy_options::overwrite_existing);
    std::smatch named;
    const std::string text = ReadFile(game / "scenes" / (scene + ".yaml"));
    // The project lists a scene by the name inside its file, not by the file's name; without that
    // line the file is copied but not listed.
    if (std::regex_search(text, named, std::regex("^scene: (.+)$", std::regex::multiline)))
      kept += ", " + named[1].str();
  }

  // The game's tags and layers stay; only the list of scenes is the fixture's.
  std::ofstream(content / "project.yaml")
      << WithFirstScene(ReadFile(game / "project.yaml"), firstScene, kept);
}

PlaythroughTest::Outcome PlaythroughTest::RunScript(const std::string& script, const std::string& now) {
  return ProgramRun{.content = content, .data = data, .now = now}.Script(script);
}

PlaythroughTest::Outcome PlaythroughTest::RunPlayer(std::function<std::string()> next, const std::string& now,
                                                    const std::string& size) {
  return ProgramRun{.content = content, .data = data, .size = size, .now = now}.Player(std::move(next));
}

void PlaythroughTest::OnStartup(engine::StartupPhase phase, std::function<void()> hook) {
  // The count keeps names distinct within a test: "playthrough 0", then "playthrough 1".
  m_Hooks.push_back("playthrough " + std::to_string(m_Hooks.size()));
  engine::StartupHooks::Add(phase, m_Hooks.back(), std::move(hook));
}

}  // namespace testing_support
