#pragma once
// A player that plays the real game as a person would: every few frames it looks at what the screen
// shows (where the guards stand and look, the cover, the exit, the buttons of a panel) and answers with
// pointer input only: a drag of the floating joystick, or a tap on a button. It never presses the
// development keys.
//
// It runs inside the program: the program reads its script from a stream whose next lines the player
// writes when the program asks for them, so the player sees the world as it is after the last frame.

#include <functional>
#include <optional>
#include <streambuf>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace testing_support {

class LevelPlayer {
 public:
  struct Options {
    int frameBudget = 60 * 60 * 10;  // frames in all before it quits
    int stopAfterWins = 3;           // it quits once it has won this many levels
    /// Levels whose number is listed here are lost on purpose, once: the player walks straight at the
    /// guards.
    std::vector<int> loseOnce;
    /// Taps on panel buttons are tried in this order of names; a panel whose buttons it does not know
    /// gets its first visible button tapped.
    std::vector<std::string> buttonOrder = {"Next",   "Continue", "Claim", "Collect", "Get", "Retry",
                                            "Replay", "Play",     "Skip",  "Close",   "Ok"};
  };

  struct Record {
    std::vector<std::string> won;  // level names, in the order they ended
    std::vector<std::string> lost;
    int frames = 0;
  };

  explicit LevelPlayer(Options options);

  /// The next script lines: looks at the world, then moves the finger or taps.
  std::string Next();
  const Record& record() const { return m_Record; }

 private:
  std::string Tap(const std::string& path);
  std::string Steer(engine::Vector2 direction, int frames);
  std::string Lift(int frames);
  std::string Wait(int frames);
  std::optional<std::string> TapPanelButton();
  std::string Respond();
  std::string PlayLevel();
  std::string Decide();
  void NoteLevelEnd();

  Options m_Options;
  Record m_Record;
  bool m_Pressed = false;
  std::string m_EndedLevel;  // the level whose end was noted last
  std::string m_LevelName;
  int m_LevelAttempts = 0;
  bool m_Losing = false;
  int m_HideFrames = 0;
  std::string m_Trace;
  int m_LastShot = -1;
  engine::Vector3 m_LastTargetAt{0, 0, 0};
  const void* m_LastTarget = nullptr;  // compared only
};

/// A script that the player writes as the program reads it.
class PlayerScript : public std::streambuf {
 public:
  explicit PlayerScript(std::function<std::string()> next) : m_Next(std::move(next)) {}

 protected:
  int_type underflow() override;

 private:
  std::function<std::string()> m_Next;
  std::string m_Buffer;
};

}  // namespace testing_support
