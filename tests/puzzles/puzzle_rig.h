#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/aurix.h"
#include "engine/camera/camera.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/screen/screen.h"
#include "framework/core/sister_set.h"
#include "framework/sound/audio_manager.h"
#include "scenes/scene_list.h"
#include "scenes/support/rigs.h"
#include "scenes/support/scene_builder.h"
#include "tests/support/engine_test.h"
#include "tests/support/pointer_helpers.h"

namespace game::testing {

// A scene "Rig" with the project's layers, the input service and a main camera ten
// units in front of the origin looking along +z, plus what `build` adds; built as a
// scene is, so scene values are in place before anything wakes. 1920 x 1080 at 250 dpi:
// a millimetre is 12 pixels.
class PuzzleRigTest : public test::EngineTest {
 protected:
  static constexpr float kPxPerMm = 12.0f;

  void SetUp() override {
    EngineTest::SetUp();
    ApplyProjectSettings();
    engine::Screen::SetResolution(1920, 1080);
    engine::Screen::SetDpi(250);
    SisterSet::SetBrenna(true);
    engine::SceneManager::ClearRegistry();
    engine::SceneManager::Register("Rig", [this](engine::Scene& scene) {
      SceneBuilder b(scene);
      BuildInputService(b);
      camera = BuildMainCamera(b, {0, 0, -10});
      if (build) build(b);
    });
  }

  // Loads the rig and lets it run its first frame; the recorded sound calls start empty.
  void Open(std::function<void(SceneBuilder&)> fn) {
    build = std::move(fn);
    LoadSceneNow("Rig");
    AudioManager::Instance();
    StepFrames(1);
    engine::Aurix::ClearCalls();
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
  static engine::Vector2 Pointer() {
    const engine::Vector3 p = engine::Input::mousePosition();
    return {p.x, p.y};
  }

  // "event@emitter" of every posted event, in order.
  static std::vector<std::string> Events() {
    std::vector<std::string> out;
    for (const engine::AurixCall& c : engine::Aurix::calls()) {
      if (c.op == engine::AurixOp::PostEvent) out.push_back(c.name + "@" + c.emitterName);
    }
    return out;
  }
  // The values of one parameter, in order.
  static std::vector<float> Rtpcs(const std::string& name) {
    std::vector<float> out;
    for (const engine::AurixCall& c : engine::Aurix::calls()) {
      if (c.op == engine::AurixOp::SetRTPC && c.name == name) out.push_back(c.number);
    }
    return out;
  }

  std::function<void(SceneBuilder&)> build;
  engine::Camera* camera = nullptr;
};

}  // namespace game::testing
