/*
 * Checks the last jar of the tower, from the tap on it to the final camera glide. OpenJar builds
 * the jar, its wisp and an overlay fixed to the camera, and the camera range it is given decides
 * what a tap does. At the top of the range the jar goes straight to the overlay; lower down the
 * camera climbs first with input blocked. After the flight the jar stops the play time, shows its
 * minutes and waits for a press before it is put back.
 */
#include "levels/level3/bottle_fill.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/typeset.h"
#include "framework/input/cut_scene.h"
#include "framework/save/time_counter.h"
#include "interface/local_ui_anchor.h"
#include "levels/level3/whisp.h"
#include "tests/levels/level3/tower_fixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// The jar in the tower room with the wisp over it and the overlay on the camera.
class BottleFillTest : public TowerTest {
 protected:
  // The played time and its switch are static, so they are reset here to keep one test's time out
  // of the next.
  void TearDown() override {
    TimeCounter::SecondsPlayed = 0;
    TimeCounter::DoTheCounting = false;
    TowerTest::TearDown();
  }
  // With the default range of -10 to 0, CameraAt(0) stands at the top and no climb is needed.
  // Tests of the climb pass another range and start at its lower end.
  void OpenJar(float camMin = -10, float camMax = 0) {
    OpenTower(true, [this](SceneBuilder& b) {
      // The overlay is a child of the camera, so its anchors keep their place on the screen while
      // the camera moves.
      SceneNode overlay = b.Object("LocalUIAnchor", camera->gameObject());
      SceneNode a = overlay.Child("Anchor").At({0, 0, 3});
      SceneNode out = overlay.Child("OutAnchor").At({0, 9, 3});
      overlay.Add<LocalUIAnchor>([&](LocalUIAnchor& l) {
        l.anchor = a->transform();
        l.outAnchor = out->transform();
      });
      SceneNode jarNode = b.Object("FinalJar", room).At({0, 0, 5}).Layer("CastOrder0");
      jarNode.Add<engine::BoxCollider>([](engine::BoxCollider& c) { c.size = {2, 2, 1}; });
      SceneNode lid = jarNode.Child("JarLid").At({0, 1, 0});
      auto* lidSprite = lid.Add<engine::SpriteRenderer>();
      SceneNode number = jarNode.Child("JarMinutes");
      auto* minutes = number.Add<engine::Typeset>();
      SceneNode w = jarNode.Child("Whisp").At({0, 1.5f, 0});
      SceneNode bob = w.Child("UpDown");
      auto* whisp = w.Add<Whisp>([&](Whisp& wh) {
        wh.upDown = bob->transform();
        for (int k = 0; k < Whisp::kGlows; ++k)
          wh.glows[static_cast<std::size_t>(k)] =
              bob.Child("Glow" + std::to_string(k)).Add<engine::SpriteRenderer>();
      });
      jar = jarNode.Add<BottleFill>([&](BottleFill& j) {
        j.bottle.transform = jarNode->transform();
        j.tmp = minutes;
        j.lid = lid->transform();
        j.lidSprite = lidSprite;
        j.whisp = whisp;
        j.cam = cam;
      });
    });
    cam->min = camMin;
    cam->max = camMax;
  }
  void CameraAt(float y) { cam->transform()->SetLocalPosition({0, y, -10}); }
  Vector3 JarAt() const { return jar->transform()->position(); }
  float NumberAlpha() const { return jar->tmp->color().a; }

  BottleFill* jar = nullptr;
};

TEST_F(BottleFillTest, AtTheTopTheJarGoesToTheOverlayInTheFrameOfTheTapAndOnlyOnce) {
  OpenJar();
  CameraAt(0);
  StepFrames(1);
  Press(At(JarAt()));
  Release();
  EXPECT_TRUE(LocalUIAnchor::ItemVisible);
  EXPECT_FALSE(CutScene::IsPlaying);
  EXPECT_EQ(Count("tower_final_jar_click@FinalJar"), 1);
  // The collider is switched off by the first tap, so the second press below finds nothing to hit
  // and the click count stays at 1.
  EXPECT_FALSE(jar->GetComponent<engine::Collider>()->enabled());
  StepFrames(2);
  Press(At(JarAt()));
  Release();
  EXPECT_EQ(Count("tower_final_jar_click@FinalJar"), 1);
}

