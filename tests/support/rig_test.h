#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/aurix.h"
#include "engine/camera/camera.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/screen/screen.h"
#include "framework/core/sister_set.h"
#include "framework/sound/audio_manager.h"
#include "scenes/scene_list.h"
#include "scenes/support/scene_builder.h"
#include "tests/support/engine_test.h"

namespace game::testing {

// A scene "Rig" on a 1920 x 1080 screen of the given dpi, played as Brenna: what the
// fixture's `BuildRig` puts in every rig, then what the case's `build` adds; built as a
// scene is, so scene values are in place before anything wakes.
class RigTest : public test::EngineTest {
 protected:
  explicit RigTest(int dpi) : dpi_(dpi) {}

  void SetUp() override {
    EngineTest::SetUp();
    ApplyProjectSettings();
    engine::Screen::SetResolution(1920, 1080);
    engine::Screen::SetDpi(dpi_);
    SisterSet::SetBrenna(true);
    engine::SceneManager::ClearRegistry();
    engine::SceneManager::Register("Rig", [this](engine::Scene& scene) {
      SceneBuilder b(scene);
      BuildRig(b);
      if (build) build(b);
    });
  }

  virtual void BuildRig(SceneBuilder& b) = 0;

  // Loads the rig with `fn` as its build; the sound service is made.
  void LoadRig(std::function<void(SceneBuilder&)> fn) {
    build = std::move(fn);
    LoadSceneNow("Rig");
    AudioManager::Instance();
  }

  // Frame by frame: press at p, hold (moving to p), release.
  void Press(engine::Vector2 p) {
    engine::InputDriver::Press(p);
    StepFrames(1);
  }
  void Hold(int frames, engine::Vector2 to) {
    for (int i = 0; i < frames; ++i) {
      engine::InputDriver::Move(to);
      StepFrames(1);
    }
  }
  void Release() {
    engine::InputDriver::Release();
    StepFrames(1);
  }
  static engine::Vector2 At(const engine::Vector3& world) {
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }

  // "event@emitter" of every posted event, in order.
  static std::vector<std::string> Events() {
    std::vector<std::string> out;
    for (const engine::AurixCall& c : engine::Aurix::calls()) {
      if (c.op == engine::AurixOp::PostEvent) out.push_back(c.name + "@" + c.emitterName);
    }
    return out;
  }

  std::function<void(SceneBuilder&)> build;
  engine::Camera* camera = nullptr;

 private:
  int dpi_;
};

}  // namespace game::testing
