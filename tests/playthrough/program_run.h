#pragma once
// One run of the real program in this process: headless, on a content folder and a data folder, with
// its input from a script text or from a player that writes the script as the program reads it.

#include <filesystem>
#include <functional>
#include <istream>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "support/world.h"

namespace testing_support {

struct ProgramRun {
  struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
    /// The answers, one a line.
    std::vector<std::string> Lines() const;
    /// The answers that are dumps, in order.
    std::vector<std::string> Dumps() const;
  };

  std::filesystem::path content;
  std::filesystem::path data;
  std::filesystem::path settings;  // none when empty
  std::string seed = "7";          // the program's own when empty
  std::string size;                // the program's default when empty
  std::string now;                 // the local time at the first frame; the machine's when empty

  /// The program's arguments for a script read from standard input.
  std::vector<std::string> Arguments() const;
  Outcome Run(std::istream& in) const;
  Outcome Script(const std::string& text) const;
  Outcome Player(std::function<std::string()> next) const;
  /// What the run's desktop analytics wrote to the data folder, whole.
  std::string Analytics() const;

  /// The game's own content folder in the source tree.
  static std::filesystem::path GameContent();
};

/// A world and a temporary data folder, for runs of the real program on the game's own content.
class GameRunTest : public WorldTest {
 protected:
  /// A run with this seed, at the last day of January 2026, in a window of `size` (the default when empty).
  ProgramRun Program(const std::string& seed, const std::string& size = "") const {
    return {.content = ProgramRun::GameContent(),
            .data = folder / "data",
            .seed = seed,
            .size = size,
            .now = "2026-01-31T10:00:00"};
  }

  engine::testing::TempFolder folder;
};

/// Script lines of a drag from low on the screen: up for `frames`, then the finger lifts.
std::string Drag(int frames);
/// Script lines that win the tutorial of a first start by the development key, up to its end panel: play
/// starts, the guards fall, the walk to the exit stops on the rug while the tutorial shows the knife, and
/// goes on with a new drag.
std::string TutorialWonByKey();
/// Script lines that clear a level of the level screen by the development key and walk to its exit, up
/// to its end panel.
std::string LevelWonByKey();

}  // namespace testing_support
