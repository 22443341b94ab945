/*
 * Runs coroutines in steps on behalf of owner objects. Each RoutineState holds a stack of routines
 * in which the last one runs and those below wait for it. Start takes the first step at once;
 * after that Resume, given a phase, asks Ready whether a wait is over and lets Advance step the
 * routine to its next wait. Finish destroys the frames, but a state leaves the shared list only at
 * the end of Resume or in Reset.
 */
#include "engine/core/routine.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"

namespace engine {
namespace {

std::vector<std::shared_ptr<RoutineState>>& States() {
  static std::vector<std::shared_ptr<RoutineState>> states;
  return states;
}

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

void Routine::YieldAwaiter::await_resume() const {
  // Rethrows a nested routine's error inside the routine that waited for it; the exchange clears
  // it so that the next yield does not throw it again.
  if (promise->childError) std::rethrow_exception(std::exchange(promise->childError, nullptr));
}

bool Routine::Step() {
  if (done()) return false;
  m_Handle.resume();
  return !m_Handle.done();
}

bool RoutineHandle::IsRunning() const {
  auto state = m_State.lock();
  return state && !state->finished && !state->stopped;
}

void RoutineHandle::Stop() const { Scheduler::Stop(*this); }

RoutineHandle Scheduler::Start(const Object* owner, Routine routine) {
  if (!routine) return {};
  auto state = std::make_shared<RoutineState>();
  state->owner = owner ? owner->handle() : ObjectHandle{};
  state->stack.push_back(std::move(routine));
  // Listed before the first step, so that StopAllOf can find the routine while that step runs.
  States().push_back(state);
  RoutineHandle handle{state};
  Advance(*state);
  return handle;
}

void Scheduler::Stop(const RoutineHandle& handle) {
  if (auto state = handle.m_State.lock()) {
    state->stopped = true;
    // Stopping from inside its own step only marks it; the frame is destroyed after the step.
    if (!state->stepping) Finish(*state);
  }
}

void Scheduler::StopAllOf(ObjectHandle owner) {
  for (auto& state : States()) {
    if (state->owner == owner && !state->finished) {
      state->stopped = true;
      if (!state->stepping) Finish(*state);
    }
  }
}

void Scheduler::Finish(RoutineState& state) {
  state.finished = true;
  state.stack.clear();
  state.wait = std::monostate{};
}

void Scheduler::Advance(RoutineState& state) {
  Object* owner = Object::Find(state.owner);
  state.steppedFrame = Time::frameCount();
  state.stepping = true;
  while (!state.stack.empty() && !state.stopped) {
    Routine& top = state.stack.back();
    top.Step();
    if (state.stopped) break;
    auto& promise = top.promise();
    if (promise.error) {
      std::exception_ptr error = promise.error;
      state.stack.pop_back();
      if (state.stack.empty()) {
        Guarded(owner, [&] { std::rethrow_exception(error); });
        break;
      }
      state.stack.back().promise().childError = error;  // the waiting routine sees it at its YIELD
      continue;
    }
    if (top.done()) {
      state.stack.pop_back();
      continue;  // the routine that waited for it goes on in this step
    }
    Wait wait = std::move(promise.wait);
    promise.wait = std::monostate{};
    // The child goes on top of the stack: when A yields B, the stack is A, B; B steps now, and if
    // it ends without waiting, A goes on in the same call.
    if (auto* nested = std::get_if<std::shared_ptr<Routine>>(&wait)) {
      Routine child = std::move(**nested);
      if (child) state.stack.push_back(std::move(child));
      continue;  // a nested routine's first step runs at once
    }
    // A deadline is fixed when the wait begins: 1.5 seconds yielded at time 4 give a resumeAt of
    // 5.5. The other kinds of wait set no deadline.
    std::visit(
        Overloaded{
            [&](const WaitForSeconds& w) { state.resumeAt = Time::time() + w.seconds; },
            [&](const std::shared_ptr<const WaitForSeconds>& w) {
              state.resumeAt = Time::time() + (w ? w->seconds : 0.0f);
            },
            [&](const WaitForSecondsRealtime& w) { state.resumeAt = Time::unscaledTime() + w.seconds; },
            [&](const auto&) {},
        },
        wait);
    state.wait = std::move(wait);
    break;
  }
  state.stepping = false;
  if (state.stack.empty() || state.stopped) Finish(state);
}

bool Scheduler::Ready(RoutineState& state, Phase phase) {
  // False in the frame of the last step, so a bare yield in frame 10 goes on in frame 11 at the
  // earliest. End-of-frame, physics and handle waits do not look at it.
  const bool later = state.steppedFrame < Time::frameCount();
  return std::visit(
      Overloaded{
          [&](const std::monostate&) { return phase == Phase::Frame && later; },
          [&](const WaitForSeconds&) {
            return phase == Phase::Frame && later && Time::time() >= state.resumeAt;
          },
          [&](const std::shared_ptr<const WaitForSeconds>&) {
            return phase == Phase::Frame && later && Time::time() >= state.resumeAt;
          },
          [&](const WaitForSecondsRealtime&) {
            return phase == Phase::Frame && later && Time::unscaledTime() >= state.resumeAt;
          },
          [&](const WaitForEndOfFrame&) { return phase == Phase::EndOfFrame; },
          [&](const std::shared_ptr<const WaitForEndOfFrame>&) { return phase == Phase::EndOfFrame; },
          [&](const WaitForPhysicsStep&) { return phase == Phase::PhysicsStep; },
          [&](const std::shared_ptr<const WaitForPhysicsStep>&) { return phase == Phase::PhysicsStep; },
          [&](const WaitUntil& w) { return phase == Phase::Frame && later && w.predicate && w.predicate(); },
          [&](const WaitWhile& w) {
            // Without a predicate this wait ends in a later frame, whereas WaitUntil keeps
            // waiting.
            return phase == Phase::Frame && later && !(w.predicate && w.predicate());
          },
          [&](const RoutineHandle& h) { return phase == Phase::Frame && !h.IsRunning(); },
          [&](const std::shared_ptr<Routine>&) { return true; },
      },
      state.wait);
}

void Scheduler::Resume(Phase phase) {
  auto& states = States();
  // Routines started during this pass wait for the next one.
  const size_t count = states.size();
  for (size_t i = 0; i < count; ++i) {
    // The copied pointer stays valid if a step starts another routine and the list reallocates.
    std::shared_ptr<RoutineState> state = states[i];
    if (state->finished) continue;
    // A routine without an owner has an empty handle, which IsAlive would report as dead.
    if (state->owner && !Object::IsAlive(state->owner)) {
      Finish(*state);
      continue;
    }
    bool ready = false;
    Object* owner = Object::Find(state->owner);
    if (!Guarded(owner, [&] { ready = Ready(*state, phase); })) {
      Finish(*state);  // a condition that throws ends its routine
      continue;
    }
    if (ready) Advance(*state);
  }
  // Erasing waits until the loop is over, since it would shift the indices still to be visited.
  std::erase_if(states, [](const std::shared_ptr<RoutineState>& s) { return s->finished; });
}

size_t Scheduler::RunningCount() { return States().size(); }

void Scheduler::Reset() {
  // Moved out first, so that a routine started while frames are being destroyed does not alter the
  // list being walked.
  auto states = std::move(States());
  States().clear();
  for (auto& state : states) Finish(*state);
}

}  // namespace engine
