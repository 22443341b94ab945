/*
 * Runs a script against the frame loop and writes one answer for each command. Run pulls a command
 * from the reader, std::visit picks the Executor overload for its action, and the returned Answer
 * is written out before the next line is read. That order lets a driving process wait for an
 * answer before it sends more. A command that fails or throws is answered with an error and the
 * script goes on, while a malformed line ends it.
 */
#include "app/script_driver.h"

#include <ostream>
#include <string_view>

#include <fmt/format.h>

#include "app/dump.h"
#include "app/frame_loop.h"
#include "app/interface_access.h"
#include "app/script.h"
#include "app/stop_signals.h"
#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/core/scene_object.h"

namespace app {
namespace {

/// What a command answers; `quit` also ends the script.
struct Answer {
  std::string line = "ok";
  bool failed = false;
  bool quit = false;
};

// The second value sets `failed`, which Run remembers for the outcome; `quit` stays false, so the
// script continues.
Answer Error(std::string reason) { return Answer{"error: " + std::move(reason), true}; }

/// An object by name, by hierarchy path ("Canvas/Play"), or by the dump's path ("Menu:Canvas/Play").
engine::SceneObject* FindObject(std::string_view path) {
  if (engine::SceneObject* found = engine::SceneObject::Find(path)) return found;
  engine::SceneObject* found = nullptr;
  // Without a colon the path cannot be in the dump's form, so the walk over the objects is
  // skipped.
  if (path.find(':') == std::string_view::npos) return nullptr;
  engine::SceneObject::ForEach(false, [&](engine::SceneObject& object) {
    if (object.Path() != path) return true;
    found = &object;
    return false;
  });
  return found;
}

// One overload for each alternative of ScriptAction: std::visit does not compile if one is
// missing, so a new script command needs its overload here.
class Executor {
 public:
  explicit Executor(FrameLoop& loop) : m_Loop(loop) {}

  Answer operator()(const script::Wait& wait) {
    // Ends early when Step returns false, and the answer is still "ok"; Run then decides whether
    // to go on.
    for (int64_t i = 0; i < wait.frames && m_Loop.Step(); ++i) {
    }
    return {};
  }
  Answer operator()(const script::Press& press) {
    engine::Input::PointerDown({press.x, press.y});
    return {};
  }
  Answer operator()(const script::Move& move) {
    engine::Input::PointerMove({move.x, move.y});
    return {};
  }
  Answer operator()(const script::Release&) {
    engine::Input::PointerUp();
    return {};
  }
  Answer operator()(const script::Tap& tap) {
    engine::SceneObject* object = FindObject(tap.path);
    // A missing object and an object without a centre both end up as an empty optional and share
    // one error.
    std::optional<engine::Vector2> centre = object ? InterfaceCentre(*object) : std::nullopt;
    if (!centre) return Error(fmt::format("no interface object at {}", tap.path));
    engine::Input::PointerDown(*centre);
    // A frame runs between press and release, so that the game gets to see the pointer held down.
    // The second step lets it handle the release before the answer is written.
    m_Loop.Step();
    engine::Input::PointerUp();
    m_Loop.Step();
    return {};
  }
  Answer operator()(const script::Key& key) {
    if (key.down) {
      engine::Input::KeyDown(key.name);
    } else {
      engine::Input::KeyUp(key.name);
    }
    return {};
  }
  Answer operator()(const script::Text& text) {
    engine::Input::Text(text.text);
    return {};
  }
  Answer operator()(const script::Pause&) {
    engine::Application::SetPaused(true);
    return {};
  }
  Answer operator()(const script::Resume&) {
    engine::Application::SetPaused(false);
    return {};
  }
  // The quit flag takes effect in Run after the line is written, so `quit` is answered as well.
  Answer operator()(const script::Quit&) { return Answer{"ok", false, true}; }
  Answer operator()(const script::Screenshot& screenshot) {
    if (auto reason = TakeScreenshot(screenshot.file)) return Error(*reason);
    return {};
  }
  Answer operator()(const script::Dump&) { return Answer{DumpState()}; }

 private:
  FrameLoop& m_Loop;
};

}  // namespace

ScriptDriver::ScriptDriver(ScriptReader& reader, FrameLoop& loop, std::ostream& answers, std::ostream& errors)
    : m_Reader(reader), m_Loop(loop), m_Answers(answers), m_Errors(errors) {}

ScriptOutcome ScriptDriver::Run() {
  bool failed = false;
  Executor executor(m_Loop);
  // A stop signal ends the script; the frame loop's last step pauses first.
  while (!m_Loop.done() && !StopSignals::received()) {
    std::optional<ScriptCommand> command;
    try {
      command = m_Reader.Next();
    } catch (const engine::ContentError& error) {
      // Checked before reporting, so that a stop during a read ends the script normally and is not
      // taken for a malformed line.
      if (StopSignals::received()) break;  // the read was cut short by the signal
      m_Answers << "error: " << error.what() << std::endl;
      m_Errors << error.what() << std::endl;
      // Takes precedence over earlier failed commands: the outcome is Malformed even if `failed`
      // is already set.
      return ScriptOutcome::Malformed;
    }
    if (!command) break;
    Answer answer;
    try {
      // An exception from a command becomes its answer, so one failing command does not end the
      // script.
      answer = std::visit(executor, command->action);
    } catch (const std::exception& error) {
      answer = Error(error.what());
    }
    m_Answers << answer.line << std::endl;  // std::endl flushes: a driver waits for each line
    failed = failed || answer.failed;
    if (answer.quit) break;
  }
  return failed ? ScriptOutcome::Failed : ScriptOutcome::Completed;
}

}  // namespace app
