#pragma once
// Copies of the game's content for runs of the real program: the project's scene list read at run time,
// and a copy that starts with a chosen scene, optionally with a fixture folder laid over it whose scenes
// join the list.

#include <filesystem>
#include <string>
#include <vector>

namespace robustness {

/// The game's content folder in the source tree.
std::filesystem::path GameContent();
/// The fixture folders of these tests.
std::filesystem::path Fixture(const std::string& name);

/// The scenes of a fixture folder: the `scene:` names of its scenes/*.yaml, by file name.
std::vector<std::string> FixtureScenes(const std::filesystem::path& overlay);

/// The scenes that a content folder's project lists, in order; with `overlay`, that folder's scenes
/// follow.
std::vector<std::string> ListedScenes(const std::filesystem::path& content,
                                      const std::filesystem::path& overlay = {});

/// Copies `content` to `target`, lays `overlay` (when given) over it, and writes a project whose scene
/// list is ListedScenes with `firstScene` moved to the front, so that the run starts there.
void CopyContent(const std::filesystem::path& content, const std::filesystem::path& target,
                 const std::string& firstScene, const std::filesystem::path& overlay = {});

}  // namespace robustness