TEST_F(BottleFillTest, TheClimbBlocksInputUntilTheCameraHasReachedTheTopExactly) {
  // A range whose ends are no round numbers: the climb still ends at its very top.
  OpenJar(0.1f, 40.3f);
  CameraAt(0.1f);
  StepFrames(1);
  Press(At(JarAt()));
  Release();
  EXPECT_TRUE(CutScene::IsPlaying);
  EXPECT_FALSE(LocalUIAnchor::ItemVisible);
  StepSeconds(1.1f);
  EXPECT_FALSE(CutScene::IsPlaying);
  EXPECT_TRUE(LocalUIAnchor::ItemVisible);
  // The comparison is exact on purpose. A climb that ended a rounding error below 40.3 would not
  // count as the top, and GetLerp would fall short of 1.
  EXPECT_EQ(cam->transform()->localPosition().y, 40.3f);
  EXPECT_EQ(cam->GetLerp(), 1.0f);
}

TEST_F(BottleFillTest, LeavingTheTowerMidClimbLetsInputThrough) {
  OpenJar(0, 40);
  CameraAt(0);
  StepFrames(1);
  Press(At(JarAt()));
  Release();
  // The climb is still running at 0.3 s, so the room is left while input is blocked.
  StepSeconds(0.3f);
  ASSERT_TRUE(CutScene::IsPlaying);
  // Leaving cuts the climb short, so the block has to be lifted by the exit and not by the arrival
  // at the top.
  room->SetActive(false);
  StepFrames(1);
  EXPECT_FALSE(CutScene::IsPlaying);
}

TEST(BottleFillText, TheJarShowsTheMinutesOrSomeNumberForNone) {
  EXPECT_EQ(BottleFill::JarText("125"), "125");
  // With no minutes played the jar shows some number that need not be the same each time, so fifty
  // are checked for digits alone and a value below 10000.
  for (int i = 0; i < 50; ++i) {
    const std::string shown = BottleFill::JarText("0");
    // An empty string would pass the digit check and then make stoi throw, so it stops the test
    // first.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.find_first_not_of("0123456789"), std::string::npos) << shown;
    EXPECT_LT(std::stoi(shown), 10000);
  }
}

TEST_F(BottleFillTest, TheFillingStopsTheTimeShowsItAndWaitsForAPressAfterTheNumber) {
  // 125 * 60 + 7 is 7507 seconds. The jar shows whole minutes, so the odd 7 seconds are dropped
  // and it reads 125.
  TimeCounter::SecondsPlayed = 125 * 60 + 7;
  TimeCounter::DoTheCounting = true;
  OpenJar();
  CameraAt(0);
  StepFrames(1);
  Press(At(JarAt()));
  Release();
  StepSeconds(0.6f);  // the flight to the overlay
  EXPECT_FALSE(TimeCounter::DoTheCounting);
  EXPECT_EQ(jar->tmp->text(), "125");
  // The text is already set but still fully transparent, since the wisp goes in before the number
  // appears.
  EXPECT_FLOAT_EQ(NumberAlpha(), 0);

  // The wisp goes into the jar and ends drawn behind the closed lid.
  int frames = 0;
  while (NumberAlpha() <= 0.05f && frames++ < 400) StepFrames(1);
  // The loop above ends once the number begins to show, or after 400 frames, so the lid and wisp
  // are checked at the start of the fade.
  EXPECT_EQ(jar->lidSprite->sortingOrder(), BottleFill::kLidClosedOrder);
  EXPECT_EQ(jar->whisp->glows[0]->sortingOrder(), BottleFill::kWhispInside);
  EXPECT_LT((jar->lid->localPosition() - jar->lidClosed).magnitude(), 1e-4f);
  // A press while the number fades in does not end the wait.
  Press(At(JarAt()));
  Release();
  // The counter is reset because the first loop has used up part of it, and this one has its own
  // limit of 100 frames.
  frames = 0;
  while (NumberAlpha() < 1 && frames++ < 100) StepFrames(1);
  StepSeconds(1);
  // A full second after the fade the jar is still in the overlay, so the early press was dropped
  // and not kept for later.
  EXPECT_TRUE(LocalUIAnchor::ItemVisible);
  EXPECT_FALSE(LogContains("Bottle Filled"));

  Press(At({0, 0, 0}));
  Release();
  StepSeconds(1);
  EXPECT_TRUE(LogContains("Bottle Filled"));
  EXPECT_EQ(Count("tower_final_jar_put_back@FinalJar"), 1);
  // The camera component is off by the time the jar is back, yet its transform still moves in the
  // glide that follows.
  EXPECT_FALSE(cam->enabled());
  // Then the camera glides to its end place over five seconds after one.
  StepSeconds(6.2f);
  // One second of waiting and five of gliding make 6 s, so at 6.2 s the camera must rest at its
  // end place.
  EXPECT_LT((cam->transform()->localPosition() - BottleFill::kCamEnd).magnitude(), 1e-4f);
}

}  // namespace
}  // namespace game::testing
