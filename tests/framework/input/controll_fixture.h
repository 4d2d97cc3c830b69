/*
 * This fixture sets up the input service with a known screen, named cast layers and a main camera,
 * and turns what the service reports into a list of strings. SetUp subscribes a recorder to each
 * of five static events, so a test can compare the exact order of taps and swipes. Press, Hold and
 * Release change the simulated pointer and then step a frame, so the service sees each change in a
 * frame of its own.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/screen/screen.h"
#include "framework/input/controll.h"
#include "scenes/support/rigs.h"
#include "scenes/support/scene_builder.h"
#include "tests/support/engine_test.h"

namespace game::testing {

using namespace engine;

// A scene with the cast layers, a main camera ten units in front of the origin looking
// at it, and the input service. At 250 dpi a millimetre is 12 pixels.
class ControllTest : public test::EngineTest {
 protected:
  static constexpr float kPxPerMm = 12.0f;
  // The middle of the 1920 by 1080 screen, where the camera's ray runs along z through the origin.
  // An object placed at x = y = 0 lies under this point.
  const Vector2 kCenter{960, 540};

  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetResolution(1920, 1080);
    Screen::SetDpi(250);
    LayerMask::SetLayerName(8, "CastOrder0");
    LayerMask::SetLayerName(9, "CastOrder1");
    LayerMask::SetLayerName(10, "CastOrder2");
    {
      SceneBuilder b;
      camera = BuildMainCamera(b, {0, 0, -10});
      controll = BuildInputService(b).controll;
    }
    Controll::onTappedCollider.Add(EventKey(this), [this](Collider* c, bool start) {
      events.push_back(std::string(start ? "tap3D+" : "tap3D-") +
                       (c ? c->gameObject()->name() : "?"));
    });
    // Only the first collider's name and the hit count are recorded, as in "tap2D+Backx1". Reading
    // cs[0] relies on the event being raised with at least one hit.
    Controll::onTappedColliders2D.Add(EventKey(this), [this](Collider2D** cs, int n, bool start) {
      events.push_back(std::string(start ? "tap2D+" : "tap2D-") + cs[0]->gameObject()->name() +
                       "x" + std::to_string(n));
    });
    Controll::onSwipeStart.Add(EventKey(this),
                               [this](Vector2, Vector2) { events.push_back("swipeStart"); });
    Controll::onSwipeStop.Add(EventKey(this), [this] { events.push_back("swipeStop"); });
    Controll::onTapUp.Add(EventKey(this), [this] { events.push_back("tapUp"); });
    StepFrames(1);
  }

  // The recorders capture this fixture, so they must be removed before it is destroyed, or a later
  // event would call into a dead object. EventKey(this) must match the key used in SetUp.
  void TearDown() override {
    // The events are static: leave them, so a later case in the same process starts clean.
    Controll::onTappedCollider.Remove(EventKey(this));
    Controll::onTappedColliders2D.Remove(EventKey(this));
    Controll::onSwipeStart.Remove(EventKey(this));
    Controll::onSwipeStop.Remove(EventKey(this));
    Controll::onTapUp.Remove(EventKey(this));
    EngineTest::TearDown();
  }

  // With the default size a box at the origin spans -1 to 1, so the camera at z = -10 hits its
  // front face at z = -1.
  BoxCollider* Box(std::string name, const char* layer, Vector3 pos, Vector3 size = {2, 2, 2}) {
    GameObject* go = Make(std::move(name));
    go->SetLayer(LayerMask::NameToLayer(layer));
    go->transform()->SetPosition(pos);
    auto* box = go->AddComponent<BoxCollider>();
    box->size = size;
    return box;
  }
  CircleCollider2D* Circle(std::string name, const char* layer, Vector2 pos) {
    GameObject* go = Make(std::move(name));
    go->SetLayer(LayerMask::NameToLayer(layer));
    go->transform()->SetPosition({pos.x, pos.y, 0});
    return go->AddComponent<CircleCollider2D>();
  }

  // Frame by frame: press at p, then hold (optionally moving), then release.
  void Press(Vector2 p) {
    InputDriver::Press(p);
    StepFrames(1);
  }
  // The pointer jumps to the target in the first frame and rests there for the others; nothing is
  // interpolated.
  void Hold(int frames, Vector2 to) {
    for (int i = 0; i < frames; ++i) {
      InputDriver::Move(to);
      StepFrames(1);
    }
  }
  void Release() {
    InputDriver::Release();
    StepFrames(1);
  }

  Camera* camera = nullptr;
  Controll* controll = nullptr;
  std::vector<std::string> events;
};

}  // namespace game::testing
