// Frame cost of the raven: the level-1 hub raven on its rounds with a second raven
// flying beside it (both animators, wings, legs and every part component), and a frame
// of the clock-shop dissolve with every speck in flight; heap allocations per frame.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "effects/raven/raven_anim.h"
#include "effects/raven/raven_dissolve.h"
#include "effects/raven/raven_engine.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/resources/resources.h"
#include "framework/core/sister_set.h"
#include "scenes/level1/hub_raven.h"
#include "scenes/pieces/raven_template.h"
#include "scenes/scene_list.h"
#include "scenes/support/rigs.h"
#include "scenes/support/scene_builder.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace engine;
using namespace game;

constexpr float kFrame = 1.0f / 60;
constexpr int kGridPoints = 64;  // per row and column: 4096 sample points

struct RavenScene {
  RavenEngine* hubRaven = nullptr;
  GameObject* flyer = nullptr;
  GameObject* shopRaven = nullptr;
  RavenSpecks* specks = nullptr;
};

void BuildRavens(RavenScene& s, bool dissolve) {
  SceneBuilder b;
  BuildInputService(b);
  BuildMainCamera(b, {0, 0, 0});
  if (!dissolve) {
    s.hubRaven = BuildHubRaven(b, b.Object("HubTurning"));
    return;
  }
  RegisterRavenTemplate();
  s.shopRaven = Instantiate(Resources::LoadTemplate(kRavenTemplate));
  s.shopRaven->transform()->SetPosition({0, 0, 5});
  SceneNode specks = b.Object("RavenSpecks").At({0, 0, 5});
  s.specks = specks.Add<RavenSpecks>([&](RavenSpecks& r) {
    r.raven = s.shopRaven;
    r.sampleSprites = RavenSampleSpritesAsset();
    r.ravenMat = RavenMaterial();
    r.gridPointCount = kGridPoints;
    r.gridSize = 5;
    r.speckGroup = b.Object("Specks")->transform();
    r.goal = b.Object("Clock").At({0, 3, 5})->transform();
  });
}

// prepare runs untimed and uncounted before each frame; it returns at once when there
// is nothing to do.
template <typename Prepare>
void RunFrames(benchmark::State& state, Engine& engine, Prepare prepare) {
  std::size_t allocs = 0, frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    prepare();
    state.ResumeTiming();
    const std::size_t before = test::AllocationCount();
    engine.Step(kFrame);
    allocs += test::AllocationCount() - before;
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(frames));
}

void HubRavenAndAFlyingRaven(benchmark::State& state) {
  test::ScratchFolder data("clockworld-bench-raven");
  setenv("CLOCKWORLD_DATA_DIR", data.path().c_str(), 1);
  Engine engine;
  ApplyProjectSettings();
  SisterSet::SetSister(false);
  RavenScene s;
  SceneManager::ClearRegistry();
  SceneManager::Register("Hub", [&s](Scene&) { BuildRavens(s, false); });
  SceneManager::LoadScene("Hub");
  engine.ApplyPendingLoads();
  s.flyer = Instantiate(Resources::LoadTemplate(kRavenTemplate));
  s.flyer->transform()->SetPosition({10, 20, 40});
  s.flyer->transform()->GetChild(0)->gameObject()->GetComponent<RavenAnim>()->IsFlying = true;
  // Warm through whole visits (descents, perches, caws, take-offs), so every pool and
  // list has its size before the frames are counted.
  for (int i = 0; i < 60 * 120; ++i) engine.Step(kFrame);
  RunFrames(state, engine, [] {});
  state.counters["perched"] = s.hubRaven->inFrame() && !s.hubRaven->flying();
}
BENCHMARK(HubRavenAndAFlyingRaven)->Unit(benchmark::kMicrosecond);

void RavenDissolve(benchmark::State& state) {
  test::ScratchFolder data("clockworld-bench-raven-dissolve");
  setenv("CLOCKWORLD_DATA_DIR", data.path().c_str(), 1);
  Engine engine;
  ApplyProjectSettings();
  RavenScene s;
  SceneManager::ClearRegistry();
  SceneManager::Register("Shop", [&s](Scene&) { BuildRavens(s, true); });
  SceneManager::LoadScene("Shop");
  engine.ApplyPendingLoads();
  engine.Step(kFrame);
  s.specks->SetUpSpecks();
  auto restart = [&] {
    s.shopRaven->SetActive(true);
    s.specks->VanishIntoClock();
  };
  restart();
  while (RavenSpecks::VanishingAnim) engine.Step(kFrame);  // warm: one whole dissolve
  restart();
  RunFrames(state, engine, [&] {
    if (!RavenSpecks::VanishingAnim) restart();
  });
  state.counters["specks"] = static_cast<double>(s.specks->activeSpecs.size());
}
BENCHMARK(RavenDissolve)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
