#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/aurix.h"
#include "engine/camera/camera.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/pointer_target.h"
#include "engine/screen/screen.h"
#include "framework/core/sister_set.h"
#include "framework/input/cut_scene.h"
#include "framework/rooms/hub01.h"
#include "framework/rooms/room_manager.h"
#include "framework/sound/audio_manager.h"
#include "framework/sound/play_forest_ambience.h"
#include "framework/sound/theme_and_ambience.h"
#include "interface/text/xml_text.h"
#include "scenes/level1/level1_intro.h"
#include "scenes/scene_list.h"
#include "scenes/support/rigs.h"
#include "scenes/support/scene_builder.h"
#include "tests/framework/fade/effect_rig.h"
#include "tests/interface/text_anim/text_anim_rig.h"
#include "tests/support/engine_test.h"

namespace game::testing {

// Level 1 cut down to its story road: input, camera rig, effect camera, ambience, the
// chapter text (far off to the side, with its own camera), the room manager with the
// hub (hidden), the pre-intro and intro, the arrival on the hub and the year counter.
class StoryRigTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ApplyProjectSettings();
    engine::Screen::SetResolution(1920, 1080);
    SisterSet::SetBrenna(true);
    SceneManager::ClearRegistry();
    SceneManager::Register("Story", [this](Scene&) { Build(); });
  }

  void Load() {
    LoadSceneNow("Story");
    engine::Aurix::ClearCalls();
  }

  void Build() {
    SceneBuilder b;
    BuildInputService(b);
    CameraRig cams = BuildCameraRig(b);
    camera = cams.camera;
    effects.Build();
    SceneNode amb = b.Object("Ambience");
    amb.Add<ThemeAndAmbience>();
    forAmb = amb.Add<PlayForestAmbience>();
    chapter = textanimrig::MakeChapterText();
    // Out of the main camera's way.
    chapter.root->transform()->SetPosition({1000, 0, 0});
    chapter.cam->transform()->SetPosition({1000, 0, -10});

    RoomShell shell = BuildRoomShell(b);
    manager = shell.manager;
    hub = shell.AddRoom<Hub01>(b, "Hub", false);
    hub->fadeTiming = {0.5f, 0, 0, 0.5f};
    SCENE_LINK(b, hub, zoom, "CamRig");
    road = BuildLevel1Intro(b, shell, camera, hub, forAmb);
    BuildClockWorldArrival(b, hub, camera);
    years = BuildTimeTravelDisplay(b, camera);
  }

  // The ID of the chapter text on screen ("" when none).
  std::string ChapterID() const {
    if (!ChapterTextAnim::Animating) return "";
    return chapter.root->GetComponent<XmlText>()->ID;
  }
  // Steps until the text waits on its arrow, then taps the arrow; true once done.
  bool CloseChapterText(int limit = 32 * 30) {
    int frames = 0;
    while (!chapter.arrow->gameObject()->activeInHierarchy() && frames++ < limit) StepFrames(1);
    if (frames >= limit) return false;
    StepFrames(2);
    InputDriver::Press(chapter.ArrowOnScreen());
    StepFrames(1);
    InputDriver::Release(chapter.ArrowOnScreen());
    StepFrames(1);
    return true;
  }
  void Tap(engine::Vector2 p) {
    InputDriver::Press(p);
    StepFrames(1);
    InputDriver::Release(p);
    StepFrames(1);
  }
  engine::Vector2 OnScreen(const char* path) {
    engine::Vector2 p;
    EXPECT_TRUE(engine::PointerTarget::ScreenPointOf(path, p)) << path;
    return p;
  }
  engine::Vector2 OnScreen(const engine::Vector3& world) const {
    const engine::Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  // Held, in steps of at most 20 pixels, so a part forbids the camera swipe in time.
  void DragTo(engine::Vector2 to) {
    engine::Vector2 at = engine::Input::mousePosition();
    while (at.x != to.x || at.y != to.y) {
      const float dx = std::clamp(to.x - at.x, -20.0f, 20.0f);
      const float dy = std::clamp(to.y - at.y, -20.0f, 20.0f);
      at = {at.x + dx, at.y + dy};
      InputDriver::Move(at);
      StepFrames(1);
    }
  }
  bool StepUntil(const std::function<bool()>& done, float seconds) {
    for (float t = 0; t < seconds; t += kFrame) {
      if (done()) return true;
      StepFrames(1);
    }
    return done();
  }
  static int Posts(const std::string& name) {
    int n = 0;
    for (const engine::AurixCall& c : engine::Aurix::calls()) {
      n += c.op == engine::AurixOp::PostEvent && c.name == name ? 1 : 0;
    }
    return n;
  }

  engine::Camera* camera = nullptr;
  EffectRig effects;
  PlayForestAmbience* forAmb = nullptr;
  textanimrig::ChapterRig chapter;
  RoomManager* manager = nullptr;
  Hub01* hub = nullptr;
  Level1Intro road;
  engine::GameObject* years = nullptr;
};

}  // namespace game::testing
