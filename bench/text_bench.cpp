// Cost of the text table: the first lookup of a run (the resource read from disk and
// parsed into the table) and a lookup afterwards, with its markup expansion.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/player_prefs.h"
#include "engine/resources/resources.h"
#include "engine/resources/text_asset.h"
#include "interface/text/xml_read.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/scratch_folder.h"

namespace {

using game::XmlRead;

// A data folder of its own under TMPDIR, removed at the end.
struct ScratchData {
  test::ScratchFolder folder{"clockworld-bench-text"};
  ScratchData() { setenv("CLOCKWORLD_DATA_DIR", folder.path().c_str(), 1); }
};

void FirstGetText(benchmark::State& state) {
  ScratchData data;
  engine::Engine engine;
  engine::PlayerPrefs::SetString("GameLanguage", "ger");
  std::size_t bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    XmlRead::Unload();
    engine::Resources::UnloadUnusedAssets();  // the file is read again, as at a start
    state.ResumeTiming();
    benchmark::DoNotOptimize(XmlRead::GetText("Before_Intro"));
  }
  if (auto asset = engine::Resources::Load<engine::TextAsset>(XmlRead::kResourceName))
    bytes = asset->bytes().size();
  state.counters["entries"] = static_cast<double>(XmlRead::lines()->size());
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(FirstGetText)->Unit(benchmark::kMicrosecond);

// Until the full table arrives: a made-up one of the expected size (1000 IDs in ten
// languages, about 1 MB), parsed from memory.
void ParseTableOf1000(benchmark::State& state) {
  ScratchData data;
  engine::Engine engine;
  std::string xml = "<allTexts>\n";
  for (int i = 0; i < 1000; ++i) {
    xml += "  <text ID=\"Level2_Basement_Line_" + std::to_string(i) + "\">\n";
    for (const char* key : {"en", "dk", "swe", "ger", "fra", "chi", "jp", "kor", "sp", "bra"}) {
      xml += std::string("    <") + key + ">" + std::string(90, 'w') + " #n #n " +
             std::string(40, 'v') + "</" + key + ">\n";
    }
    xml += "  </text>\n";
  }
  xml += "</allTexts>\n";
  for (auto _ : state) XmlRead::LoadFromText(xml);
  state.counters["bytes"] = static_cast<double>(xml.size());
}
BENCHMARK(ParseTableOf1000)->Unit(benchmark::kMillisecond);

void GetText(benchmark::State& state) {
  ScratchData data;
  engine::Engine engine;
  engine::PlayerPrefs::SetString("GameLanguage", "ger");
  XmlRead::GetText("Before_World_B");
  test::AllocationScope scope;
  std::size_t lookups = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(XmlRead::GetText("Before_World_B"));
    ++lookups;
  }
  state.counters["allocs_per_lookup"] =
      benchmark::Counter(static_cast<double>(scope.count()) / static_cast<double>(lookups));
}
BENCHMARK(GetText);

}  // namespace

BENCHMARK_MAIN();
