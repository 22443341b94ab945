// The program run in this process on a small content folder: scripts and their answers, exit statuses,
// the frame loop's ends, the clock, preferences in the data folder, and the lock against a second run.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/program.h"
#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/platform/clock_access.h"
#include "engine/platform/files.h"
#include "engine/platform/player_prefs.h"
#include "engine/render/texture.h"
#include "support/temp_folder.h"
#include "support/world.h"

namespace app {
namespace {

using engine::StartupHooks;
using engine::StartupPhase;

/// Watches the run from inside: what each frame saw, and the application's life cycle.
class Probe : public engine::Component {
 public:
  // What the engine reported during one frame, copied because input, pause state and clock move on
  // before the test looks.
  struct Frame {
    bool paused;
    bool pointerHeld;
    engine::Vector2 pointer;
    bool keyHeld;
    std::string text;
    engine::DateTime now;
  };
  // Static, because the run creates the component itself and resets the world before it returns:
  // the test can read the results only from here.
  static inline std::vector<Frame> frames;
  static inline bool pausedBeforeQuit = false;
  static inline int quitCalls = 0;
  static inline std::function<void(int64_t)> onFrame;  // the frame's number, from 1

 protected:
  void OnFrame() override {
    // The frame is recorded before the callback runs, so the number passed on counts this frame,
    // and whatever the callback does shows from the next record on.
    frames.push_back({engine::Application::isPaused(), engine::Input::GetMouseButton(0),
                      engine::Input::mousePosition(), engine::Input::GetKey("Space"),
                      engine::Input::inputString(), engine::SystemTime::Now()});
    if (onFrame) onFrame(static_cast<int64_t>(frames.size()));
  }
  void OnApplicationQuit() override {
    pausedBeforeQuit = engine::Application::isPaused();
    ++quitCalls;
  }
};

struct Outcome {
  int status;
  std::string out;
  std::string err;

