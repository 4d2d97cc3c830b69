// Frame step cost of the engine loop, and its heap allocations per steady frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "tests/support/counting_allocator.h"

namespace {

using namespace engine;

class Spinner final : public Component {
 public:
  float angle = 0;
  void Update() override { angle += 1.0f; }
};

class Ticker final : public Component {
 public:
  int ticks = 0;
  void Start() override {
    for (int i = 0; i < 10; ++i) StartRoutine(Loop(i % 2 == 0));
  }
  Routine Loop(bool timed) {
    for (;;) {
      if (timed) {
        co_await WaitForSeconds(0.1f);
      } else {
        co_await NextFrame();
      }
      ++ticks;
    }
  }
};

void FrameStep(benchmark::State& state) {
  const int components = static_cast<int>(state.range(0));
  Engine engine;
  // Ten objects carry the 100 routines; the rest is one spinner per object in rows.
  for (int i = 0; i < 10; ++i) GameObject::Create("Ticker")->AddComponent<Ticker>();
  GameObject* row = nullptr;
  for (int i = 0; i < components; ++i) {
    if (i % 100 == 0) row = GameObject::Create("Row");
    GameObject* go = GameObject::Create("Spinner");
    go->transform()->SetParent(row->transform(), false);
    go->AddComponent<Spinner>();
  }
  for (int i = 0; i < 5; ++i) engine.Step(1.0f / 30);  // warm up: starts, list, buffers

  test::AllocationScope scope;
  std::size_t frames = 0;
  for (auto _ : state) {
    engine.Step(1.0f / 30);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(scope.count()) / static_cast<double>(frames));
  state.SetItemsProcessed(static_cast<std::int64_t>(frames) * components);
}

BENCHMARK(FrameStep)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
