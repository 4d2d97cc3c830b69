#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/scene.h"
#include "scenes/support/scene_builder.h"
#include "tests/support/engine_test.h"

namespace game::testing {

// Scenes built with the kit, so every scene value is in place before anything wakes.
class SceneTest : public test::EngineTest {
 protected:
  void Load(std::function<void(SceneBuilder&)> build, const std::string& name = "Level1") {
    engine::SceneManager::ClearRegistry();
    engine::SceneManager::Register(name, [build = std::move(build)](engine::Scene&) {
      SceneBuilder b;
      build(b);
    });
    LoadSceneNow(name);
  }
};

}  // namespace game::testing
