#include "engine/core/world.h"

#include <algorithm>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/object_table.h"
#include "engine/core/scene.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"

namespace engine {
namespace {

struct StageStep {
  int id;
  Stage stage;
  std::string name;
  std::function<void()> step;
};

struct Hooked {
  int order;
  uint64_t index;
  Component* component;  // null once untracked; compacted at the end of the frame
  // The component's frame hooks as last seen: a pass skips a component without its hook without
  // reading the component, which with a crowd is a cache miss apiece. Bits only ever clear.
  unsigned hooks;
};

std::vector<StageStep> s_Stages;
int s_NextStageId = 1;
std::vector<Hooked> s_Hooked;
bool s_HookedDirty = false;
std::vector<ObjectHandle> s_StartQueue;
uint64_t s_CreationIndex = 0;
float s_PhysicsAccumulator = 0;

void RunStage(Stage stage) {
  // Steps added while a stage runs join from the next frame.
  const size_t count = s_Stages.size();
  for (size_t i = 0; i < count && i < s_Stages.size(); ++i) {
    if (s_Stages[i].stage != stage) continue;
    auto step = s_Stages[i].step;
    Guarded(nullptr, step);
  }
}

bool Before(const Hooked& a, int order, uint64_t index) {
  return a.order < order || (a.order == order && a.index < index);
}

}  // namespace

/// Calls the hooks of the engine's per-frame lists: only on components that override them, that are
/// active and enabled, and that have started.
class FrameHooks {
 public:
  static constexpr unsigned kAll = Component::kPhysicsStepHook | Component::kFrameHook |
                                   Component::kLateFrameHook | Component::kInterfaceHook;

  template <unsigned Bit, void (Component::*Hook)()>
  static void Call() {
    const size_t count = s_Hooked.size();
    for (size_t i = 0; i < count; ++i) {
      if (!(s_Hooked[i].hooks & Bit)) continue;
      Component* component = s_Hooked[i].component;
      if (!component || !(component->m_Hooks & Bit)) {
        s_Hooked[i].hooks &= ~Bit;
        continue;
      }
      if (!component->isActiveAndEnabled()) continue;
      Guarded(component, [component] { (component->*Hook)(); });
      // The hook may have untracked it, and inserting others moves the list: find it again by place.
      if (i < s_Hooked.size() && s_Hooked[i].component == component) s_Hooked[i].hooks = component->m_Hooks;
    }
  }

  static void Start() {
    for (int round = 0; round < 16 && !s_StartQueue.empty(); ++round) {
      std::vector<ObjectHandle> queue;
      queue.swap(s_StartQueue);
      std::vector<Component*> ready;
      for (ObjectHandle handle : queue) {
        auto* component = static_cast<Component*>(Object::Find(handle));
        if (component && !component->m_Started) ready.push_back(component);
      }
      std::stable_sort(ready.begin(), ready.end(), [](Component* a, Component* b) {
        if (a->executionOrder() != b->executionOrder()) return a->executionOrder() < b->executionOrder();
        return a->m_CreationIndex < b->m_CreationIndex;
      });
      std::vector<ObjectHandle> handles;
      for (Component* c : ready) handles.push_back(c->handle());
      for (ObjectHandle handle : handles) {
        auto* component = static_cast<Component*>(Object::Find(handle));
        // A component disabled before its first frame starts when it is enabled again.
        if (!component || component->m_Started || !component->isActiveAndEnabled()) continue;
        component->m_Started = true;
        Guarded(component, [component] { component->OnStart(); });
        if (Object::IsAlive(handle)) World::Track(*component);
      }
    }
  }

  static void Compact() {
    std::erase_if(s_Hooked, [](const Hooked& h) { return !h.component || !(h.hooks & kAll); });
    s_HookedDirty = false;
  }
};

int World::AddStage(Stage stage, std::string name, std::function<void()> step) {
  s_Stages.push_back({s_NextStageId, stage, std::move(name), std::move(step)});
  return s_NextStageId++;
}

void World::Track(Component& component) {
  const int order = component.executionOrder();
  const uint64_t index = component.m_CreationIndex;
  auto at = std::partition_point(s_Hooked.begin(), s_Hooked.end(),
                                 [&](const Hooked& h) { return Before(h, order, index); });
  if (at != s_Hooked.end() && at->component == &component) return;
  s_Hooked.insert(at, {order, index, &component, component.m_Hooks & FrameHooks::kAll});
}

void World::Untrack(Component& component) {
  const int order = component.executionOrder();
  const uint64_t index = component.m_CreationIndex;
  auto at = std::partition_point(s_Hooked.begin(), s_Hooked.end(),
                                 [&](const Hooked& h) { return Before(h, order, index); });
  if (at != s_Hooked.end() && at->component == &component) {
    at->component = nullptr;
    s_HookedDirty = true;
  }
}

void World::ScheduleStart(Component& component) { s_StartQueue.push_back(component.handle()); }
uint64_t World::NextCreationIndex() { return ++s_CreationIndex; }

void World::Frame(float seconds) {
  Time::BeginFrame(seconds);
  Input::BeginFrame();
  Scenes::Update();
  RunStage(Stage::Input);
  FrameHooks::Start();

  s_PhysicsAccumulator += Time::deltaTime();
  // A long stall must not snowball: at most a few steps catch up.
  constexpr int kMaxStepsPerFrame = 8;
  for (int steps = 0; s_PhysicsAccumulator >= Time::kPhysicsStep - 1e-6f && steps < kMaxStepsPerFrame;
       ++steps) {
    s_PhysicsAccumulator -= Time::kPhysicsStep;
    Time::SetInPhysicsStep(true);
    FrameHooks::Call<Component::kPhysicsStepHook, &Component::OnPhysicsStep>();
    RunStage(Stage::PhysicsStep);
    Scheduler::Resume(Scheduler::Phase::PhysicsStep);
    Time::SetInPhysicsStep(false);
  }
  if (s_PhysicsAccumulator > Time::kPhysicsStep) s_PhysicsAccumulator = 0;

  FrameHooks::Call<Component::kFrameHook, &Component::OnFrame>();
  RunStage(Stage::Tweens);
  Scheduler::Resume(Scheduler::Phase::Frame);
  RunStage(Stage::Animation);
  FrameHooks::Call<Component::kLateFrameHook, &Component::OnLateFrame>();
  RunStage(Stage::Layout);
  // Immediate-mode labels are asked for before the draw, so that the frame shows its own.
  FrameHooks::Call<Component::kInterfaceHook, &Component::OnInterfacePass>();
  RunStage(Stage::Draw);
  Scheduler::Resume(Scheduler::Phase::EndOfFrame);
  RunStage(Stage::EndOfFrame);
  FlushDestruction();
  FrameHooks::Compact();
}

void World::RunFrames(int count) {
  for (int i = 0; i < count && !Application::quitRequested(); ++i) Frame(1.0f / 60.0f);
}

void World::Reset() {
  RunStage(Stage::Reset);
  Scheduler::Reset();
  Scenes::Reset();
  FlushDestruction();
  ObjectTable::Clear();
  s_Hooked.clear();
  s_StartQueue.clear();
  s_PhysicsAccumulator = 0;
  Time::Reset();
  Input::Reset();
  Application::Reset();
}

}  // namespace engine
