#pragma once
// Routines: C++20 coroutines that the engine steps once per frame. The first step runs when the routine
// is started; each YIELD hands back what to wait for:
//   YIELD(nullptr)                      the next frame (a wait of zero also takes a frame)
//   YIELD(WaitForSeconds(0.5f))         scaled or, with WaitForSecondsRealtime, unscaled time
//   YIELD(WaitForEndOfFrame())          after the frame is drawn
//   YIELD(WaitForPhysicsStep())         after the next physics step
//   YIELD(WaitUntil([&] { ... }))       asked once per frame
//   YIELD(OtherRoutine())               that routine's whole run; its error is rethrown here
// Pass coroutine parameters by value: references dangle once the caller returns.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

#include "engine/core/object.h"

/// The only way to yield: g++ 12 destroys temporaries inside a yield expression twice, so name the value
/// first.
#define YIELD(...)                 \
  do {                             \
    auto yielded_ = (__VA_ARGS__); \
    co_yield std::move(yielded_);  \
  } while (0)

namespace engine {

class Routine;
struct RoutineState;

/// A wait object; shared ones (a cached duration, the end of the frame) may be handed to many routines.
struct WaitForSeconds {
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;
};
struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  float seconds;
};
struct WaitForEndOfFrame {};
struct WaitForPhysicsStep {};
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
};
struct WaitWhile {
  explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
};

/// A started routine. Empty handles are allowed everywhere; yielding one waits until it ends.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : m_State(std::move(state)) {}
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  void Stop() const;
  friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) {
    return !a.m_State.owner_before(b.m_State) && !b.m_State.owner_before(a.m_State);
  }

 private:
  friend class Scheduler;
  std::weak_ptr<RoutineState> m_State;
};

/// What a step hands back.
using Wait = std::variant<std::monostate, WaitForSeconds, WaitForSecondsRealtime, WaitForEndOfFrame,
                          WaitForPhysicsStep, WaitUntil, WaitWhile, std::shared_ptr<const WaitForSeconds>,
                          std::shared_ptr<const WaitForEndOfFrame>, std::shared_ptr<const WaitForPhysicsStep>,
                          std::shared_ptr<Routine>, RoutineHandle>;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct YieldAwaiter {
    promise_type* promise;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle) const noexcept {}
    void await_resume() const;  // rethrows the error of a routine that this one waited for
  };

  struct promise_type {
    Wait wait;
    std::exception_ptr error;       // this routine's own error
    std::exception_ptr childError;  // the error of the routine it waited for

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    YieldAwaiter yield_value(std::nullptr_t) {
      wait = std::monostate{};
      return {this};
    }
    YieldAwaiter yield_value(Routine routine) {
      wait = std::make_shared<Routine>(std::move(routine));
      return {this};
    }
    template <typename W>
    YieldAwaiter yield_value(W value) {
      wait = std::move(value);
      return {this};
    }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      m_Handle = std::exchange(other.m_Handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  explicit operator bool() const { return static_cast<bool>(m_Handle); }
  bool done() const { return !m_Handle || m_Handle.done(); }
  /// Runs one step; false once the routine has ended. Errors stay in the promise.
  bool Step();
  promise_type& promise() const { return m_Handle.promise(); }

 private:
  explicit Routine(Handle handle) : m_Handle(handle) {}
  void Reset() {
    if (m_Handle) m_Handle.destroy();
    m_Handle = {};
  }
  Handle m_Handle;
};

}  // namespace engine
