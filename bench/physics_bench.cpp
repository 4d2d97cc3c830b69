// Physics costs at the scale of the game's rooms: casts into a crowded scene, and a frame
// with a hanging rope and many trigger pairs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/joint2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "tests/support/counting_allocator.h"

namespace {

using engine::Vector3;

void BM_RaycastsIntoFiveHundredColliders(benchmark::State& state) {
  engine::Engine eng;
  engine::Random::InitState(7);
  for (int i = 0; i < 500; ++i) {
    engine::GameObject* go = engine::GameObject::Create("Collider" + std::to_string(i));
    go->transform()->SetPosition({engine::Random::Range(-20.0f, 20.0f),
                                  engine::Random::Range(-20.0f, 20.0f),
                                  engine::Random::Range(0.0f, 40.0f)});
    go->transform()->SetEulerAngles({0, engine::Random::Range(0.0f, 360.0f), 0});
    if (i % 2)
      go->AddComponent<engine::BoxCollider>();
    else
      go->AddComponent<engine::SphereCollider>();
  }
  std::vector<engine::Ray> rays;
  for (int i = 0; i < 1000; ++i) {
    rays.emplace_back(
        Vector3(engine::Random::Range(-20.0f, 20.0f), engine::Random::Range(-20.0f, 20.0f), -10),
        Vector3(engine::Random::Range(-0.2f, 0.2f), engine::Random::Range(-0.2f, 0.2f), 1));
  }
  int hits = 0;
  for (auto _ : state) {
    engine::RaycastHit hit;
    for (const engine::Ray& r : rays) hits += engine::Physics::Raycast(r, hit) ? 1 : 0;
    benchmark::DoNotOptimize(hits);
  }
  state.counters["casts"] = benchmark::Counter(static_cast<double>(state.iterations()) * 1000,
                                               benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RaycastsIntoFiveHundredColliders)->Unit(benchmark::kMillisecond);

void BM_FrameWithRopeAndTriggerPairs(benchmark::State& state) {
  engine::Engine eng;
  engine::Rigidbody2D* previous = nullptr;
  for (int i = 0; i < 20; ++i) {
    engine::GameObject* link = engine::GameObject::Create("Link" + std::to_string(i));
    link->transform()->SetPosition({0.25f + 0.5f * static_cast<float>(i), 10, 0});
    link->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.1f};
    auto* rb = link->AddComponent<engine::Rigidbody2D>();
    auto* hinge = link->AddComponent<engine::HingeJoint2D>();
    hinge->anchor = {-0.25f, 0};
    hinge->connectedBody = previous;
    previous = rb;
  }
  std::vector<engine::Transform*> movers;
  for (int i = 0; i < 50; ++i) {
    engine::GameObject* zone = engine::GameObject::Create("Zone" + std::to_string(i));
    zone->transform()->SetPosition({static_cast<float>(i) * 3, 0, 0});
    zone->AddComponent<engine::BoxCollider>()->isTrigger = true;
    engine::GameObject* probe = engine::GameObject::Create("Probe" + std::to_string(i));
    probe->AddComponent<engine::SphereCollider>()->radius = 0.4f;
    movers.push_back(probe->transform());
  }
  int frame = 0;
  for (int i = 0; i < 10; ++i) eng.Step(0.02f);  // warm up: contacts, fixtures, buffers
  std::size_t allocations = 0;
  for (auto _ : state) {
    // Every probe moves in and out of its zone, so enters and exits keep coming.
    const float offset = (frame++ % 2) ? 0.0f : 1.5f;
    for (std::size_t i = 0; i < movers.size(); ++i)
      movers[i]->SetPosition({static_cast<float>(i) * 3 + offset, 0, 0});
    test::AllocationScope scope;
    eng.Step(0.02f);
    allocations += scope.count();
  }
  state.counters["allocations/frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameWithRopeAndTriggerPairs)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
