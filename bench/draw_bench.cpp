// Frame cost of the drawing kit with about a thousand live shapes (circles, arrows, dashed
// vectors and polylines requested every frame, long polylines held for half a second and
// recycled), and its heap allocations per steady frame: the pools are made when the kit
// goes live, so the goal is none.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

#include "devtools/draw.h"
#include "devtools/draw_record.h"
#include "engine/camera/camera.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/scratch_folder.h"

namespace {

using engine::Vector3;
using game::DRAW;

// Asks for the frame's shapes as game code would, from its Update.
class ShapeLoad final : public engine::Component {
 public:
  void Update() override {
    const float t = engine::Time::time();
    for (int i = 0; i < 200; ++i) {
      const float x = static_cast<float>(i % 20) - 10, y = static_cast<float>(i / 20) - 5;
      DRAW::Circle({x, y, 0}, 0.4f).SetColor(engine::Color::green);
    }
    for (int i = 0; i < 150; ++i) {
      const float a = static_cast<float>(i) * 0.1f + t;
      DRAW::Arrow({0, 0, 0}, {std::cos(a) * 4, std::sin(a) * 4, 0}, 0.5f);
    }
    for (int i = 0; i < 100; ++i) {
      DRAW::GapVector({-10, static_cast<float>(i) * 0.1f - 5, 0}, {20, 0, 0}, 2).SetDepth(1);
    }
    for (int i = 0; i < 100; ++i) {
      const float y0 = static_cast<float>(i) * 0.1f - 5;
      DRAW::Line(50, [&](int k) {
        const float x = static_cast<float>(k) * 0.4f - 10;
        return Vector3(x, y0 + 0.1f * std::sin(x + t), 0);
      });
    }
    // Six long ones a frame, each held for 15 frames: about 90 live at once.
    for (int i = 0; i < 6; ++i) {
      DRAW::Line(200, [&](int k) {
        return Vector3(static_cast<float>(k) * 0.1f - 10, static_cast<float>(i), 2);
      }).HoldFor(0.49f);
    }
  }
};

void DrawFrame(benchmark::State& state) {
  test::ScratchFolder data("clockworld-bench-draw");
  setenv("CLOCKWORLD_DATA_DIR", data.path().c_str(), 1);
  {
    engine::Engine engine;
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>();
    DRAW::SetEnabled(true);
    engine::GameObject::Create("Load")->AddComponent<ShapeLoad>();

    // Past the first holds' recycling, so every list and pool cursor has settled.
    for (int i = 0; i < 60; ++i) engine.Step(1.0f / 30);

    test::AllocationScope scope;
    std::size_t frames = 0, shapes = 0;
    for (auto _ : state) {
      engine.Step(1.0f / 30);
      ++frames;
      shapes += game::DrawRecord::shapes().size();
    }
    const double n = static_cast<double>(frames);
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(scope.count()) / n);
    state.counters["shapes_per_frame"] = benchmark::Counter(static_cast<double>(shapes) / n);
    state.counters["jobs_now"] = benchmark::Counter(static_cast<double>(DRAW::shapeJobs().size()));
    DRAW::SetEnabled(false);
  }
}
BENCHMARK(DrawFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