  // A closing newline adds no empty line: "ok\n" gives one entry, so the count of entries is the
  // count of answers.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::istringstream stream(out);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
  }
};

class ProgramTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The statics outlive a test, so they start afresh here; a test that runs the program several
    // times clears them itself in between.
    Probe::frames.clear();
    Probe::pausedBeforeQuit = false;
    Probe::quitCalls = 0;
    Probe::onFrame = nullptr;
  }

  void TearDown() override {
    Probe::onFrame = nullptr;
    // These are the names of the hooks the tests add, removed whether or not this test added them,
    // so that none reaches a later test.
    for (const char* hook : {"probe", "prefs", "fails"}) engine::StartupHooks::Remove(hook);
    WorldTest::TearDown();
  }

  /// Runs the program on the fixture's content and the temporary data folder, with `input` as standard
  /// input.
  Outcome Run(std::vector<std::string> arguments, const std::string& input = {}) {
    // The folders come first and the test's own arguments after them. `content` is read at the
    // time of the call, so a test can assign another folder to it before running.
    std::vector<std::string> all = {"duskvane",
                                    "--content",
                                    content.string(),
                                    "--data-dir",
                                    data.string(),
                                    "--settings",
                                    (folder / "settings.yaml").string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<const char*> argv;
    // The pointers refer to strings in `all`, which must not change from here until the run is
    // over.
    for (const std::string& argument : all) argv.push_back(argument.c_str());
    std::istringstream in(input);
    std::ostringstream out, err;
    // The qualification is needed: a plain Run would find this member function.
    int status = app::Run(static_cast<int>(argv.size()), argv.data(), in, out, err);
    return {status, out.str(), err.str()};
  }

  Outcome RunScript(const std::string& text, std::vector<std::string> more = {}) {
    const std::filesystem::path script = folder / "script.txt";
    // The temporary stream closes at the end of the statement, so the whole text is in the file
    // before the program opens it.
    std::ofstream(script) << text;
    // The fixed seed gives every script run the same starting point for random numbers. The file's
    // name matters too, since messages about a script line quote it.
    std::vector<std::string> arguments = {"--headless", "--script", script.string(), "--seed", "7"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return Run(arguments);
  }

  /// Adds the probe to the first scene once it is loaded.
  void AddProbe() {
    StartupHooks::Add(StartupPhase::AfterSceneLoad, "probe",
                      [] { engine::SceneObject::Create("Probe").AddComponent<Probe>(); });
  }

  void Write(const std::filesystem::path& path, const std::string& text) {
    // An output stream creates a missing file but not a missing folder.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }

  // Must stay declared before `data`, whose initialiser uses it: members are initialised in order
  // of declaration.
  engine::testing::TempFolder folder;
  // Only named here, not created; a run that stops early enough leaves it absent.
  std::filesystem::path data = folder / "data";
  std::filesystem::path content = std::filesystem::path(DUSKVANE_SOURCE_DIR) / "tests/app/fixtures/game";
};

TEST_F(ProgramTest, ScriptAnswersEachCommandAndDumpsTheWorld) {
  StartupHooks::Add(StartupPhase::BeforeSceneLoad, "prefs", [] { engine::PlayerPrefs::SetInt("runs", 1); });
  Outcome run = RunScript("wait 2\n# a comment\n\ndump\nquit\nwait 5\n");
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::string> lines = run.Lines();
  // Three answers for the six lines: "ok" for wait, the dump on one line, and "ok" for quit. The
  // comment and the blank line get no answer, and the wait after quit is not run.
  ASSERT_EQ(lines.size(), 3u) << run.out;
  EXPECT_EQ(lines[0], "ok");
  EXPECT_EQ(lines[2], "ok");

  nlohmann::json dump = nlohmann::json::parse(lines[1]);
  // The dump comes after "wait 2", so two frames have run.
  EXPECT_EQ(dump["frame"], 2);
  EXPECT_EQ(dump["scenes"], nlohmann::json::array({"Main", "DontDestroyOnLoad"}))
      << "the start-up object is kept";
  EXPECT_EQ(dump["prefs"], nlohmann::json({{"runs", "1"}}));
  ASSERT_EQ(dump["objects"].size(), 3u) << lines[1];  // the inactive object is left out
  EXPECT_EQ(dump["objects"][2]["path"], "DontDestroyOnLoad:GameManager");
  const nlohmann::json& player = dump["objects"][0];
  EXPECT_EQ(player["path"], "Main:Player");
  EXPECT_EQ(player["tag"], "Player");
  EXPECT_EQ(player["components"], nlohmann::json::array({"Transform"}));
  EXPECT_EQ(player["position"], nlohmann::json::array({1, 2, 3}));
  EXPECT_FALSE(player.contains("rect"));
  const nlohmann::json& hand = dump["objects"][1];
  EXPECT_EQ(hand["path"], "Main:Player/Hand");
  EXPECT_EQ(hand["position"], nlohmann::json::array({1, 3, 3.5}));

  // The preference is in the data folder's database: the next run reads it.
  Outcome again = RunScript("dump\n");
  // This script has no quit: running out of lines ends the run as well, also with 0.
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(nlohmann::json::parse(again.Lines().at(0))["prefs"]["runs"], "1");
  EXPECT_TRUE(std::filesystem::exists(data / "preferences.db"));
}

TEST_F(ProgramTest, MalformedScriptLineStopsTheRunWithTwo) {
  AddProbe();
  Outcome run = RunScript("wait 1\nhop 3\nwait 1\ndump\n");
  // A line that cannot be understood gives 2 and ends the script, whereas a command that is
  // understood but fails gives 1 and lets it go on.
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("script.txt:2: unknown command hop"), std::string::npos) << run.err;
  std::vector<std::string> lines = run.Lines();
  // One answer for "wait 1" and one error for "hop 3". The wait and the dump after it are not run,
  // which is why the probe sees a single frame.
  ASSERT_EQ(lines.size(), 2u) << run.out;
  EXPECT_EQ(lines[0], "ok");
  EXPECT_EQ(lines[1].rfind("error: ", 0), 0u);
  EXPECT_EQ(Probe::frames.size(), 1u);
  EXPECT_EQ(Probe::quitCalls, 1);  // the run still ends through the quit hooks
}

TEST_F(ProgramTest, FailedCommandsAnswerErrorsAndTheScriptGoesOnToStatusOne) {
  // Player exists in the scene but has a Transform and no rect, so tapping it fails just as
  // tapping a path that leads nowhere does.
  Outcome run = RunScript("tap Player\ntap Nowhere/At All\nscreenshot no-such-folder/shot.png\nwait 1\n");
  EXPECT_EQ(run.status, 1);
  const std::vector<std::string> lines = run.Lines();
  ASSERT_EQ(lines.size(), 4u) << run.out;
  EXPECT_EQ(lines[0], "error: no interface object at Player");
  EXPECT_EQ(lines[1], "error: no interface object at Nowhere/At All");
  EXPECT_EQ(lines[2].rfind("error: ", 0), 0u);
  EXPECT_NE(lines[2].find("no-such-folder/shot.png"), std::string::npos) << "the error names the file";
  // The last command still runs and is answered normally after three failures.
  EXPECT_EQ(lines[3], "ok");
}

TEST_F(ProgramTest, InputCommandsReachTheEngineBetweenFrames) {
  AddProbe();
  // Commands take effect without a frame of their own, and each "wait 1" then lets one frame see
  // the result. The four waits make the four recorded frames.
  Outcome run = RunScript(
      "press 10 20.5\nkey Space down\ntext hi there\nwait 1\n"
      "move 30 40\nrelease\nkey Space up\nwait 1\n"
      "pause\nwait 1\nresume\nwait 1\n");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(Probe::frames.size(), 4u);
  const Probe::Frame& first = Probe::frames[0];
  // The press both moved the pointer and held the button; it stays held until the release before
  // the second wait.
  EXPECT_TRUE(first.pointerHeld);
  EXPECT_EQ(first.pointer, engine::Vector2(10, 20.5f));
  EXPECT_TRUE(first.keyHeld);
  EXPECT_EQ(first.text, "hi there");
  const Probe::Frame& second = Probe::frames[1];
  EXPECT_FALSE(second.pointerHeld);
  EXPECT_EQ(second.pointer, engine::Vector2(30, 40));
  EXPECT_FALSE(second.keyHeld);
  // Typed text lasts for one frame: it needs no command to clear it, unlike the key, which stays
  // down until "key Space up".
  EXPECT_EQ(second.text, "");
  // Frames go on while the application is paused, so the wait after "pause" is answered and the
  // probe still records.
  EXPECT_TRUE(Probe::frames[2].paused);
  EXPECT_FALSE(Probe::frames[3].paused);
}

TEST_F(ProgramTest, HeadlessRunEndsAfterItsFramesPausedBeforeQuitting) {
  AddProbe();
  // Without a script it is the frame limit that ends the loop.
  Outcome run = Run({"--headless", "--frames", "3"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Probe::frames.size(), 3u);
  EXPECT_EQ(Probe::quitCalls, 1);
  EXPECT_TRUE(Probe::pausedBeforeQuit);
  // The world is reset for the next run in this process.
  EXPECT_EQ(engine::SceneObject::Find("Player"), nullptr);
  EXPECT_TRUE(engine::Application::persistentDataPath().empty());
}

TEST_F(ProgramTest, QuitAndStopSignalsEndTheLoop) {
  AddProbe();
  Probe::onFrame = [](int64_t frame) {
    // Quitting inside frame 2 lets that frame be the last, so two are recorded.
    if (frame == 2) engine::Application::Quit();
  };
  EXPECT_EQ(Run({"--headless"}).status, 0);
  EXPECT_EQ(Probe::frames.size(), 2u);

  // A stop signal pauses, runs one more frame and quits, in a plain run and in a script.
  for (std::string script : {"", "wait 100\ndump\n"}) {
    SCOPED_TRACE(script);
    // The run above left its frames and its quit call behind, and the counts below are for one
    // run.
    Probe::frames.clear();
    Probe::quitCalls = 0;
    AddProbe();
    Probe::onFrame = [](int64_t frame) {
      // raise returns only after the signal has been handled, still inside frame 2. That frame was
      // recorded beforehand and so shows no pause; frame 3 is the one more frame, already paused.
      if (frame == 2) std::raise(SIGTERM);
    };
    Outcome run = script.empty() ? Run({"--headless"}) : RunScript(script);
    EXPECT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(Probe::frames.size(), 3u);
    EXPECT_FALSE(Probe::frames[1].paused);
    EXPECT_TRUE(Probe::frames[2].paused);
    EXPECT_EQ(Probe::quitCalls, 1);
    if (!script.empty()) {
      // The wait cut short after 3 of its 100 frames is still answered, and the dump after it is
      // not run.
      EXPECT_EQ(run.Lines(), std::vector<std::string>{"ok"});
    }
  }
}

TEST_F(ProgramTest, LoggedErrorMakesAHeadlessRunFail) {
  // No script command fails here and the frame limit is reached as usual: the logged error alone
  // turns the status from 0 to 1.
  StartupHooks::Add(StartupPhase::BeforeSplash, "fails", [] { engine::Log::Error("the splash is missing"); });
  EXPECT_EQ(Run({"--headless", "--frames", "1"}).status, 1);
}

TEST_F(ProgramTest, NowStartsTheClockThatFollowsTheFrames) {
  AddProbe();
  // 61 frames have 60 steps between the first and the last, and 60 steps of 1/60 s make the one
  // second checked below. The first frame sees the starting time itself, with no step added.
  Outcome run = Run({"--headless", "--frames", "61", "--now", "2026-01-31T10:00:00"});
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(Probe::frames.size(), 61u);
  EXPECT_EQ(Probe::frames[0].now.ToString(), "2026-01-31T10:00:00");
  EXPECT_EQ(Probe::frames[60].now.ToString(), "2026-01-31T10:00:01");
  // A time given without a zone is taken as local time.
  EXPECT_EQ(Probe::frames[0].now.Kind(), engine::DateTimeKind::Local);
}

TEST_F(ProgramTest, UnreadablePreferencesAreMovedAsideAndAFreshOneOpens) {
  Write(data / "preferences.db", "this is not a database, and it is long enough to be read as one");
  StartupHooks::Add(StartupPhase::BeforeSceneLoad, "prefs",
                    [] { engine::PlayerPrefs::SetString("name", "x"); });
  Outcome run = Run({"--headless", "--frames", "1"});
  // The warning about the moved file does not make the run fail, unlike a logged error.
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Logged(engine::LogType::Warning, "moved it to"));
  int movedAside = 0;
  // The rest of the name after the prefix is left open, so the entries are matched by their
  // beginning; each match adds 1.
  for (const auto& entry : std::filesystem::directory_iterator(data))
    movedAside += entry.path().filename().string().rfind("preferences.db.unreadable-", 0) == 0;
  EXPECT_EQ(movedAside, 1);
  // Opens the file directly, after the run, to show that the value set by the hook was stored in
  // the new database.
  EXPECT_EQ(engine::SqlitePreferences(data / "preferences.db").GetString("name"), "x");
}

TEST_F(ProgramTest, SecondProcessOnTheDataFolderIsRefused) {
  // Two pipes keep the processes in step: through `locked` the child reports that it holds the
  // folder, through `release` the test tells it to end.
  int locked[2], release[2];
  ASSERT_EQ(pipe(locked), 0);
  ASSERT_EQ(pipe(release), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The other process: holds the folder until the test lets it go.
    engine::DataFolderLock lock(data);
    char byte = 1;
    // The byte goes out only once the lock object exists, and the read then blocks, so the folder
    // stays held for as long as the test needs. _exit ends the child without running the test
    // program's own exit handlers.
    if (write(locked[1], &byte, 1) != 1 || read(release[0], &byte, 1) != 1) _exit(3);
    _exit(0);
  }
  // The parent must drop its copy of the writing end. Otherwise a child that died early would
  // leave the read below waiting for ever instead of reaching the end of the pipe.
  close(locked[1]);
  close(release[0]);
  char byte = 0;
  ASSERT_EQ(read(locked[0], &byte, 1), 1);  // no byte when the other process failed
  Outcome run = Run({"--headless", "--frames", "1"});
  byte = 1;
  // The child is let go before the checks on the run, so that a failed one does not leave it
  // blocked.
  ASSERT_EQ(write(release[1], &byte, 1), 1);
  int status = 0;
  // Waits until the child has really ended; the final run would otherwise race with it for the
  // folder.
  waitpid(child, &status, 0);
  close(locked[0]);
  close(release[1]);

  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("already running on"), std::string::npos) << run.err;
  // The child ends with 0 only if both its write and its read worked, and with 3 otherwise.
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // Once the other run has ended, the folder is free.
  EXPECT_EQ(Run({"--headless", "--frames", "1"}).status, 0);
}

