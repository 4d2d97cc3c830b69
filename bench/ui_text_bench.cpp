// Mesh text layout and UI ray casts: cost per frame and heap allocations once warm.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/text/typeset.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/counting_allocator.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 30;

// Five letters and a space repeat until the length reaches 402, the first multiple of six not
// below 400; the resize then trims it to 66 whole words and a last one of four letters.
std::string LongText(char letter) {
  std::string s;
  while (s.size() < 400) s += std::string(5, letter) + ' ';
  s.resize(400);
  return s;
}

// A 400-character text changed, laid out in the render phase and pushed every frame.
void TextLayoutAndPush(benchmark::State& state) {
  Engine engine;
  auto* text = GameObject::Create("Credits")->AddComponent<Typeset>();
  text->SetFontSize(10);
  // Equal lengths but different letters, so each SetText brings a different string from the one
  // before while the character count stays the same.
  const std::string texts[2] = {LongText('a'), LongText('b')};
  std::size_t frame = 0;
  auto step = [&] {
    text->SetText(texts[frame++ % 2]);
    // The step comes first because it lays out the new text; the loop below then edits the
    // vertices of that layout, which UpdateVertexData pushes.
    engine.Step(kFrame);
    for (MeshInfo& mi : text->textInfo().meshInfo) {
      for (Vector3& v : mi.vertices) v.y += 0.001f;
    }
    text->UpdateVertexData();
  };
  for (int i = 0; i < 5; ++i) step();  // warm up: arrays, meshes, queues

  // Opened after the warm-up, so the growth of the first frames stays out of the count that is
  // divided by the frames below.
  test::AllocationScope scope;
  std::size_t frames = 0;
  for (auto _ : state) {
    step();
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(scope.count()) / static_cast<double>(frames));
  state.SetItemsProcessed(static_cast<std::int64_t>(frames) * 400);
}
BENCHMARK(TextLayoutAndPush)->Unit(benchmark::kMicrosecond);

// One ray cast at the screen's centre over 200 overlapping graphics of one canvas.
void UiRaycast200(benchmark::State& state) {
  Engine engine;
  GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<GraphicRaycaster>();
  for (int i = 0; i < 200; ++i) {
    GameObject* go = GameObject::Create("Item");
    go->transform()->SetParent(canvas->transform(), false);
    auto* image = go->AddComponent<Image>();
    // Offsets run from 0 to 19, so ten of the 200 images share each position.
    image->rectTransform()->SetAnchoredPosition(Vector2(static_cast<float>(i % 20), 0));
  }
  engine.Step(kFrame);
  EventSystem* system = EventSystem::current();
  PointerEventData pointer(system);
  pointer.position = Vector2(960, 540);
  std::vector<RaycastResult> hits;
  // Room for more than the 200 graphics, so one hit for each fits without growing the vector.
  hits.reserve(256);
  system->RaycastAll(pointer, hits);  // warm up

  test::AllocationScope scope;
  std::size_t casts = 0;
  for (auto _ : state) {
    system->RaycastAll(pointer, hits);
    benchmark::DoNotOptimize(hits.data());
    ++casts;
  }
  state.counters["allocs_per_cast"] =
      benchmark::Counter(static_cast<double>(scope.count()) / static_cast<double>(casts));
  state.counters["hits"] = static_cast<double>(hits.size());
}
BENCHMARK(UiRaycast200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
