#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/aurix.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/screen/screen.h"
#include "framework/core/sister_set.h"
#include "framework/input/controll.h"
#include "framework/save/save_system.h"
#include "interface/main_menu.h"
#include "scenes/scene_list.h"
#include "scenes/support/rigs.h"
#include "scenes/support/scene_builder.h"
#include "scenes/title/loading_scene.h"
#include "tests/support/engine_test.h"
#include "tests/support/pointer_helpers.h"

namespace game::testing {

using namespace engine;

// The title scene as the tests lay it out: the main camera ten units back, the input
// service and whatever `build` adds; the loading scene and three marker levels, with
// every scene load recorded.
class TitleTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ApplyProjectSettings();
    Screen::SetResolution(1920, 1080);
    SceneManager::ClearRegistry();
    SceneManager::Register("TitleScreen_New", [this](Scene& scene) {
      SceneBuilder b(scene);
      camera = BuildMainCamera(b, {0, 0, -10});
      BuildInputService(b);
      if (build) build(b);
    });
    SceneManager::Register("LoadingScene", BuildLoadingScene);
    for (const char* name : {"Level1", "Level2", "Level3"}) {
      SceneManager::Register(name,
                             [name](Scene&) { GameObject::Create(std::string(name) + "Root"); });
    }
    listener_ = SceneManager::AddSceneLoadedListener(
        [this](Scene& s, LoadSceneMode) { loaded.push_back(s.name()); });
  }
  void TearDown() override {
    SceneManager::RemoveSceneLoadedListener(listener_);
    EngineTest::TearDown();
  }

  // Loads the title and runs its first frame (the starts).
  void OpenTitle() {
    LoadSceneNow("TitleScreen_New");
    loaded.clear();
    StepFrames(1);
  }

  // A 2 x 2 x 2 tap target on the layer "Default".
  SceneNode Button(SceneBuilder& b, std::string name, Vector3 at, GameObject* parent = nullptr) {
    SceneNode node = b.Object(std::move(name), parent).At(at).Layer("Default");
    node.Add<BoxCollider>([](BoxCollider& c) { c.size = {2, 2, 2}; });
    return node;
  }

  // Press on the object, release `offset` pixels to its right a frame later.
  void Tap(std::string_view name, float offset = 0) {
    const Vector2 at = test::ScreenPointOf(name);
    InputDriver::Press(at);
    StepFrames(1);
    InputDriver::Release(Vector2(at.x + offset, at.y));
    StepFrames(1);
  }

  // Leaves a save of that level and sister behind, as an earlier run would have.
  static void WriteSave(int level, bool brenna) {
    const bool before = SisterSet::Brenna();
    SisterSet::SetSister(brenna);
    SaveSystem::CurrentLevel = level;
    MainMenu::Load = true;
    SaveSystem::Save();
    MainMenu::Load = false;
    SaveSystem::CurrentLevel = 0;
    SisterSet::SetSister(before);
  }

  // The events posted since the last ClearCalls, as "event@emitter".
  static std::vector<std::string> Posted() {
    std::vector<std::string> out;
    for (const AurixCall& call : Aurix::calls()) {
      if (call.op == AurixOp::PostEvent) out.push_back(call.name + "@" + call.emitterName);
    }
    return out;
  }

  std::function<void(SceneBuilder&)> build;
  std::vector<std::string> loaded;
  Camera* camera = nullptr;

 private:
  int listener_ = 0;
};

}  // namespace game::testing
