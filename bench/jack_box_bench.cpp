// Frame cost of the house with the jack-in-the-box's doll out, its spring mesh bouncing
// (every ring bent and drawn through the deformer each frame), and its crank held and
// turned round and round, and the heap allocations per frame once warm. CrankTurned runs
// the whole box: the pins rise and tick and the music box posts its parts. CrankTurnedQuiet
// leaves the pins, the melody and the rest notch out, so it counts what the crank and the doll
// allocate and not the sound service's posted events.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/screen/screen.h"
#include "framework/core/sister_set.h"
#include "framework/sound/audio_manager.h"
#include "levels/level1/house01.h"
#include "levels/level1/jack_box.h"
#include "levels/level1/jack_handle.h"
#include "levels/level1/jack_in_the_box_trigger.h"
#include "levels/level1/jack_melody.h"
#include "levels/level1/lock_test.h"
#include "levels/level1/puppet_controller.h"
#include "scenes/level1/dial_crank_piece.h"
#include "scenes/level1/jack_box_piece.h"
#include "scenes/scene_list.h"
#include "scenes/support/rigs.h"
#include "scenes/support/room_furnishing.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace engine;
using namespace game;

constexpr float kDt = 1.0f / 30;
constexpr float kDegreesPerFrame = 6;

Vector2 ScreenOf(const Vector3& world) {
  const Vector3 s = Camera::main()->WorldToScreenPoint(world);
  return {s.x, s.y};
}

void Run(benchmark::State& state, bool sounding) {
  test::ScratchFolder data("clockworld-bench-jack");
  setenv("CLOCKWORLD_DATA_DIR", data.path().c_str(), 1);
  {
    Engine engine;
    ApplyProjectSettings();
    Screen::SetResolution(1920, 1080);
    Screen::SetDpi(96);
    SisterSet::SetBrenna(true);
    JackBox::Solved = false;
    Scene* scene = SceneManager::GetActiveScene();
    RoomFurnishing house;
    engine.Build(scene, [&] {
      SceneBuilder b(*scene);
      BuildInputService(b);
      // Where the hub's door leaves the main camera.
      BuildMainCamera(b, {0, 0, -5});
      RoomShell rooms = BuildRoomShell(b);
      house = AddFurnishedRoom<House01>(b, rooms, "House01");
      BuildJackBoxPiece(b, house);
      BuildDialCrankPiece(b, house);
    });
    AudioManager::Instance();
    house.room->gameObject()->SetActive(true);
    engine.Step(kDt);

    GameObject* box = GameObject::Find("RoomManager/House01/JackBox");
    auto* crank = GameObject::Find("RoomManager/House01/JackBox/Crank")->GetComponent<JackHandle>();
    auto* doll =
        GameObject::Find("RoomManager/House01/JackBox/Doll")->GetComponent<PuppetController>();
    if (!box || !crank || !doll) {
      state.SkipWithError("the jack-in-the-box is missing");
      return;
    }
    if (!sounding) {
      for (LockTest* pin : box->GetComponentsInChildren<LockTest>()) pin->SetEnabled(false);
      crank->GetComponent<JackMelody>()->SetEnabled(false);
      GameObject::Find("RoomManager/House01/JackBox/RestNotch")
          ->GetComponent<JackInTheBoxTrigger>()
          ->SetEnabled(false);
    }
    box->GetComponent<JackBox>()->OpenTheBox();
    for (int i = 0; i < 60; ++i) engine.Step(kDt);

    const Vector3 axle =
        GameObject::Find("RoomManager/House01/JackBox/Axle")->transform()->position();
    const float radius = ScreenOf(axle + Vector3(0.6f, 0, 0)).x - ScreenOf(axle).x;
    auto knob = [&](float degrees) {
      const float r = degrees * Mathf::Deg2Rad;
      return ScreenOf(axle) + Vector2(std::cos(r) * radius, std::sin(r) * radius);
    };
    InputDriver::Press(knob(45));
    engine.Step(kDt);
    if (!crank->touching()) {
      state.SkipWithError("the crank was not grabbed");
      return;
    }

    float degrees = 45;
    float phase = 0;
    auto step = [&] {
      degrees += kDegreesPerFrame;
      InputDriver::Move(knob(degrees));  // queuing input allocates
      // The bounce a clip would key.
      phase += kDt;
      doll->time = phase;
      test::AllocationScope scope;
      engine.Step(kDt);
      return scope.count();
    };
    // Warm past a few turns of the melody and every tick, so every pool has grown.
    for (int i = 0; i < 600; ++i) step();

    std::size_t frames = 0;
    std::size_t allocations = 0;
    for (auto _ : state) {
      allocations += step();
      ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames));
    state.counters["held"] = crank->touching() ? 1 : 0;
    state.counters["rings"] = static_cast<double>(doll->yVertices().size());
  }
}

void CrankTurned(benchmark::State& state) { Run(state, true); }
void CrankTurnedQuiet(benchmark::State& state) { Run(state, false); }
BENCHMARK(CrankTurned);
BENCHMARK(CrankTurnedQuiet);

}  // namespace

BENCHMARK_MAIN();
