// Frame cost of a chapter text typing its letters beside a text laid along a 20-joint
// rope whose end swings (the rope rebuilt, the letters re-laid and re-faded every frame),
// and its heap allocations per steady frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "framework/sound/audio_manager.h"
#include "interface/text/xml_read.h"
#include "tests/interface/text_anim/text_anim_rig.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/scratch_folder.h"

namespace {

constexpr float kFrame = 1.0f / 30;

void ChapterTypingBesideRopeText(benchmark::State& state) {
  test::ScratchFolder dir("clockworld-bench-textanim");
  setenv("CLOCKWORLD_DATA_DIR", dir.path().c_str(), 1);
  {
    engine::Engine engine;
    std::string line;
    for (int i = 0; i < 40; ++i) line += "tick tock ";  // 400 characters, 320 drawn
    game::XmlRead::LoadFromText("<allTexts><text id=\"Long\"><en>" + line +
                                "</en></text></allTexts>");
    game::AudioManager::Instance();
    game::textanimrig::ChapterRig chapter = game::textanimrig::MakeChapterText();
    game::SimplePath* rope = game::textanimrig::MakeWavePath(20);
    game::textanimrig::MakeSplineText(rope, "the rope remembers every knot");
    engine::Transform* end = rope->joints[19].get();
    engine.Step(kFrame);

    bool done = false;
    int frame = 0;
    auto step = [&] {
      end->SetPosition(engine::Vector3(19, std::sin(0.1f * static_cast<float>(frame++)), 0));
      engine.Step(kFrame);
    };
    // Types the text anew; its first frames (the fades) are not steady.
    auto restart = [&] {
      done = false;
      game::ChapterTextAnim::ShowText(
          "Long", [&done] { done = true; }, 0);
      for (int i = 0; i < 20; ++i) step();
    };
    restart();

    std::size_t allocs = 0;
    std::size_t frames = 0;
    for (auto _ : state) {
      if (chapter.arrow->gameObject()->activeSelf()) {
        // Typed out: release the arrow, let the text fade and type it again, untimed.
        state.PauseTiming();
        engine::InputDriver::Tap(chapter.ArrowOnScreen());
        while (!done) step();
        restart();
        state.ResumeTiming();
      }
      const std::size_t before = test::AllocationCount();
      step();
      // The frame in which typing ends posts its stop sound and starts the arrow's fade:
      // not a steady frame.
      if (!chapter.arrow->gameObject()->activeSelf()) {
        allocs += test::AllocationCount() - before;
        ++frames;
      }
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(frames));
  }
}
BENCHMARK(ChapterTypingBesideRopeText)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
