#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/aurix.h"
#include "engine/core/scene.h"
#include "engine/math/mathf.h"
#include "framework/core/sister_set.h"
#include "framework/sound/audio_manager.h"
#include "tests/framework/input/controll_fixture.h"
#include "tests/framework/sound/sound_test_support.h"

namespace game::testing {

// The input service's scene (main camera ten units back looking along +z, 1920 x 1080,
// 12 pixels a millimetre) with the sound service, and puzzle pieces built as a scene
// builds them: their values in place before anything wakes.
class TurnTest : public ControllTest {
 protected:
  void SetUp() override {
    ControllTest::SetUp();
    SisterSet::SetBrenna(true);
    AudioManager::Instance();
  }

  // Builds, starts (one frame) and forgets the sounds posted so far.
  template <typename Fn>
  void BuildPiece(Fn fn) {
    Scene* scene = SceneManager::GetActiveScene();
    engine_->Build(scene, [&] {
      SceneBuilder b(*scene);
      fn(b);
    });
    StepFrames(1);
    engine::Aurix::ClearCalls();
  }

  Vector2 ScreenOf(const Vector3& world) const {
    const Vector3 p = camera->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  // `pixels` from a world point's place on screen, `degrees` counter-clockwise from right.
  Vector2 Around(const Vector3& world, float degrees, float pixels = 60) const {
    const float r = degrees * Mathf::Deg2Rad;
    return ScreenOf(world) + Vector2(std::cos(r) * pixels, std::sin(r) * pixels);
  }
  // Press and release in one frame: down and up, never held.
  void TapInOneFrame(Vector2 p) {
    InputDriver::Press(p);
    InputDriver::Release(p);
    StepFrames(1);
  }
  // Vertical strokes of `perFrame` pixels over `frames` frames while held.
  void Stroke(float perFrame, int frames) {
    Vector2 at{Input::mousePosition().x, Input::mousePosition().y};
    for (int i = 0; i < frames; ++i) {
      at.y += perFrame;
      Hold(1, at);
    }
  }
  // While held, the pointer goes round a world point's place on screen, `pixels` out:
  // from `fromDegrees` on by `degreesPerFrame`, one frame each.
  void Circle(const Vector3& world, float fromDegrees, float degreesPerFrame, int frames,
              float pixels = 60) {
    for (int i = 1; i <= frames; ++i) {
      Hold(1, Around(world, fromDegrees + degreesPerFrame * static_cast<float>(i), pixels));
    }
  }
  // The value of the latest setting of a parameter on an emitter; NaN when none.
  static float LastRtpc(const std::string& name, const std::string& emitter) {
    float value = std::nanf("");
    for (const engine::AurixCall& c : engine::Aurix::calls()) {
      if (c.op == engine::AurixOp::SetRTPC && c.name == name && c.emitterName == emitter) {
        value = c.number;
      }
    }
    return value;
  }
  // The recorded posts and parameters of one emitter, "rtpc" lines without their values.
  std::vector<std::string> SoundsOf(const std::string& emitter) const {
    std::vector<std::string> out;
    for (const std::string& s : soundtest::Posted()) {
      if (s.size() < emitter.size() + 1 ||
          s.compare(s.size() - emitter.size() - 1, std::string::npos, "@" + emitter) != 0) {
        continue;
      }
      out.push_back(s.rfind("rtpc ", 0) == 0 ? s.substr(0, s.find('=')) : s);
    }
    return out;
  }
  static float LocalZ(const Component* c) { return c->transform()->localEulerAngles().z; }
};

}  // namespace game::testing
