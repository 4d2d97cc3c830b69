// How the engine core scales with the size of a scene: a steady frame, one activation
// toggle a frame, loading and unloading, and a find that misses.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace {

using namespace engine;

class Plain final : public Component {
 public:
  int value = 0;
};

class Spinner final : public Component {
 public:
  float angle = 0;
  void Update() override { angle += 1.0f; }
};

class Follower final : public Component {
 public:
  float lag = 0;
  void LateUpdate() override { lag *= 0.5f; }
};

// Nobody adds this one: the find always misses, as a singleton does before it exists.
class Missing final : public Component {};

constexpr int kRoomSize = 55;  // a room: its root, 6 groups of 9 objects

// Rooms of a level: every object has a plain component, one in five spins every frame,
// one in eleven follows late.
void BuildRooms(int objects) {
  int made = 0;
  for (int room = 0; made < objects; ++room) {
    GameObject* root = GameObject::Create("Room" + std::to_string(room));
    root->AddComponent<Plain>();
    ++made;
    GameObject* group = nullptr;
    for (int i = 0; i < kRoomSize - 1 && made < objects; ++i, ++made) {
      if (i % 9 == 0) group = GameObject::Create("Group");
      GameObject* go = GameObject::Create("Item");
      go->transform()->SetParent(group->transform(), false);
      if (i % 9 == 0) group->transform()->SetParent(root->transform(), false);
      go->AddComponent<Plain>();
      if (made % 5 == 0) go->AddComponent<Spinner>();
      if (made % 11 == 0) go->AddComponent<Follower>();
    }
  }
}

void RegisterScenes(int objects) {
  SceneManager::Register("Empty", [](Scene&) {});
  SceneManager::Register("Level", [objects](Scene&) { BuildRooms(objects); });
}

void Load(const char* name) {
  SceneManager::LoadScene(name);
  Engine::Get().ApplyPendingLoads();
}

void SteadyFrame(benchmark::State& state) {
  Engine engine;
  RegisterScenes(static_cast<int>(state.range(0)));
  Load("Level");
  for (int i = 0; i < 3; ++i) engine.Step(1.0f / 30);
  for (auto _ : state) engine.Step(1.0f / 30);
}

// One object of the level is switched on or off every frame.
void ChurnFrame(benchmark::State& state) {
  Engine engine;
  RegisterScenes(static_cast<int>(state.range(0)));
  Load("Level");
  for (int i = 0; i < 3; ++i) engine.Step(1.0f / 30);
  Scene* level = SceneManager::GetActiveScene();
  GameObject* toggled = level->GetRootGameObjects()[level->rootCount() / 2];
  bool on = true;
  for (auto _ : state) {
    on = !on;
    toggled->SetActive(on);
    engine.Step(1.0f / 30);
  }
}

void LoadLevel(benchmark::State& state) {
  Engine engine;
  RegisterScenes(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Load("Level");
    state.PauseTiming();
    Load("Empty");
    state.ResumeTiming();
  }
}

void UnloadLevel(benchmark::State& state) {
  Engine engine;
  RegisterScenes(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    Load("Level");
    state.ResumeTiming();
    Load("Empty");
  }
}

void FindMiss(benchmark::State& state) {
  Engine engine;
  RegisterScenes(static_cast<int>(state.range(0)));
  Load("Level");
  engine.Step(1.0f / 30);
  for (auto _ : state) benchmark::DoNotOptimize(FindObjectOfType<Missing>());
}

// A miss right after an object was switched on: what a singleton lookup costs in a
// frame that also changes the hierarchy.
void FindMissAfterActivation(benchmark::State& state) {
  Engine engine;
  RegisterScenes(static_cast<int>(state.range(0)));
  Load("Level");
  engine.Step(1.0f / 30);
  Scene* level = SceneManager::GetActiveScene();
  GameObject* toggled = level->GetRootGameObjects()[level->rootCount() / 2];
  for (auto _ : state) {
    state.PauseTiming();
    toggled->SetActive(false);
    state.ResumeTiming();
    toggled->SetActive(true);
    benchmark::DoNotOptimize(FindObjectOfType<Missing>());
  }
}

#define SIZES Arg(1100)->Arg(5500)->Arg(22000)
BENCHMARK(SteadyFrame)->SIZES->Unit(benchmark::kMicrosecond);
BENCHMARK(ChurnFrame)->SIZES->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadLevel)->SIZES->Unit(benchmark::kMillisecond);
BENCHMARK(UnloadLevel)->SIZES->Unit(benchmark::kMillisecond);
BENCHMARK(FindMiss)->SIZES->Unit(benchmark::kMicrosecond);
BENCHMARK(FindMissAfterActivation)->SIZES->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
