#include "app/program.h"

#include <iostream>
#include <memory>
#include <optional>

#include <fmt/format.h>

#include "app/frame_loop.h"
#include "app/options.h"
#include "app/platform.h"
#include "app/register_all.h"
#include "app/script.h"
#include "app/script_driver.h"
#include "app/stop_signals.h"
#include "engine/content/content.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/platform/clock_access.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/localization.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/preferences.h"
#include "engine/platform/remote_settings.h"
#include "engine/platform/settings.h"
#include "engine/platform/system_services.h"
#include "engine/platform/window.h"
#include "framework/data/saved_data.h"
#include "pvp/profile/national_flag_manager_so.h"

#ifndef DUSKVANE_VERSION
#define DUSKVANE_VERSION "0.0.0"
#endif

namespace app {
namespace {

constexpr const char* kPreferencesFile = "preferences.db";

/// Thrown where the program cannot go on; the message is told and the exit status is 2.
struct CannotStart {
  std::string message;
};

/// Puts the process-wide state back as it was before the run, in the reverse order of setting it up.
class RunState {
 public:
  ~RunState() {
    // The scenes go first, while the content's assets and the preferences are still there for the
    // objects' last hooks (the saves manager saves as it is destroyed).
    engine::Scenes::Reset();
    engine::World::Reset();
    engine::Content::Close();
    engine::RemoteSettings::Reset();
    engine::PlayerPrefs::Use(nullptr);  // closes the database before the lock goes
    engine::SystemTime::Use(nullptr);
    engine::Application::SetPersistentDataPath({});
    engine::ResetDevice();
  }

