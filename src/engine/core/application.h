#pragma once
// The application's life cycle, start-up hooks and what the platform tells about itself.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class StartupPhase {
  BeforeSplash,     // before anything is shown: the log file
  BeforeSceneLoad,  // before the first scene loads: the start-up object
  AfterSceneLoad,
};

class StartupHooks {
 public:
  /// Hooks are registrations that outlive a reset of the world; a second hook of the same name
  /// replaces the first.
  static void Add(StartupPhase phase, std::string name, std::function<void()> hook);
  static void Remove(std::string_view name);
  /// Runs each hook of the phase once, in the order added, each in the engine's guard.
  static void Run(StartupPhase phase);
  static void Reset();
};

/// The platforms that content may name addresses or keys for; this build runs on the desktop.
enum class RuntimePlatform { Desktop, Android, IPhone };

class Application {
 public:
  static constexpr RuntimePlatform platform() { return RuntimePlatform::Desktop; }
  static const std::string& productName();
  static const std::string& version();
  static const std::string& persistentDataPath();
  static void SetPersistentDataPath(std::string path);
  static bool isPaused();
  static bool isFocused();
  static bool isQuitting();

  /// Tells every active component, through OnApplicationPause and OnApplicationFocus.
  static void SetPaused(bool paused);
  static void SetFocused(bool focused);
  /// Ends the run after this frame; OnApplicationQuit runs first.
  static void Quit();
  static bool quitRequested();
  static void RunQuitHooks();

  /// Frames a second that a paced window aims for; -1 (the default) is the platform's own rate, 60.
  static int targetFrameRate();
  static void setTargetFrameRate(int framesPerSecond);
  /// Vertical blanks a frame waits for when it is shown: 0 shows at once, 1 (the default) at each blank.
  static int vSyncCount();
  static void setVSyncCount(int count);

  static void Reset();
};

}  // namespace engine
