// Frame cost of a hub with a full-screen item fading in over it (the backdrop dimming),
// 20 sparkles flashing and 200 sprites sorted again every frame as their ring turns;
// and its heap allocations per frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "effects/sorting/sort_renderers.h"
#include "effects/sorting/sprite_sort_help.h"
#include "effects/sparks/sparkler.h"
#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "framework/rooms/room.h"
#include "interface/ui_item_display.h"
#include "interface/ui_item_display_item.h"
#include "scenes/scene_list.h"
#include "scenes/support/level_canvas.h"
#include "scenes/support/rigs.h"
#include "scenes/support/scene_builder.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace engine;
using namespace game;

// Named after the level-1 hub by its class name, so the sprites sort every frame.
class Hub01 final : public Room {};

// A power of two, so the step is exact in binary and 256 of them add up to exactly half a second.
constexpr float kFrame = 1.0f / 512;  // a fade lasts 256 frames
constexpr int kSprites = 200;
constexpr int kSparkles = 20;

// Filled by BuildHub while the scene loads and read by the benchmark afterwards. The pointers are
// null until then.
struct HubScene {
  GameObject* ring = nullptr;
  UIItemDisplay::Item* poster = nullptr;
  Camera* camera = nullptr;
  SparkAnchors anchors;
};

void BuildHub(HubScene& s) {
  SceneBuilder b;
  s.camera = BuildMainCamera(b, {0, 0, -10});
  BuildInputService(b);
  EffectCamera effects = BuildEffectCamera(b);
  RoomShell shell = BuildRoomShell(b);
  Room* hub = shell.AddRoom<Hub01>(b, "Hub");
  BuildLevelCanvas(b, s.camera, effects.effectCam, false);

  // The sorter's three links below name these objects by their full path, so a new name or parent
  // here needs the same change in the link strings.
  b.Object("Zero", hub->gameObject());
  b.Object("Min", hub->gameObject()).At({1, 0, 0});
  b.Object("Max", hub->gameObject()).At({600, 0, 0});
  SortRenderers* sorter = b.Object("Sorting", hub->gameObject()).Add<SortRenderers>();
  SCENE_LINK(b, sorter, zero, "RoomManager/Hub/Zero");
  SCENE_LINK(b, sorter, min, "RoomManager/Hub/Min");
  SCENE_LINK(b, sorter, max, "RoomManager/Hub/Max");

  auto texture = std::make_shared<Texture2D>(64, 64, "tree");
  std::shared_ptr<Sprite> sprite = Sprite::Create(texture, Rect(0, 0, 64, 64));
  s.ring = b.Object("Ring", hub->gameObject()).At({300, 0, 0});
  for (int i = 0; i < kSprites; ++i) {
    const float f = static_cast<float>(i);
    // Each tree gets a place of its own, from (0, 0, 0) for tree 0 to (398, 99.5, -199) for tree
    // 199, so the ring's turn shifts their depths by different amounts. All 200 renderers share
    // one sprite.
    SceneNode tree = b.Object("Tree" + std::to_string(i), s.ring).At({2 * f, 0.5f * f, -f});
    tree.Add<SpriteRenderer>([&](SpriteRenderer& sr) { sr.sprite = sprite; });
    tree.Add<SpriteSortHelp>([](SpriteSortHelp& h) { h.update = true; });
  }
  for (int i = 0; i < kSparkles; ++i) {
    const float f = static_cast<float>(i);
    s.anchors.emplace_back(
        b.Object("Glint" + std::to_string(i), hub->gameObject()).At({f - 10, 2, 0})->transform());
  }
  auto posterTexture = std::make_shared<Texture2D>(300, 400, "poster");
  s.poster = b.Object("Poster", hub->gameObject()).Add<UIItemDisplay::Item>([&](auto& it) {
    it.sprite = Sprite::Create(posterTexture, Rect(0, 0, 300, 400));
    it.InPose = {{0, 0}, 0, 1};
    it.OutPose = {{0, -1000}, 30, 0.5f};
  });
}

void ItemOverSortedHubWithSparkles(benchmark::State& state) {
  test::ScratchFolder data("clockworld-bench-items");
  setenv("CLOCKWORLD_DATA_DIR", data.path().c_str(), 1);
  {
    Engine engine;
    game::ApplyProjectSettings();
    HubScene s;
    // The library may call this function more than once, and the builder registered below refers
    // to the local s. Clearing first drops a builder left by an earlier call, whose s is gone.
    SceneManager::ClearRegistry();
    SceneManager::Register("Hub", [&s](Scene&) { BuildHub(s); });
    SceneManager::LoadScene("Hub");
    engine.ApplyPendingLoads();
    int frame = 0;
    auto step = [&] {
      // The angle is set from the frame count and not added up, at 0.1 degrees a step, so a full
      // turn takes 3600 steps. Warm-up, reopening and measured frames share the counter, so the
      // ring never jumps.
      s.ring->transform()->SetLocalEulerAngles({0, 0.1f * static_cast<float>(frame++), 0});
      engine.Step(kFrame);
    };
    for (int i = 0; i < 3 * 512; ++i) step();  // the room's fade in
    Sparkler::ShowSparks(s.anchors, s.camera);
    // Shows the poster anew and lets its first frames (the fade's start) pass untimed.
    auto reopen = [&] {
      // Closes whatever is still shown before showing it again. The scroll that dismisses the item
      // is sent only between animations, and stepping goes on until the item is neither visible
      // nor moving; if nothing is shown, the loop is skipped.
      while (UIItemDisplay::IsVisible || UIItemDisplay::IsAnimating) {
        if (!UIItemDisplay::IsAnimating) UIItemDisplay::ScrollWheelAction(1);
        step();
      }
      UIItemDisplay::Show(s.poster);
      for (int i = 0; i < 4; ++i) step();
    };
    // Warm: a few shows through, so pools and lists have their size.
    for (int i = 0; i < 8; ++i) {
      // From the second pass on, this also closes the poster shown before, so both the opening and
      // the closing are warmed.
      reopen();
      while (UIItemDisplay::IsAnimating) step();
    }
    // Leaves a fade under way, so the first measured frame already has one to draw.
    reopen();

    std::size_t allocs = 0;
    std::size_t frames = 0;
    for (auto _ : state) {
      // Once the fade is over, the poster is closed and shown again with the timer stopped. The
      // count below is read after that, so those frames enter neither the time nor the
      // allocations. Four of a fade's 256 frames pass inside reopen, which leaves about 252 to
      // measure per show.
      if (!UIItemDisplay::IsAnimating) {
        state.PauseTiming();
        reopen();
        state.ResumeTiming();
      }
      const std::size_t before = test::AllocationCount();
      step();
      allocs += test::AllocationCount() - before;
      ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(frames));
    // Takes the same anchors as ShowSparks and runs while the engine still exists.
    Sparkler::StopSparks(s.anchors);
  }
}
BENCHMARK(ItemOverSortedHubWithSparkles)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