TEST_F(ProgramTest, BadSettingsContentOrStartEndWithTwo) {
  const std::filesystem::path broken = folder / "broken";
  Write(broken / "project.yaml", "scenes: [Main]\n");
  // The unknown key stands on the fourth line of this text, which is the line number the expected
  // messages give.
  Write(broken / "scenes/main.yaml", "scene: Main\nobjects:\n  - name: A\n    colour: red\n");
  const std::filesystem::path unparsable = folder / "unparsable";
  // The list is left unclosed, so this fails in the parser, while the empty list further down
  // parses and fails for having no scene.
  Write(unparsable / "project.yaml", "scenes: [Main\n");
  const std::filesystem::path empty = folder / "empty";
  Write(empty / "project.yaml", "scenes: []\n");

  // The loop assigns `content` for each case, so the fixture's path is kept here for the cases
  // that use it and for the check at the end.
  const std::filesystem::path fixture = content;

  struct Case {
    std::string name;
    std::string settings;
    std::filesystem::path content;
    std::vector<std::string> arguments;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"unknown setting", "colour: red\n", fixture, {"--headless"}, "settings.yaml:1"},
      {"bad scene", "", broken, {"--headless"}, "main.yaml:4: unknown object key 'colour'"},
      {"unparsable content", "", unparsable, {"--headless"}, "project.yaml:"},
      {"no scenes", "", empty, {"--headless"}, "the project lists no scenes"},
      {"check finds errors", "", broken, {"--check-content"}, "main.yaml:4"},
      {"bad option", "", fixture, {"--frames", "many"}, "frame count"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Opening the file empties it first, so the bad setting of the first case does not reach the
    // others.
    std::ofstream(folder / "settings.yaml") << test.settings;
    content = test.content;
    Outcome run = Run(test.arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(test.message), std::string::npos) << run.err;
  }
  // An empty settings file is accepted, so together with the fixture's content nothing is left to
  // complain about.
  std::ofstream(folder / "settings.yaml") << "";
  content = fixture;
  Outcome check = Run({"--check-content"});
  EXPECT_EQ(check.status, 0) << check.err;
  EXPECT_EQ(check.err, "");
}

