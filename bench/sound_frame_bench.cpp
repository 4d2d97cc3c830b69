// Frame cost of a scene with the ambience, ten sound wheels on turning clocks and a hub
// clock with its hands and hour gong, and its heap allocations per steady frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "engine/audio/aurix.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/clock/clock.h"
#include "framework/clock/clock_displays.h"
#include "framework/sound/audio_manager.h"
#include "framework/sound/hour_gong.h"
#include "framework/sound/sound_wheel.h"
#include "framework/sound/theme_and_ambience.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/scratch_folder.h"

namespace {

// Turns its clock a little every frame, as a drag or a story step would.
class Turn final : public engine::Component {
 public:
  engine::Ref<game::Clock> clock;
  float degreesPerFrame = 0.5f;
  void Update() override { clock->AddToMinuteAngle(degreesPerFrame); }
};

game::Clock* MakeClock(const char* name, float speed) {
  engine::GameObject* go = engine::GameObject::Create(name);
  auto* wheel = go->AddComponent<game::SoundWheel>();
  wheel->division = 60;
  wheel->triggerAngle = 6;
  wheel->brennaSound = "pb_evnelope_turn";
  wheel->isoldeSound = "pb_evnelope_turn";
  auto* clock = go->AddComponent<game::Clock>();
  auto* turn = go->AddComponent<Turn>();
  turn->clock = clock;
  turn->degreesPerFrame = speed;
  return clock;
}

void SoundFrame(benchmark::State& state) {
  test::ScratchFolder data("clockworld-bench-sound");
  setenv("CLOCKWORLD_DATA_DIR", data.path().c_str(), 1);
  {
    engine::Engine engine;
    engine::GameObject::Create("Ambience")->AddComponent<game::ThemeAndAmbience>();
    game::AudioManager::Instance();
    for (int i = 0; i < 10; ++i) MakeClock("Wheel", 0.5f + 0.1f * static_cast<float>(i));

    game::Clock* hub = MakeClock("HubClock", 2.0f);
    engine::GameObject* hands = engine::GameObject::Create("Hands");
    auto* handles = hands->AddComponent<game::ClockHandles>();
    handles->clock = hub;
    handles->hourHandle.transform = engine::GameObject::Create("Hour")->transform();
    handles->minuteHandle.transform = engine::GameObject::Create("Minute")->transform();
    handles->minuteHandle.divisions = 60;
    hands->AddComponent<game::HourGong>()->clock = hub;

    // Warm up past the first notches, gongs and event ends so every buffer has grown and
    // every name has been seen. The recorder is left as it is: full or not, a post costs
    // nothing.
    for (int i = 0; i < 4000; ++i) engine.Step(1.0f / 30);

    test::AllocationScope scope;
    std::size_t frames = 0;
    for (auto _ : state) {
      engine.Step(1.0f / 30);
      ++frames;
    }
    std::size_t posts = engine::Aurix::CountCalls(engine::AurixOp::PostEvent);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(scope.count()) / static_cast<double>(frames));
    state.counters["posts_in_log"] = benchmark::Counter(static_cast<double>(posts));
  }
}
BENCHMARK(SoundFrame);

}  // namespace

BENCHMARK_MAIN();
