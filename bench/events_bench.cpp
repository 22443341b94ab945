// The cost of raising an event, against a plain loop over std::function.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/type_registry.h"
#include "framework/events/game_event_handler.h"

namespace {

struct Listener {
  int calls = 0;
  void Heard(int value) { calls += value; }
};

void FunctionLoop(benchmark::State& state) {
  // Sized once and never grown: the lambdas below hold references to the elements, which a
  // reallocation would leave dangling.
  std::vector<Listener> listeners(size_t(state.range(0)));
  std::vector<std::function<void(int)>> functions;
  for (auto& listener : listeners) functions.emplace_back([&listener](int v) { listener.Heard(v); });
  for (auto _ : state) {
    for (auto& function : functions) function(1);
  }
  // Makes the sum count as used, so that the optimizer cannot drop the calls that build it.
  benchmark::DoNotOptimize(listeners.front().calls);
}

void EventRaise(benchmark::State& state) {
  std::vector<Listener> listeners(size_t(state.range(0)));
  engine::Event<int> event;
  for (auto& listener : listeners) event.Subscribe(&listener, &Listener::Heard);
  for (auto _ : state) event.Raise(1);
  benchmark::DoNotOptimize(listeners.front().calls);
}

ENGINE_ENUM(BenchCode, int, Raised = 0)

struct BusListener {
  int calls = 0;
  void Heard(const Kestrune::Events::ObjectArray& payload) { calls += int(payload.size()); }
};

void BusInvoke(benchmark::State& state) {
  using Kestrune::Events::GameEventHandler;
  std::vector<BusListener> listeners(size_t(state.range(0)));
  for (auto& listener : listeners)
    GameEventHandler::AddActionEvent(BenchCode::Raised, &listener, &BusListener::Heard);
  // Built once ahead of the loop, so the timed part holds the Invoke calls and not the making of
  // the payload.
  const Kestrune::Events::ObjectArray payload{1};
  for (auto _ : state) GameEventHandler::Invoke(BenchCode::Raised, payload);
  benchmark::DoNotOptimize(listeners.front().calls);
  // The handler was given the addresses of local listeners and is reached without an instance, so
  // the subscriptions must go before the vector does. Otherwise a later run would also reach
  // listeners that no longer exist.
  GameEventHandler::ClearAllActionEvents();
}

}  // namespace

BENCHMARK(FunctionLoop)->Arg(8);
BENCHMARK(EventRaise)->Arg(8);
BENCHMARK(BusInvoke)->Arg(8);
BENCHMARK_MAIN();
