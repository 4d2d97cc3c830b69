// Frame cost of the clock-shop radio while its knob is dragged to and fro between two
// stations: the dial read, the drag-speed and frequency parameters sent, and the station
// text of 300 letters drifting, fading and pushed back with its blob; heap allocations per
// steady frame (no station change, so no text is laid out anew).
#include <benchmark/benchmark.h>

#include "bench/driven_frames.h"

#include <cstdlib>
#include <string>

#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "framework/sound/audio_manager.h"
#include "interface/text/xml_read.h"
#include "puzzles/radio.h"
#include "puzzles/radio_jumble.h"
#include "scenes/pieces/radio_piece.h"
#include "scenes/scene_list.h"
#include "scenes/support/rigs.h"
#include "scenes/support/scene_builder.h"
#include "tests/support/scratch_folder.h"

namespace {

constexpr float kFrame = 1.0f / 30;

// Every station's both halves: 300 drawn letters in 60 words of five (359 characters).
std::string LongTable() {
  std::string line;
  for (int word = 0; word < 60; ++word) line += word == 0 ? "tunes" : " tunes";
  std::string table = "<allTexts>";
  for (int level : {1, 3}) {
    for (int n = 1; n <= 4; ++n) {
      for (int part = 1; part <= 2; ++part) {
        table += "<text id=\"Level" + std::to_string(level) + "_Clockshop_Radio_Station" +
                 std::to_string(n) + "_Part" + std::to_string(part) + "\"><en>" + line +
                 "</en></text>";
      }
    }
  }
  return table + "</allTexts>";
}

void RadioTunedBetweenStations(benchmark::State& state) {
  test::ScratchFolder data("clockworld-bench-radio");
  setenv("CLOCKWORLD_DATA_DIR", data.path().c_str(), 1);
  engine::Engine engine;
  game::XmlRead::LoadFromText(LongTable());
  game::ApplyProjectSettings();
  engine::SceneManager::ClearRegistry();
  game::RadioPiece piece;
  engine::SceneManager::Register("Bench", [&piece](engine::Scene& scene) {
    game::SceneBuilder b(scene);
    game::BuildInputService(b);
    game::BuildMainCamera(b, {0, 0, -10});
    game::RadioPieceSettings s;
    s.knobStart = 0.22f;  // on the first station
    piece = game::BuildRadioPiece(b, s);
  });
  engine::SceneManager::LoadScene("Bench");
  engine.ApplyPendingLoads();
  game::AudioManager::Instance();
  engine.Step(kFrame);

  engine::Camera* cam = engine::Camera::main();
  auto screenX = [cam](float place) {
    return cam->WorldToScreenPoint({-1.5f + 3 * place, 0, 0}).x;
  };
  const float y = cam->WorldToScreenPoint({0, 0, 0}).y;
  engine::InputDriver::Press({screenX(0.22f), y});
  engine.Step(kFrame);

  // From the first station (0.22) to near the middle of the gap (0.32) and back, 30
  // frames each way: the first station stays the nearest.
  int frame = 0;
  bench::DriverAllocations driver;
  bench::MeasureFrames(state, driver, 120, [&] {
    const int k = frame++ % 60;
    driver.Move({screenX(0.22f + 0.1f * static_cast<float>(k < 30 ? k : 60 - k) / 30.0f), y});
    engine.Step(kFrame);
  });
  state.counters["letters"] = benchmark::Counter(piece.jumble->meshText.charCount);
  state.counters["station"] = benchmark::Counter(piece.jumble->currentStation);
  state.counters["held"] = benchmark::Counter(game::Radio::AdjustingStation);
}
BENCHMARK(RadioTunedBetweenStations)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
