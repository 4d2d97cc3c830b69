#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "scenes/title/loading_scene.h"
#include "tests/support/engine_test.h"

namespace game::testing {

// Moves its object into the keep-across-loads scene, as a scene set-up does for the
// covered loads' manager and cover.
class KeepAcrossLoads : public engine::Component {
 public:
  void Awake() override { engine::DontDestroyOnLoad(gameObject()); }
};

// The build's scenes by name, each with one marker object; the first scene is built by
// the test. Records every scene load with its game time.
class SceneFlowTest : public test::EngineTest {
 protected:
  struct Loaded {
    std::string name;
    float time;
  };

  void SetUp() override {
    EngineTest::SetUp();
    engine::SceneManager::ClearRegistry();
    engine::SceneManager::Register("TitleScreen_New", [this](engine::Scene&) {
      engine::GameObject::Create("Title");
      if (buildTitle) buildTitle();
    });
    engine::SceneManager::Register("LoadingScene", BuildLoadingScene);
    for (const char* name : {"Level1", "Level2", "VornBrenna", "VarnIsolde"}) {
      engine::SceneManager::Register(
          name, [name](engine::Scene&) { engine::GameObject::Create(std::string(name) + "Root"); });
    }
    listener_ = engine::SceneManager::AddSceneLoadedListener(
        [this](engine::Scene& s, engine::LoadSceneMode) {
          loaded.push_back({s.name(), engine::Time::time()});
        });
  }
  void TearDown() override {
    engine::SceneManager::RemoveSceneLoadedListener(listener_);
    EngineTest::TearDown();
  }

  void LoadTitle() {
    LoadSceneNow("TitleScreen_New");
    loaded.clear();
  }
  std::vector<std::string> LoadedNames() const {
    std::vector<std::string> out;
    for (const Loaded& l : loaded) out.push_back(l.name);
    return out;
  }
  std::string ActiveScene() const { return engine::SceneManager::GetActiveScene()->name(); }

  std::function<void()> buildTitle;
  std::vector<Loaded> loaded;

 private:
  int listener_ = 0;
};

}  // namespace game::testing
