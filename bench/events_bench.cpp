// The cost of raising an event, against a plain loop over std::function.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "engine/core/event.h"

namespace {

struct Listener {
  int calls = 0;
  void Heard(int value) { calls += value; }
};

void FunctionLoop(benchmark::State& state) {
  std::vector<Listener> listeners(size_t(state.range(0)));
  std::vector<std::function<void(int)>> functions;
  for (auto& listener : listeners) functions.emplace_back([&listener](int v) { listener.Heard(v); });
  for (auto _ : state) {
    for (auto& function : functions) function(1);
  }
  benchmark::DoNotOptimize(listeners.front().calls);
}

void EventRaise(benchmark::State& state) {
  std::vector<Listener> listeners(size_t(state.range(0)));
  engine::Event<int> event;
  for (auto& listener : listeners) event.Subscribe(&listener, &Listener::Heard);
  for (auto _ : state) event.Raise(1);
  benchmark::DoNotOptimize(listeners.front().calls);
}

}  // namespace

BENCHMARK(FunctionLoop)->Arg(8);
BENCHMARK(EventRaise)->Arg(8);
BENCHMARK_MAIN();
