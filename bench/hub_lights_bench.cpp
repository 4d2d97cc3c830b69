// Frame cost of a hub's lights with every one of them alive: lanterns swinging in the
// wind, pulsing and wavering, flickering windows, sputtering flares, street lamps going
// out, the turning sky with its meteors, the thunder, the hub clock's hour lights and
// gears, while the hub clock turns; and the heap allocations per frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "effects/lights/hub_thunder.h"
#include "effects/lights/i_hub_look.h"
#include "effects/lights/i_lamp_pivot.h"
#include "effects/lights/lantern_animator.h"
#include "effects/wind_and_force.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "framework/clock/clock.h"
#include "framework/sound/audio_manager.h"
#include "scenes/pieces/hub_clock_lights.h"
#include "scenes/pieces/hub_lanterns.h"
#include "scenes/pieces/hub_lights.h"
#include "scenes/pieces/hub_sky.h"
#include "scenes/pieces/hub_thunder.h"
#include "scenes/scene_list.h"
#include "scenes/support/scene_builder.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace engine;

// Stand-ins for the hub's facing and art control, doing what they would per call.
class BenchPivot : public Component, public game::ILampPivot {
 public:
  void FaceIt(const Quaternion& animRot) override {
    const Vector3 p = transform()->position();
    transform()->SetRotation(Quaternion::LookRotation({-p.x, 0, -p.z}) * animRot);
  }
};
class BenchArt : public Component, public game::IHubLook {
 public:
  game::HubLook GetHubLook() const override { return look; }
  void SetHubLook(const game::HubLook& l) override { look = l; }
  game::HubLook look{40, Color(0.2f, 0.3f, 0.6f, 1), Color(0.4f, 0.4f, 0.5f, 1),
                     Color(0.6f, 0.5f, 0.4f, 0.5f)};
};

constexpr int kLanterns = 24;
constexpr int kWindows = 40;
constexpr int kFlares = 12;
constexpr int kLamps = 8;

void BuildRig(Scene&) {
  game::SceneBuilder b;
  GameObject* hub = b.Object("Hub");
  b.Object("HubClock", hub).Add<game::Clock>();
  b.Object("HubArt", hub).Add<BenchArt>();

  std::vector<game::LanternSpot> lanterns;
  for (int i = 0; i < kLanterns; ++i) {
    const float a = static_cast<float>(i) * 0.26f;
    lanterns.push_back({{40 * std::cos(a), 3, 40 * std::sin(a)}, 0.1f});
  }
  game::BuildHubLanterns(b, hub, lanterns,
                         [](game::SceneNode& pivot) { return pivot.Add<BenchPivot>(); });

  std::vector<game::HubLightSpot> lights;
  for (int i = 0; i < kWindows; ++i) {
    lights.push_back({"Window" + std::to_string(i), {static_cast<float>(i), 5, 60}});
  }
  for (int i = 0; i < kFlares; ++i) {
    lights.push_back(
        {"Flare" + std::to_string(i), {static_cast<float>(i), 2, -60}, game::HubLightKind::Flare});
  }
  for (int i = 0; i < kLamps; ++i) {
    lights.push_back(
        {"Lamp" + std::to_string(i), {60, 2, static_cast<float>(i)}, game::HubLightKind::Lamp});
  }
  game::BuildHubLights(b, hub, lights);
  game::BuildHubSky(b, hub, "Hub/HubClock", {0, 12}, Color(0.5f, 0.5f, 0.6f, 1));
  game::BuildHubThunder(b, hub, "Hub/HubArt");
  game::HubClockLights clockLights =
      game::BuildHubClockLights(b, b.Object("ClockFace", hub), "Hub/HubClock", 2);
  clockLights.hours[0]->SetActive(true);
}

void HubLightsFrame(benchmark::State& state) {
  test::ScratchFolder data("clockworld-bench-hub-lights");
  setenv("CLOCKWORLD_DATA_DIR", data.path().c_str(), 1);
  {
    Engine engine;
    game::ApplyProjectSettings();
    SceneManager::Register("HubLights", BuildRig);
    SceneManager::LoadScene("HubLights");
    engine.ApplyPendingLoads();
    game::AudioManager::Instance();
    auto* clock = FindObjectOfType<game::Clock>();
    game::WindAndForce::CurrentForce = 0.6f;

    // Warm up past the flares' first second and a few thunders, so every pool is made.
    const float dt = 1.0f / 30;
    for (int i = 0; i < 30 * 120; ++i) {
      clock->AddToMinuteAngle(2);
      engine.Step(dt);
    }

    std::size_t frames = 0;
    std::size_t allocations = 0;
    for (auto _ : state) {
      clock->AddToMinuteAngle(2);
      test::AllocationScope scope;
      engine.Step(dt);
      allocations += scope.count();
      ++frames;
    }
    state.counters["objects"] =
        static_cast<double>(SceneManager::GetSceneByName("HubLights")->objectCount());
    state.counters["lights"] = kLanterns + kWindows + kFlares + kLamps;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames));
  }
}
BENCHMARK(HubLightsFrame);

}  // namespace

BENCHMARK_MAIN();
