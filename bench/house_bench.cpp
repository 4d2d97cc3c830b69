// Frame cost of the level-1 house as the game builds it (through the scene registry), as
// the first sister sees it: the steam machine running, the moth flying in along its path
// and the house text's words flying home; and the heap allocations per frame. Whatever
// the machine does while it runs is in the measure.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/screen/screen.h"
#include "framework/cameras/zoom_cam.h"
#include "framework/core/sister_set.h"
#include "framework/rooms/hub01.h"
#include "framework/rooms/room_manager.h"
#include "framework/sound/audio_manager.h"
#include "levels/level1/light_bulb_switch.h"
#include "levels/level1/moth.h"
#include "levels/level1/steam_machine.h"
#include "levels/level1/steam_moth_text.h"
#include "scenes/scene_list.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 30;

[[gnu::noinline]] void MeasuredStep(Engine& engine) {
  engine.Step(kFrame);
  benchmark::ClobberMemory();
}

// Back to the start of the path and in again, as when the lamp has just been switched on.
void Relaunch(game::Moth* moth) {
  moth->StopAllRoutines();  // the hop the landing started
  moth->state = game::MothState::None;
  moth->flightLerp = 0;
  moth->flightPos = moth->startFlightPos;
  moth->flightRot = moth->startFlightRot;
  moth->ComeIn();
}

void HouseFrame(benchmark::State& state) {
  test::ScratchFolder data("clockworld-bench-house");
  setenv("CLOCKWORLD_DATA_DIR", data.path().c_str(), 1);
  {
    Engine engine;
    game::RegisterScenes();
    Screen::UseDesktopDefaults();
    game::SisterSet::SetBrenna(true);
    game::Hub01::HasBeenEntered = true;
    game::SteamMachine::IsRunning = true;
    SceneManager::LoadScene("Level1");
    engine.ApplyPendingLoads();
    game::AudioManager::Instance();
    game::RoomManager::Inst()->ActivateRoom(game::Room::Name::_01_House);
    GameObject* rig = GameObject::Find("CamRig");
    rig->transform()->SetLocalPosition(
        rig->GetComponent<game::ZoomCam>()->GetZoom(game::Room::Name::_01_House).camPos);
    game::LightBulbSwitch::SwitchedOn = true;
    auto* moth = GameObject::Find("Moth")->GetComponent<game::Moth>();
    auto* text = GameObject::Find("SteamMothText")->GetComponent<game::SteamMothText>();
    // The machine's words fly with their puffs, not pre-shown.
    for (int i = 0; i < 3; ++i) engine.Step(kFrame);
    game::SteamMothText::SteamMachinePreSolved = false;
    game::SteamMachine* machine = text->steamMachine.get();
    Relaunch(moth);
    // Warm: flights and hops until the middleware's call recorder has gone once round
    // with this frame's calls (its slots keep their strings), so no buffer grows while
    // measured.
    for (int i = 0; i < 6000; ++i) {
      if (moth->state != game::MothState::Flight) Relaunch(moth);
      engine.Step(kFrame);
    }
    Relaunch(moth);

    std::size_t allocs = 0;
    std::size_t frames = 0;
    int frame = 0;
    for (auto _ : state) {
      if (moth->state != game::MothState::Flight) {
        state.PauseTiming();
        Relaunch(moth);
        state.ResumeTiming();
      }
      if (machine) {
        // The puffs rise in turn over the flight.
        const float t = static_cast<float>(frame++ % 120) / 120.0f;
        for (std::size_t p = 0; p < machine->puffLerps.size(); ++p) {
          machine->puffLerps[p] = t > 0.25f * static_cast<float>(p) ? t : 0.0f;
        }
      }
      const std::size_t before = test::AllocationCount();
      MeasuredStep(engine);
      allocs += test::AllocationCount() - before;
      ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(frames));
    game::Moth::NoTapWhileFlying = false;
  }
}
BENCHMARK(HouseFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
