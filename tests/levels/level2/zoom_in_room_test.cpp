/*
 * Checks the camera move between two anchors that starts when the camera's object is activated.
 * SetUp wires an inactive camera, and Enter replays an arrival in the room by switching it off,
 * putting it at a known place and switching it on. ZoomedIn decides which arrival is played: the
 * first holds the input through CutScene::IsPlaying, later ones move at once. That flag and the
 * others set in SetUp are static, so they are reset before each test.
 */
#include "levels/level2/zoom_in_room.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "framework/core/sister_set.h"
#include "framework/input/cut_scene.h"
#include "framework/save/save_system.h"
#include "framework/sound/audio_manager.h"
#include "interface/main_menu.h"
#include "levels/level2/clock_shop_clock_manager.h"
#include "tests/levels/level2/level2_kit.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using namespace engine;

// A camera zoomed from z 0 to z 10 by its room's copy, 0.25 s a move.
class ZoomInRoomTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MainMenu::Load = true;
    AudioManager::Instance();
    ClockShopClockManager::ZoomedIn = false;
    ClockShopClockManager::SuckedInRaven = false;
    CutScene::IsPlaying = false;
    SisterSet::SetBrenna(true);
    from = Make("From");
    to = Make("To");
    to->transform()->SetPosition({0, 0, 10});
    cam = Make("Cam");
    // The object stays inactive while the anchors and duration are filled in, so the zoom first
    // starts in Enter.
    cam->SetActive(false);
    zoom = cam->AddComponent<ZoomInRoom>();
    zoom->fromAnchor = from;
    zoom->toAnchor = to;
    zoom->duration = 0.25f;
  }
  float Z() const { return cam->transform()->position().z; }
  void Enter() {
    cam->SetActive(false);
    // -5 lies on neither anchor, so a camera that was never moved can be told from one placed at 0
    // or 10.
    cam->transform()->SetPosition({0, 0, -5});
    cam->SetActive(true);
    StepFrames(1);
  }

  GameObject *from = nullptr, *to = nullptr, *cam = nullptr;
  ZoomInRoom* zoom = nullptr;
};

TEST_F(ZoomInRoomTest, TheFirstZoomHoldsTwoSecondsOnceThenEveryEntryGlidesInAtHalfSpeed) {
  Enter();
  EXPECT_TRUE(CutScene::IsPlaying);
  StepSeconds(1.9f);
  EXPECT_TRUE(CutScene::IsPlaying) << "the hold";
  EXPECT_FALSE(ClockShopClockManager::ZoomedIn);
  // 1.9 s and 0.125 s make 2.025 s, just past the two-second hold.
  StepSeconds(0.125f);
  EXPECT_FALSE(CutScene::IsPlaying);
  EXPECT_TRUE(ClockShopClockManager::ZoomedIn);
  EXPECT_TRUE(SaveSystem::GetBool("02.Zoomed", false));
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(Z(), 10) << "then one move of the duration";

  // Later entries: no hold, the ease-out move over twice the duration.
  Enter();
  EXPECT_FALSE(CutScene::IsPlaying);
  EXPECT_GT(Z(), 0) << "under way at once";
  // This is half of the doubled 0.5 s move. At constant speed the camera would be near 5, so a
  // value above 8 shows the ease-out.
  StepSeconds(0.25f);
  EXPECT_LT(Z(), 10);
  EXPECT_GT(Z(), 8) << "eased out: most of the way in the first half";
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(Z(), 10);
}

TEST_F(ZoomInRoomTest, NoZoomOnTheSecondSistersDeviceInTheDayRoomOrWithTheRavenIn) {
  struct Case {
    bool brenna, day, ravenIn;
  };
  // Each case differs in one flag from the state in which the zoom runs: first sister, night,
  // raven not in.
  for (const Case& c :
       {Case{false, false, false}, Case{true, true, false}, Case{true, false, true}}) {
    SCOPED_TRACE(::testing::Message() << c.brenna << c.day << c.ravenIn);
    SisterSet::SetBrenna(c.brenna);
    ClockShopClockManager::SuckedInRaven = c.ravenIn;
    GameObject* other = Make("Other");
    other->SetActive(false);
    auto* z = other->AddComponent<ZoomInRoom>();
    z->fromAnchor = from;
    z->toAnchor = to;
    z->day = c.day;
    other->transform()->SetPosition({0, 0, -5});
    other->SetActive(true);
    // Three seconds outlast the hold and the move together, so a zoom that was merely late would
    // be caught.
    StepSeconds(3);
    EXPECT_FLOAT_EQ(other->transform()->position().z, -5);
    EXPECT_FALSE(ClockShopClockManager::ZoomedIn);
    DestroyImmediate(other);
  }
}

TEST_F(ZoomInRoomTest, TheZoomOutMovesBackForGoodWithANoneDurationInOneStep) {
  // With the flag already set, Enter skips the two-second hold.
  ClockShopClockManager::ZoomedIn = true;
  zoom->duration = 0;
  Enter();
  EXPECT_FLOAT_EQ(Z(), 10) << "no duration: in one step";
  // Clearing the recorded calls leaves the sound of ZoomOut alone in the count below.
  Aurix::ClearCalls();
  zoom->ZoomOut();
  StepFrames(1);
  EXPECT_EQ(Count("world_zoom_movement"), 1);
  EXPECT_FLOAT_EQ(Z(), 0);
  EXPECT_TRUE(zoom->isSolved);
  // isSolved outlasts the room, so even a fresh entry leaves the camera at the -5 that Enter gave
  // it.
  Enter();
  StepSeconds(1);
  EXPECT_FLOAT_EQ(Z(), -5) << "at rest from now on";
}

TEST_F(ZoomInRoomTest, LeavingDuringTheFirstHoldLetsTheInputThrough) {
  Enter();
  ASSERT_TRUE(CutScene::IsPlaying);
  cam->SetActive(false);
  StepFrames(1);
  // Were the flag left set, input would stay blocked after the room is gone, as the interrupted
  // hold could no longer clear it.
  EXPECT_FALSE(CutScene::IsPlaying);
  EXPECT_FALSE(ClockShopClockManager::ZoomedIn) << "the hold shows again next time";
}

}  // namespace
}  // namespace game::testing
