#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "tests/support/scratch_folder.h"

namespace test {

// A fresh engine per test case, a data folder of its own under TMPDIR, a seeded generator and
// stepping at a fixed frame time. 1/32 s is exact in binary, so time sums are exact.
class EngineTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 32.0f;

  void SetUp() override;
  void TearDown() override;

  void StepFrames(int frames, float dt = kFrame);
  // Steps whole frames until at least this much game time has passed.
  void StepSeconds(float seconds, float dt = kFrame);
  // Loads a registered scene at once (alone, unless additive).
  engine::Scene* LoadSceneNow(std::string_view name,
                              engine::LoadSceneMode mode = engine::LoadSceneMode::Single);
  // An object in the active scene, optionally under a parent.
  engine::GameObject* Make(std::string name, engine::GameObject* parent = nullptr);

  // The captured log.
  bool LogContains(std::string_view text) const;
  std::size_t LogCount(std::string_view text) const;
  std::vector<std::string> LogLines(engine::LogType type) const;

  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<ScratchFolder> scratch_;
  std::filesystem::path dataDir_;  // the scratch folder, also the persistent data folder
  std::uint32_t seed_ = 12345;
};

// Records named calls so a test can assert the exact sequence.
struct CallLog {
  std::vector<std::string> calls;
  void Add(std::string s) { calls.push_back(std::move(s)); }
  void Clear() { calls.clear(); }
};

}  // namespace test
