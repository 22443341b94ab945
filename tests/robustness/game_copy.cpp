/*
 * Builds a copy of the game's content for a test run: the content tree is copied, an optional
 * overlay is laid over it, and project.yaml is rewritten so that a chosen scene comes first.
 * CopyContent takes the scene list from ListedScenes, which adds the scenes that FixtureScenes
 * finds in the overlay. The list is handled as text, so it has to stand on one line of the
 * project; otherwise an exception is thrown.
 */
#include "robustness/game_copy.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace robustness {
namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& file) {
  // A file that cannot be opened reads as empty text, which for the project ends in the exception
  // about its scene list.
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

fs::path GameContent() { return fs::path(DUSKVANE_SOURCE_DIR) / "content"; }
fs::path Fixture(const std::string& name) {
  return fs::path(DUSKVANE_SOURCE_DIR) / "tests/robustness/fixtures" / name;
}

// Read with plain text rules rather than the content loader, since the test list is made before main():
// the project gives its scenes on one line, and a scene file names its scene on a line of its own.
std::vector<std::string> FixtureScenes(const fs::path& overlay) {
  std::vector<std::string> scenes;
  if (overlay.empty() || !fs::is_directory(overlay / "scenes")) return scenes;
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(overlay / "scenes"))
    files.push_back(entry.path());
  // Directory iteration has no fixed order; sorting keeps the list the same from run to run.
  std::sort(files.begin(), files.end());
  const std::regex name("^scene: *([^ #\\r\\n]+)", std::regex::multiline);
  for (const fs::path& file : files) {
    std::smatch match;
    // Held in a named string because the match points into it.
    const std::string text = ReadText(file);
    if (std::regex_search(text, match, name)) scenes.push_back(match[1]);
  }
  return scenes;
}

std::vector<std::string> ListedScenes(const fs::path& content, const fs::path& overlay) {
  std::vector<std::string> scenes;
  const std::string project = ReadText(content / "project.yaml");
  const std::regex line("^scenes: *\\[([^\\]]*)\\]", std::regex::multiline);
  std::smatch match;
  if (!std::regex_search(project, match, line))
    throw std::runtime_error("the project lists its scenes on one line");
  std::stringstream list(match[1]);
  for (std::string scene; std::getline(list, scene, ',');) {
    // An entry of blanks alone is erased whole here, the next line leaves it empty, and it is then
    // skipped.
    scene.erase(0, scene.find_first_not_of(" \"'"));
    scene.erase(scene.find_last_not_of(" \"'") + 1);
    if (!scene.empty()) scenes.push_back(scene);
  }
  for (std::string& scene : FixtureScenes(overlay)) scenes.push_back(std::move(scene));
  return scenes;
}

void CopyContent(const fs::path& content, const fs::path& target, const std::string& firstScene,
                 const fs::path& overlay) {
  std::vector<std::string> scenes = ListedScenes(content, overlay);
  fs::create_directories(target);
  fs::copy(content, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  // Copied second, so a file of the overlay replaces the game's file of the same path.
  if (!overlay.empty())
    fs::copy(overlay, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing);

  const auto first = std::find(scenes.begin(), scenes.end(), firstScene);
  if (first == scenes.end()) throw std::invalid_argument(firstScene + " is not a listed scene");
  // Moves the chosen scene to the front and keeps the others in order: A, B, C with C chosen
  // becomes C, A, B.
  std::rotate(scenes.begin(), first, first + 1);
  std::string list;
  for (const std::string& scene : scenes) list += (list.empty() ? "" : ", ") + scene;

  // The tags and layers stay as the game has them; only the list of scenes changes.
  const std::string project = ReadText(content / "project.yaml");
  const std::regex line("^scenes: .*$", std::regex::multiline);
  if (!std::regex_search(project, line)) throw std::runtime_error("the project lists its scenes on one line");
  std::ofstream(target / "project.yaml") << std::regex_replace(project, line, "scenes: [" + list + "]");
}

}  // namespace robustness
