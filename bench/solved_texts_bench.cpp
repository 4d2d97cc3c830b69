// Frame cost of the found letters' flight: a spilled text of 300 characters flying, one
// after another, to its goal text, each letter posed through its mesh text every frame,
// and the heap allocations per frame of the flight once warm.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/animation_curve.h"
#include "engine/text/typeset.h"
#include "engine/ui/rect_transform.h"
#include "framework/sound/audio_manager.h"
#include "levels/level2/house_rope.h"
#include "levels/level2/hunt_the_lizzard.h"
#include "levels/level2/puddle_text.h"
#include "levels/level2/solved_texts.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/scratch_folder.h"

namespace {

constexpr float kFrame = 1.0f / 30;

engine::Typeset* TextOf(const char* name, const std::string& words, engine::Vector3 at) {
  auto* go = engine::GameObject::Create(name);
  go->transform()->SetPosition(at);
  auto* t = go->AddComponent<engine::Typeset>();
  t->SetFontSize(2);
  t->rectTransform()->SetSizeDelta(engine::Vector2(20, 6));
  t->SetText(words);
  return t;
}

void FoundLettersFlight(benchmark::State& state) {
  test::ScratchFolder dir("clockworld-bench-solvedtexts");
  setenv("CLOCKWORLD_DATA_DIR", dir.path().c_str(), 1);
  {
    engine::Engine engine;
    game::AudioManager::Instance();
    std::string words;
    for (int i = 0; i < 30; ++i) words += "wine down ";  // 300 characters, 240 drawn
    game::HouseRope::HasFallen = game::PuddleText::Spilled = game::HuntTheLizzard::Trapped = true;
    game::SolvedTexts::Solved = true;  // held until the first measured flight
    auto* wineGo = engine::GameObject::Create("Wine");
    auto* wine = wineGo->AddComponent<game::PuddleText>();
    wine->richText = TextOf("WineText", words, {0, -4, 0});
    wine->puddleGrowth = engine::AnimationCurve({engine::Keyframe(0, 1), engine::Keyframe(1, 1)});
    auto* flightGo = engine::GameObject::Create("SolvedTexts");
    auto* flight = flightGo->AddComponent<game::SolvedTexts>();
    flight->textMeshes[0] = TextOf("WineGoal", words, {2, 4, 0});
    flight->puddle = wine;
    engine.Step(kFrame);

    // A fresh flight: the letters back in the puddle, untimed.
    auto restart = [&] {
      wine->blockedChars = 0;
      game::SolvedTexts::Solved = false;
      for (int i = 0; i < 3; ++i) engine.Step(kFrame);  // its first frames start it
    };
    restart();
    for (int i = 0; i < 200; ++i) {  // warm: a few whole flights
      if (flight->flying().empty() && game::SolvedTexts::Solved && wine->blockedChars > 0)
        restart();
      engine.Step(kFrame);
    }
    restart();

    std::size_t allocs = 0;
    std::size_t frames = 0;
    for (auto _ : state) {
      if (flight->flying().empty()) {
        state.PauseTiming();
        restart();
        state.ResumeTiming();
      }
      const std::size_t before = test::AllocationCount();
      engine.Step(kFrame);
      allocs += test::AllocationCount() - before;
      ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(frames));
  }
}
BENCHMARK(FoundLettersFlight)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