  // Read at start so that a bad file stops the run before anything is touched; the services that use
  // it (saves, the country lookup, remote settings) take it from here.
  engine::Settings settings;
  std::unique_ptr<engine::DataFolderLock> lock;
};

engine::Settings LoadSettings(const Options& options) {
  if (options.settingsFile.empty()) return engine::Settings();
  try {
    return engine::Settings::Load(options.settingsFile);
  } catch (const std::exception& error) {
    throw CannotStart{error.what()};
  }
}

std::unique_ptr<engine::DataFolderLock> LockDataFolder(const Options& options) {
  if (options.dataDir.empty()) throw CannotStart{"No data folder: give --data-dir, or set HOME"};
  try {
    return std::make_unique<engine::DataFolderLock>(options.dataDir);
  } catch (const engine::FileError& error) {
    throw CannotStart{fmt::format("Cannot start: {}", error.what())};
  }
}

/// The preference database of the data folder. An unreadable one is moved aside and a fresh one opens;
/// one that a full disk or a failing system keeps from opening stays where it is, and the run stops.
std::unique_ptr<engine::PreferenceStore> OpenPreferences(const std::filesystem::path& file) {
  try {
    try {
      return std::make_unique<engine::SqlitePreferences>(file);
    } catch (const engine::PreferencesError& error) {
      if (!error.damaged()) throw;
      std::filesystem::path moved = engine::SqlitePreferences::MoveAsideDatabase(file);
      engine::Log::Warningf("{}; moved it to {} and started with no preferences", error.what(),
                            moved.string());
      return std::make_unique<engine::SqlitePreferences>(file);
    }
  } catch (const std::exception& error) {
    throw CannotStart{fmt::format("Cannot open the preferences: {}", error.what())};
  }
}

/// A headless or scripted run takes its time from the frames, starting at --now or at the system's time,
/// so that waiting frames passes game time on the calendar too. A run with a display takes --now the same
/// way, and otherwise the system's clock.
std::shared_ptr<engine::ManualClock> MakeClock(const Options& options) {
  const bool framesKeepTime = options.headless || options.script;
  if (!options.now && !framesKeepTime) return nullptr;
  engine::DateTime start = options.now ? engine::DateTime::SpecifyKind(engine::DateTime::Parse(*options.now),
                                                                       engine::DateTimeKind::Local)
                                       : engine::SystemClock().UtcNow();
  return std::make_shared<engine::ManualClock>(start);
}

uint64_t MakeSeed(const Options& options) {
  if (options.seed) return *options.seed;
  auto seed = static_cast<uint64_t>(engine::SystemClock().UtcNow().Ticks());
  engine::Log::Infof("Random seed {} (give --seed {} to repeat this run)", seed, seed);
  return seed;
}

void OpenContent(const Options& options) {
  try {
    engine::Content::Open(options.contentDir);
  } catch (const std::exception& error) {
    throw CannotStart{error.what()};
  }
}

void LoadFirstScene() {
  const auto& scenes = engine::Content::sceneNames();
  if (scenes.empty()) {
    throw CannotStart{
        fmt::format("{}: the project lists no scenes", (engine::Content::root() / "project.yaml").string())};
  }
  try {
    if (!engine::Scenes::LoadSceneNow(scenes.front()))
      throw CannotStart{fmt::format("The first scene, {}, cannot be loaded", scenes.front())};
  } catch (const engine::ContentError& error) {
    throw CannotStart{error.what()};
  }
}

std::optional<ScriptReader> OpenScript(const Options& options, std::istream& in) {
  if (!options.script) return std::nullopt;
  if (*options.script == "-") return ScriptReader(in, "<stdin>");
  try {
    return ScriptReader::Open(*options.script);
  } catch (const engine::ContentError& error) {
    throw CannotStart{error.what()};
  }
}

int RunGame(const Options& options, RunState& state, std::istream& in, std::ostream& out, std::ostream& err) {
  state.settings = LoadSettings(options);
  engine::RemoteSettings::Set(state.settings, options.settingsFile);
  if (!options.headless && !options.checkContent && !HasDisplay())
    throw CannotStart{"No display: start with --headless, or under a display"};

  engine::SetApplicationVersion(DUSKVANE_VERSION);
  if (options.checkContent) {
    // A check reads content only: it needs no data folder and touches no saved state.
    RegisterAll();
    OpenContent(options);
    std::vector<std::string> errors = engine::Content::Check();
    for (const std::string& error : errors) err << error << '\n';
    err.flush();
    return errors.empty() ? kExitSuccess : kExitCannotStart;
  }

  state.lock = LockDataFolder(options);
  const std::filesystem::path dataFolder = std::filesystem::absolute(options.dataDir);
  engine::SetPersistentDataFolder(dataFolder);
  engine::Application::SetPersistentDataPath(dataFolder.string());
  engine::PlayerPrefs::Use(OpenPreferences(dataFolder / kPreferencesFile));

  std::shared_ptr<engine::ManualClock> clock = MakeClock(options);
  if (clock) engine::SystemTime::Use(clock);
  engine::Random::InitState(MakeSeed(options));

  RegisterAll();
  SavedDataSO<>::SetEncryptionPassword(state.settings.savePassword());
  NationalFlagManagerSO::SetLookupUrl(state.settings.countryLookupUrl());
  // The machine's sound card, rumble device and browser serve only a run with a window.
  engine::SystemServices::Enable(!options.headless);
  engine::Localization::UseLanguageSetting(state.settings.language());
  OpenContent(options);
  std::optional<ScriptReader> script = OpenScript(options, in);

  StopSignals signals;
  engine::StartupHooks::Run(engine::StartupPhase::BeforeSplash);
  engine::StartupHooks::Run(engine::StartupPhase::BeforeSceneLoad);
  LoadFirstScene();
  engine::StartupHooks::Run(engine::StartupPhase::AfterSceneLoad);

  const bool fixedFrames = options.headless || options.script;
  std::unique_ptr<Platform> platform;
  try {
    platform = options.headless ? std::make_unique<HeadlessPlatform>(options.width, options.height)
                                : MakeDisplayPlatform(fixedFrames, options.width, options.height);
  } catch (const engine::WindowError& error) {
    throw CannotStart{error.what()};
  }
  FrameLoop loop(*platform, options.frames, clock);
  ScriptOutcome outcome = ScriptOutcome::Completed;
  if (script) {
    outcome = ScriptDriver(*script, loop, out, err).Run();
    if (StopSignals::received()) loop.Step();  // the paused last frame
  } else {
    loop.Run();
  }
  // The game saves when it pauses: pause before the quit hooks, whatever ended the run.
  engine::Application::SetPaused(true);
  engine::Application::RunQuitHooks();
  // The scenes go while the content and the preferences are still open, so that what their objects do
  // as they are destroyed (a last save) still reaches the data folder, and an error then still counts.
  engine::Scenes::Reset();

  if (outcome == ScriptOutcome::Malformed) return kExitCannotStart;
  if (outcome == ScriptOutcome::Failed) return kExitRunFailed;
  if (fixedFrames && engine::Log::ErrorCount() > 0) return kExitRunFailed;
  return kExitSuccess;
}

}  // namespace

int Run(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err) {
  OptionsResult parsed = ParseOptions(argc, argv, out, err);
  if (parsed.exitStatus) return *parsed.exitStatus;
  engine::Log::ResetErrorCount();
  RunState state;
  try {
    return RunGame(parsed.options, state, in, out, err);
  } catch (const CannotStart& failure) {
    err << "duskvane: " << failure.message << std::endl;
    return kExitCannotStart;
  } catch (const std::exception& error) {
    err << "duskvane: stopped by an unexpected error: " << error.what() << std::endl;
    return kExitRunFailed;
  }
}

int Run(int argc, char** argv) { return Run(argc, argv, std::cin, std::cout, std::cerr); }

}  // namespace app
