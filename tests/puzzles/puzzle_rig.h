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
#include "tests/support/rig_test.h"

namespace game::testing {

// A rig with the project's layers, the input service and a main camera ten units in front
// of the origin looking along +z, plus what `build` adds. 250 dpi: a millimetre is 12 pixels.
class PuzzleRigTest : public RigTest {
 protected:
  static constexpr float kPxPerMm = 12.0f;

  PuzzleRigTest() : RigTest(250) {}

  void BuildRig(SceneBuilder& b) override {
    BuildInputService(b);
    camera = BuildMainCamera(b, {0, 0, -10});
  }

  // Loads the rig and lets it run its first frame; the recorded sound calls start empty.
  void Open(std::function<void(SceneBuilder&)> fn) {
    LoadRig(std::move(fn));
    StepFrames(1);
    engine::Aurix::ClearCalls();
  }

  static engine::Vector2 Pointer() {
    const engine::Vector3 p = engine::Input::mousePosition();
    return {p.x, p.y};
  }

  // The values of one parameter, in order.
  static std::vector<float> Rtpcs(const std::string& name) {
    std::vector<float> out;
    for (const engine::AurixCall& c : engine::Aurix::calls()) {
      if (c.op == engine::AurixOp::SetRTPC && c.name == name) out.push_back(c.number);
    }
    return out;
  }
};

}  // namespace game::testing
