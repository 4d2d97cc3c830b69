// Physics costs at the scale of the game's levels: casts into a crowded scene, frames of
// thousands of colliders that never move, and a frame with a hanging rope and many
// trigger pairs.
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
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/joint2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "tests/support/counting_allocator.h"

namespace {

using engine::Vector3;

// Colliders scattered in front of the camera, half boxes, half spheres, every fourth one
// under a parent of its own (so world shapes come from a chain).
void Scatter(int count) {
  engine::Random::InitState(7);
  for (int i = 0; i < count; ++i) {
    engine::GameObject* go = engine::GameObject::Create("Collider" + std::to_string(i));
    if (i % 4 == 0) {
      engine::GameObject* holder = engine::GameObject::Create("Holder" + std::to_string(i));
      holder->transform()->SetPosition({0, 0, 1});
      go->transform()->SetParent(holder->transform());
    }
    go->transform()->SetPosition({engine::Random::Range(-20.0f, 20.0f),
                                  engine::Random::Range(-20.0f, 20.0f),
                                  engine::Random::Range(0.0f, 40.0f)});
    go->transform()->SetEulerAngles({0, engine::Random::Range(0.0f, 360.0f), 0});
    if (i % 2)
      go->AddComponent<engine::BoxCollider>();
    else
      go->AddComponent<engine::SphereCollider>();
  }
}

// The input service casts on every press and release. With moving:1 an unrelated object
// moves before every cast, so no cast can take the kept shapes unchecked.
void BM_RaycastsIntoColliders(benchmark::State& state) {
  engine::Engine eng;
  Scatter(static_cast<int>(state.range(0)));
  engine::Transform* mover = engine::GameObject::Create("Mover")->transform();
  const bool moving = state.range(1) != 0;
  std::vector<engine::Ray> rays;
  for (int i = 0; i < 1000; ++i) {
    rays.emplace_back(
        Vector3(engine::Random::Range(-20.0f, 20.0f), engine::Random::Range(-20.0f, 20.0f), -10),
        Vector3(engine::Random::Range(-0.2f, 0.2f), engine::Random::Range(-0.2f, 0.2f), 1));
  }
  int hits = 0;
  for (auto _ : state) {
    engine::RaycastHit hit;
    for (const engine::Ray& r : rays) {
      if (moving) mover->SetPosition(r.origin);
      hits += engine::Physics::Raycast(r, hit) ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
  }
  state.counters["casts"] = benchmark::Counter(static_cast<double>(state.iterations()) * 1000,
                                               benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RaycastsIntoColliders)
    ->ArgNames({"colliders", "moving"})
    ->ArgsProduct({{500, 5000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

struct Prop : engine::Component {};

// A level's worth of walls and props: boxes without a body or a trigger, 3D or 2D. Nothing
// can produce a message, so a frame should cost the engine's own step and no more: the
// same objects with a component that is no collider (dimensions:0) give that step.
void BM_FrameWithIdleBoxColliders(benchmark::State& state) {
  engine::Engine eng;
  for (int i = 0; i < 5000; ++i) {
    engine::GameObject* go = engine::GameObject::Create("Wall" + std::to_string(i));
    go->transform()->SetPosition(
        {static_cast<float>(i % 100) * 2, static_cast<float>(i / 100) * 2, 0});
    if (state.range(0) == 2)
      go->AddComponent<engine::BoxCollider2D>();
    else if (state.range(0) == 3)
      go->AddComponent<engine::BoxCollider>();
    else
      go->AddComponent<Prop>();
  }
  for (int i = 0; i < 10; ++i) eng.Step(0.02f);
  std::size_t allocations = 0;
  for (auto _ : state) {
    test::AllocationScope scope;
    eng.Step(0.02f);
    allocations += scope.count();
  }
  state.counters["allocations/frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameWithIdleBoxColliders)
    ->ArgName("dimensions")
    ->Arg(0)
    ->Arg(3)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond);

// The same walls with a few trigger zones and a probe that code moves through them: the
// trigger pass tests every zone against every wall, from shapes that did not change.
void BM_FrameWithTriggersAmongIdleColliders(benchmark::State& state) {
  engine::Engine eng;
  const bool flat = state.range(0) == 2;
  auto place = [](const std::string& name, Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    return go;
  };
  for (int i = 0; i < 5000; ++i) {
    engine::GameObject* go =
        place("Wall" + std::to_string(i),
              {static_cast<float>(i % 100) * 2,
               static_cast<float>(i / 100) * 2 + (flat ? 5.0f : 0.0f), flat ? 0.0f : 5.0f});
    if (flat)
      go->AddComponent<engine::BoxCollider2D>();
    else
      go->AddComponent<engine::BoxCollider>();
  }
  for (int i = 0; i < 10; ++i) {
    engine::GameObject* zone = place("Zone" + std::to_string(i), {static_cast<float>(i) * 3, 0, 0});
    if (flat)
      zone->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
    else
      zone->AddComponent<engine::BoxCollider>()->isTrigger = true;
  }
  engine::GameObject* probe = place("Probe", {});
  if (flat)
    probe->AddComponent<engine::CircleCollider2D>()->radius = 0.4f;
  else
    probe->AddComponent<engine::SphereCollider>()->radius = 0.4f;
  for (int i = 0; i < 10; ++i) eng.Step(0.02f);
  int frame = 0;
  std::size_t allocations = 0;
  for (auto _ : state) {
    probe->transform()->SetPosition({static_cast<float>(frame++ % 30), 0, 0});
    test::AllocationScope scope;
    eng.Step(0.02f);
    allocations += scope.count();
  }
  state.counters["allocations/frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameWithTriggersAmongIdleColliders)
    ->ArgName("dimensions")
    ->Arg(3)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond);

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
