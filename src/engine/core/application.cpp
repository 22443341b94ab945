/*
 * Holds the process-wide life-cycle state (pause, focus, quit, frame pacing and data path) in
 * file-level variables behind static functions, beside a list of named start-up hooks that run by
 * phase. A change of pause or focus, and the first call of RunQuitHooks, is passed on to the
 * active components through ForEachActiveComponent, one guarded call for each. Quit only raises a
 * flag that quitRequested reports; the components hear of it when RunQuitHooks is called.
 */
#include "engine/core/application.h"

#include <algorithm>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

struct Hook {
  StartupPhase phase;
  std::string name;
  std::function<void()> hook;
};

std::vector<Hook> s_Hooks;
bool s_Paused = false;
bool s_Focused = true;
bool s_QuitRequested = false;
bool s_Quitting = false;
std::string s_DataPath;
constexpr int kPlatformFrameRate = -1;
constexpr int kDefaultVSyncCount = 1;
int s_TargetFrameRate = kPlatformFrameRate;
int s_VSyncCount = kDefaultVSyncCount;

template <typename F>
void ForEachActiveComponent(F&& call) {
  // Handles are gathered before the first call because a callback may destroy components or change
  // the lists being walked. Each is looked up again just before its turn, so a component that an
  // earlier callback destroyed or disabled is passed over, and one added meanwhile is not called.
  std::vector<ObjectHandle> handles;
  SceneObject::ForEach(false, [&](SceneObject& object) {
    for (Component* component : object.components()) handles.push_back(component->handle());
    return true;
  });
  for (ObjectHandle handle : handles) {
    auto* component = static_cast<Component*>(Object::Find(handle));
    if (component && component->isActiveAndEnabled()) call(*component);
  }
}

}  // namespace

void StartupHooks::Add(StartupPhase phase, std::string name, std::function<void()> hook) {
  for (Hook& existing : s_Hooks) {
    if (existing.name == name) {
      // Replacing in place keeps the old position: after adding A, B and then A again, the new A
      // still comes before B.
      existing = {phase, std::move(name), std::move(hook)};
      return;
    }
  }
  s_Hooks.push_back({phase, std::move(name), std::move(hook)});
}

void StartupHooks::Remove(std::string_view name) {
  std::erase_if(s_Hooks, [name](const Hook& hook) { return hook.name == name; });
}

void StartupHooks::Run(StartupPhase phase) {
  // Walks a copy, so a hook may call Add or Remove without invalidating the loop. Such changes
  // count from the next Run; a hook removed by an earlier one still runs this time.
  for (const Hook& hook : std::vector<Hook>(s_Hooks)) {
    if (hook.phase == phase) Guarded(nullptr, hook.hook);
  }
}

void StartupHooks::Reset() { s_Hooks.clear(); }

const std::string& Application::productName() {
  static const std::string name = "Duskvane";
  return name;
}

const std::string& Application::version() {
#ifdef DUSKVANE_VERSION
  static const std::string version = DUSKVANE_VERSION;
#else
  static const std::string version = "0.1.0";
#endif
  return version;
}

const std::string& Application::persistentDataPath() { return s_DataPath; }
void Application::SetPersistentDataPath(std::string path) { s_DataPath = std::move(path); }
bool Application::isPaused() { return s_Paused; }
bool Application::isFocused() { return s_Focused; }
bool Application::isQuitting() { return s_Quitting; }
bool Application::quitRequested() { return s_QuitRequested; }

void Application::SetPaused(bool paused) {
  if (s_Paused == paused) return;
  // Stored before the callbacks, so a component that asks isPaused from inside one sees the new
  // value.
  s_Paused = paused;
  ForEachActiveComponent([paused](Component& c) { Guarded(&c, [&] { ComponentHooks::Pause(c, paused); }); });
}

void Application::SetFocused(bool focused) {
  if (s_Focused == focused) return;
  s_Focused = focused;
  ForEachActiveComponent(
      [focused](Component& c) { Guarded(&c, [&] { ComponentHooks::Focus(c, focused); }); });
}

void Application::Quit() { s_QuitRequested = true; }

void Application::RunQuitHooks() {
  if (s_Quitting) return;
  // Set before the callbacks, so a nested or later call returns at once and components are told
  // only once until Reset clears it.
  s_Quitting = true;
  ForEachActiveComponent([](Component& c) { Guarded(&c, [&] { ComponentHooks::Quit(c); }); });
}

int Application::targetFrameRate() { return s_TargetFrameRate; }
void Application::setTargetFrameRate(int framesPerSecond) {
  // Zero and negative rates all become -1, so 0 reads back as -1.
  s_TargetFrameRate = framesPerSecond > 0 ? framesPerSecond : kPlatformFrameRate;
}
int Application::vSyncCount() { return s_VSyncCount; }
// Phones and desktops wait for at most four blanks.
void Application::setVSyncCount(int count) { s_VSyncCount = std::clamp(count, 0, 4); }

// Hooks and the data path are left alone, and components are not told that pause or focus went
// back to its default.
void Application::Reset() {
  s_TargetFrameRate = kPlatformFrameRate;
  s_VSyncCount = kDefaultVSyncCount;
  s_Paused = false;
  s_Focused = true;
  s_QuitRequested = false;
  s_Quitting = false;
}

}  // namespace engine
