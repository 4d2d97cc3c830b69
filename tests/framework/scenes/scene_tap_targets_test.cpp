/*
 * Simulates taps on colliders in the title and checks which scenes load, which objects switch on
 * or off and which sounds are posted. Each test puts its objects into buildTitle, which LoadTitle
 * runs, then steps a frame and calls Tap. The camera sits at z -10 and the target at the origin,
 * so a press at the target's screen point reaches it unless another collider stands between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/aurix.h"
#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/screen/screen.h"
#include "framework/core/sister_set.h"
#include "framework/input/controll.h"
#include "framework/scenes/fade_sprite.h"
#include "framework/scenes/load_level.h"
#include "framework/scenes/load_sister_level.h"
#include "framework/scenes/screen_manager.h"
#include "scenes/scene_list.h"
#include "scenes/support/rigs.h"
#include "scenes/support/scene_builder.h"
#include "tests/framework/scenes/scene_fixture.h"
#include "tests/support/pointer_helpers.h"

namespace game::testing {
namespace {

using namespace engine;
using Strings = std::vector<std::string>;

// The title with a main camera looking at a tap target at the origin.
class SceneTapTargetTest : public SceneFlowTest {
 protected:
  void SetUp() override {
    SceneFlowTest::SetUp();
    ApplyProjectSettings();
    // Tap offsets are in pixels, so the resolution is fixed before any of them is measured.
    Screen::SetResolution(1920, 1080);
  }
  GameObject* Target(const char* name) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(LayerMask::NameToLayer("CastOrder0"));
    go->AddComponent<BoxCollider>()->size = {2, 2, 2};
    return go;
  }
  void Camera() {
    SceneBuilder b;
    BuildMainCamera(b, {0, 0, -10});
  }
  // Press on the target and release `offset` pixels to the right.
  void Tap(const char* name, float offset) {
    // The point is read once and the release is placed relative to it, so offset is the pointer's
    // whole travel. The frame between press and release lets the components see the two as
    // separate events.
    Vector2 at = test::ScreenPointOf(name);
    InputDriver::Press(at);
    StepFrames(1);
    InputDriver::Release(Vector2(at.x + offset, at.y));
    StepFrames(1);
  }
};

TEST_F(SceneTapTargetTest, LoadLevelStartsTheChosenSistersSceneOnAShortTap) {
  struct Case {
    const char* what;
    const char* tag;
    float offset;
    bool blocked;
    Strings scenes;
    bool p1, p2;
  };
  // 14 and 15 pixels stand on the two sides of the drag limit: the first still counts as a tap,
  // the second does not. Rows without scenes run through the same four-second wait, so a late load
  // would be caught too.
  const std::vector<Case> table{
      {"first sister", "Player1", 14, false, {"LoadingScene", "VornBrenna"}, true, false},
      {"second sister", "Player2", 0, false, {"LoadingScene", "VarnIsolde"}, false, true},
      {"moved 15 px", "Player1", 15, false, {}, false, false},
      {"collider in front", "Player1", 0, true, {}, false, false},
      {"other tag", "Untagged", 0, false, {}, false, false},
  };
  for (const Case& c : table) {
    // Declared outside the lambda because the objects are created only when LoadTitle runs it. The
    // lambda captures these locals by reference and is replaced in each round before it is used
    // again.
    GameObject *p1 = nullptr, *p2 = nullptr;
    buildTitle = [&] {
      Camera();
      GameObject* go = Target("Target");
      go->SetTag(c.tag);
      auto* load = go->AddComponent<LoadLevel>();
      p1 = GameObject::Create("LoadP1");
      p2 = GameObject::Create("LoadP2");
      p1->SetActive(false);
      p2->SetActive(false);
      load->loadP1 = p1;
      load->loadP2 = p2;
      if (c.blocked) {
        GameObject* wall = Target("Wall");
        // The wall is two units deep, so at z -3 it fills -4 to -2, between the camera at -10 and
        // the target's front face at -1. It takes the press in the target's place.
        wall->transform()->SetPosition({0, 0, -3});
      }
    };
    LoadTitle();
    StepFrames(1);
    Tap("Target", c.offset);
    // Read before the wait, because the load that follows replaces the title and these objects
    // with it.
    EXPECT_EQ(p1->activeSelf(), c.p1) << c.what;
    EXPECT_EQ(p2->activeSelf(), c.p2) << c.what;
    // 3.9 seconds stay below the four-second delay and 0.2 more pass it, with time left for both
    // scene hops. The record has to start afresh with each LoadTitle, or the loads of an earlier
    // row would fail the empty check.
    StepSeconds(3.9f);
    EXPECT_TRUE(loaded.empty()) << c.what << ": waits 4 seconds";
    StepSeconds(0.2f);
    EXPECT_EQ(LoadedNames(), c.scenes) << c.what;
  }
}

TEST_F(SceneTapTargetTest, LoadLoadingSceneHandsTheSisterToTheCoveredLoad) {
  FadeSprite* cover = nullptr;
  buildTitle = [&] {
    Camera();
    GameObject* keep = GameObject::Create("Keep");
    // Manager, sprite and cover share one object that is kept across loads, since the load they
    // carry out replaces the title around them.
    keep->AddComponent<KeepAcrossLoads>();
    auto* manager = keep->AddComponent<ScreenManager>();
    keep->AddComponent<SpriteRenderer>();
    cover = keep->AddComponent<FadeSprite>();
    cover->m_fadeSpeed = 8;
    manager->m_blackScreenCover = cover;
    GameObject* go = Target("Target");
    go->SetTag("Player2");
    go->AddComponent<LoadLoadingScene>()->load = manager;
  };
  LoadTitle();
  StepFrames(1);
  Tap("Target", 0);
  // Two frames are enough for the cover's alpha to leave zero. The scenes are compared only after
  // four more seconds, which leave room for the fade and both loads.
  StepFrames(2);
  EXPECT_GT(cover->m_sprite->color.a, 0.0f) << "the cover closes first";
  StepSeconds(4.0f);
  EXPECT_EQ(LoadedNames(), (Strings{"LoadingScene", "VarnIsolde"}));
}

TEST_F(SceneTapTargetTest, SisterButtonStoresTheChoiceOnAShortTap) {
  struct Case {
    bool brenna;
    float offset;
    bool chosen;
  };
  for (Case c : {Case{true, 0, true}, Case{false, 10, true}, Case{false, 15, false}}) {
    GameObject *sure = nullptr, *intro = nullptr;
    buildTitle = [&] {
      Camera();
      SceneBuilder b;
      BuildInputService(b);
      GameObject* go = Target("SisterButton");
      auto* button = go->AddComponent<LoadSisterLevel>();
      button->brenna = c.brenna;
      button->soundBre = "choose_bre";
      button->soundIso = "choose_iso";
      sure = GameObject::Create("AreYouSure");
      sure->SetActive(false);
      intro = GameObject::Create("Intro");
      button->AreYouSure = sure;
      button->intro = intro;
    };
    // Starts from the opposite sister, so a stored choice shows as a change. In the 15-pixel row
    // brenna is false, the set starts true and has to stay true.
    SisterSet::SetBrenna(!c.brenna);
    LoadTitle();
    StepFrames(1);
    // Drops what was recorded while the title came up, so the list below holds only the sounds of
    // the tap.
    Aurix::ClearCalls();
    Tap("SisterButton", c.offset);
    EXPECT_EQ(sure->activeSelf(), c.chosen) << c.brenna << " " << c.offset;
    // The two objects swap: an accepted tap hides the intro and shows the question, a refused one
    // leaves both as built.
    EXPECT_EQ(intro->activeSelf(), !c.chosen);
    EXPECT_EQ(SisterSet::Brenna(), c.chosen ? c.brenna : !c.brenna);
    Strings posted;
    for (const AurixCall& call : Aurix::calls()) {
      if (call.op == AurixOp::PostEvent) posted.push_back(call.name + "@" + call.emitterName);
    }
    Strings expected;
    if (c.chosen)
      expected.push_back(std::string(c.brenna ? "choose_bre" : "choose_iso") + "@SisterButton");
    EXPECT_EQ(posted, expected);
  }
}

}  // namespace
}  // namespace game::testing
