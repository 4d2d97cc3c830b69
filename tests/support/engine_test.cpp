/*
 * Gives each test case its own data folder, cleared log, engine and random seed, then drives that
 * engine by hand. Game time moves on only as the stepping helpers call Step, and the log helpers
 * read the entries captured since SetUp.
 */
#include "tests/support/engine_test.h"

#include <cstdlib>

#include "engine/math/random.h"

namespace test {

void EngineTest::SetUp() {
  scratch_ = std::make_unique<ScratchFolder>("clockworld-test");
  dataDir_ = scratch_->path();
  // Set before the engine is built, so the folder is already in place for its constructor.
  setenv("CLOCKWORLD_DATA_DIR", dataDir_.c_str(), 1);
  engine::Debug::ClearEntries();
  engine_ = std::make_unique<engine::Engine>();
  engine::Random::InitState(static_cast<int>(seed_));
}

void EngineTest::TearDown() {
  // The engine goes first, while its data folder still exists.
  engine_.reset();
  scratch_.reset();
}

void EngineTest::StepFrames(int frames, float dt) {
  for (int i = 0; i < frames; ++i) engine_->Step(dt);
}

void EngineTest::StepSeconds(float seconds, float dt) {
  // The tolerance keeps rounding error from costing an extra frame. From time 0, 0.1 s at 1/32
  // takes four steps, ending at 0.125.
  double end = engine::Time::timeAsDouble() + seconds;
  while (engine::Time::timeAsDouble() < end - 1e-9) engine_->Step(dt);
}

engine::Scene* EngineTest::LoadSceneNow(std::string_view name, engine::LoadSceneMode mode) {
  engine::SceneManager::LoadScene(name, mode);
  engine_->ApplyPendingLoads();
  return engine::SceneManager::GetSceneByName(name);
}

engine::GameObject* EngineTest::Make(std::string name, engine::GameObject* parent) {
  engine::GameObject* go = engine::GameObject::Create(std::move(name));
  if (parent) go->transform()->SetParent(parent->transform(), false);
  return go;
}

bool EngineTest::LogContains(std::string_view text) const { return LogCount(text) > 0; }
std::size_t EngineTest::LogCount(std::string_view text) const {
  return engine::Debug::CountContaining(text);
}

std::vector<std::string> EngineTest::LogLines(engine::LogType type) const {
  std::vector<std::string> out;
  for (const auto& e : engine::Debug::Entries()) {
    if (e.type == type) out.push_back(e.message);
  }
  return out;
}

}  // namespace test