/// The dump's entry of the object at that path ("Main:Canvas/Panel").
nlohmann::json DumpedObject(const std::string& dump, const std::string& path) {
  const nlohmann::json parsed = nlohmann::json::parse(dump);
  for (const nlohmann::json& object : parsed["objects"]) {
    if (object["path"] == path) return object;
  }
  // The ASSERT macros work only in functions returning void, so the failure is recorded this way
  // and a null value is returned.
  ADD_FAILURE() << "no " << path << " in the dump";
  return {};
}

TEST_F(ProgramTest, TapReachesTheMethodThatContentWiredAndTheInterfaceFitsTallScreens) {
  content = std::filesystem::path(DUSKVANE_SOURCE_DIR) / "tests/app/fixtures/interface";
  // Both sizes share the width of 540, so only the vertical placing may differ between the two
  // rounds.
  for (const auto& [size, height] : {std::pair{"540x960", 960}, {"540x1260", 1260}}) {
    SCOPED_TRACE(size);
    const std::filesystem::path shot = folder / (std::string("shot ") + size + ".png");
    // The second dump follows the tap without a wait, so the button's call must have run by the
    // time the tap is answered. The picture's path contains a space and is taken whole, up to the
    // end of the line.
    Outcome run = RunScript("wait 1\ndump\ntap Canvas/Panel/Button\ndump\nscreenshot " + shot.string() + "\n",
                            {"--size", size});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = run.Lines();
    // Five commands give five answers, with the dumps at 1, before the tap, and 3, after it.
    ASSERT_EQ(lines.size(), 5u) << run.out;
    EXPECT_EQ(DumpedObject(lines[1], "Main:Canvas/Panel/Title")["text"], "Ready");
    EXPECT_EQ(DumpedObject(lines[3], "Main:Canvas/Panel/Title")["text"], "Pressed")
        << "the button's call ran";
    const nlohmann::json panel = DumpedObject(lines[3], "Main:Canvas/Panel");
    EXPECT_EQ(panel["visible"], true);
    const std::vector<float> rect = panel["rect"];
    ASSERT_EQ(rect.size(), 4u);
    // The rect is x, y, width, height: the right edge lies at 540 - 24 = 516 in both rounds, and
    // the middle at 480 or 630.
    EXPECT_FLOAT_EQ(rect[0] + rect[2], 540 - 24) << "anchored to the right edge";
    EXPECT_FLOAT_EQ(rect[1] + rect[3] / 2, height / 2.0f) << "and centred up and down";
    EXPECT_EQ(DumpedObject(lines[3], "Main:Canvas/Panel/Button")["interactable"], true);

    const auto picture = engine::Texture2D::Load(shot.string());
    ASSERT_EQ(picture->height(), height);
    // Column 500 lies just inside the panel's right edge at 516, and column 100 lies left of the
    // panel. The middle row crosses the panel at either height.
    const engine::Color32 inside = picture->GetPixel32(500, height / 2),
                          outside = picture->GetPixel32(100, height / 2);
    EXPECT_LT(inside.r, 40) << "the panel's dark fill is drawn";
    EXPECT_GT(outside.r, 50) << "left of the panel the camera's background shows";
  }
}

TEST_F(ProgramTest, WithoutDisplayOrHeadlessTheProgramSaysSo) {
  // The values are copied before the variables are removed, since the pointers from getenv need
  // not stay valid.
  std::optional<std::string> display, wayland;
  if (const char* value = std::getenv("DISPLAY")) display = value;
  if (const char* value = std::getenv("WAYLAND_DISPLAY")) wayland = value;
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  Outcome run = Run({"--frames", "1"});
  // Put back before the checks; a variable that was not set stays unset.
  if (display) setenv("DISPLAY", display->c_str(), 1);
  if (wayland) setenv("WAYLAND_DISPLAY", wayland->c_str(), 1);
  // The refusal has the same status as a bad option or bad content.
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("No display: start with --headless, or under a display"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(data));  // nothing was touched
}

}  // namespace
}  // namespace app
