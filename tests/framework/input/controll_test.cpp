/*
 * These tests play presses, moves and releases through the input service and compare the recorded
 * events. A press casts into the scene and reports what it hits. The press then either ends as a
 * tap, with a release cast and a tap up, or turns into a swipe through time or distance, which
 * ends with a swipe stop instead. Further tests cover objects that forbid swiping, game states
 * that block input, allocation in the per-frame step, and a missing camera, layers or service.
 */
#include <gtest/gtest.h>

#include "effects/raven/raven_dissolve.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/cameras/zoom_cam.h"
#include "framework/fade/fade.h"
#include "framework/input/cut_scene.h"
#include "framework/input/ui_manager.h"
#include "framework/rooms/room_manager.h"
#include "interface/how_to.h"
#include "levels/level1/moth.h"
#include "levels/level3/tower_ladder.h"
#include "tests/framework/input/controll_fixture.h"
#include "tests/support/counting_allocator.h"

namespace game::testing {
namespace {

using Strings = std::vector<std::string>;

TEST_F(ControllTest, TapFiresPressAndReleaseCastsThenTapUp) {
  Box("Wheel", "CastOrder0", {0, 0, 0});
  Press(kCenter);
  EXPECT_EQ(events, Strings{"tap3D+Wheel"});
  Release();
  EXPECT_EQ(events, (Strings{"tap3D+Wheel", "tap3D-Wheel", "tapUp"}));
  EXPECT_NEAR(Controll::TapWorldPos.z, -1, 1e-3f) << "the hit point on the box's front face";
}

// The front object stands nearer to the camera than the back one, so a result naming "Back" means
// that layer priority beat distance.
struct LayerCase {
  const char* front;
  const char* back;
  bool backIs2D;
  const char* want;
};

class ControllLayers : public ControllTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(ControllLayers, LayersAreCastInPriorityOrderAnd3DWinsWithinALayer) {
  const LayerCase& c = GetParam();
  Box("Front", c.front, {0, 0, -3});
  if (c.backIs2D) {
    Circle("Back", c.back, {0, 0});
  } else {
    Box("Back", c.back, {0, 0, 3});
  }
  Press(kCenter);
  EXPECT_EQ(events, Strings{c.want}) << c.front << " in front of " << c.back;
}

// In turn: an earlier cast layer wins though farther away, the default layer comes after
// CastOrder2, a 2D hit in an earlier layer beats a 3D hit in a later one, and within one layer the
// 3D hit wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, ControllLayers,
    ::testing::Values(LayerCase{"CastOrder1", "CastOrder0", false, "tap3D+Back"},
                      LayerCase{"Default", "CastOrder2", false, "tap3D+Back"},
                      LayerCase{"CastOrder1", "CastOrder0", true, "tap2D+Backx1"},
                      LayerCase{"CastOrder0", "CastOrder0", true, "tap3D+Front"}));

TEST_F(ControllTest, HoldingStillBecomesASwipeAfterTheActivationTime) {
  Box("Wheel", "CastOrder0", {0, 0, 0});
  Press(kCenter);  // counts the press frame too
  Hold(6, kCenter);
  EXPECT_EQ(events, Strings{"tap3D+Wheel"}) << "7 frames of 1/32 s are under 0.25 s";
  // The eighth frame brings the held time to 8/32 = 0.25 s exactly, and reaching the limit is
  // enough to start the swipe.
  Hold(1, kCenter);
  EXPECT_EQ(events, (Strings{"tap3D+Wheel", "swipeStart"}));
  Release();
  EXPECT_EQ(events, (Strings{"tap3D+Wheel", "swipeStart", "swipeStop"}))
      << "no release cast, no tap up";
}

struct MoveCase {
  bool inside;
  float mm;
  bool swipe;
};

class ControllMoves : public ControllTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(ControllMoves, MovementInMillimetresTellsTapFromSwipeIndoorsAndOut) {
  const MoveCase& c = GetParam();
  if (c.inside) Controll::Inside();
  Press(kCenter);
  // The press and three held frames make 4/32 = 0.125 s, under the 0.25 s that would start a swipe
  // by time alone, so distance decides the outcome.
  Hold(3, kCenter + Vector2(c.mm * kPxPerMm, 0));  // within 0.2 s
  Release();
  bool swiped = std::find(events.begin(), events.end(), "swipeStart") != events.end();
  bool tapUp = std::find(events.begin(), events.end(), "tapUp") != events.end();
  EXPECT_EQ(swiped, c.swipe) << c.mm << " mm, inside " << c.inside;
  EXPECT_EQ(tapUp, !c.swipe) << c.mm << " mm, inside " << c.inside;
}

// The cases sit on both sides of each limit: outdoors 4 mm (48 pixels) stays a tap and 6 mm (72
// pixels) swipes, while indoors 9 mm still counts as a tap and 11 mm does not.
INSTANTIATE_TEST_SUITE_P(Cases, ControllMoves,
                         ::testing::Values(MoveCase{false, 4, false}, MoveCase{false, 6, true},
                                           MoveCase{true, 9, false}, MoveCase{true, 11, true}));

TEST_F(ControllTest, TaggedObjectBlocksSwipesByDirection) {
  BoxCollider* box = Box("Lever", "CastOrder0", {0, 0, 0});
  box->gameObject()->SetTag("SwipeBlockHorizontal");
  // A vertical move of 6 mm is free to swipe.
  Press(kCenter);
  Hold(2, kCenter + Vector2(0, 6 * kPxPerMm));
  EXPECT_NE(std::find(events.begin(), events.end(), "swipeStart"), events.end());
  Release();
  events.clear();
  // A quarter of 5 mm sideways ends any chance of a swipe for the rest of the press.
  Press(kCenter);
  Hold(1, kCenter + Vector2(1.25f * kPxPerMm, 0));
  // Ten more frames and 30 mm upwards would each start a swipe on their own. Neither does, because
  // the sideways move has already cleared canSwipe for this press.
  Hold(10, kCenter + Vector2(1.25f * kPxPerMm, 30 * kPxPerMm));
  EXPECT_FALSE(Controll::canSwipe);
  Release();
  EXPECT_EQ(events, (Strings{"tap3D+Lever", "tapUp"})) << "ended as a tap; released off the lever";
  events.clear();
  // A swipe begun by holding still is stopped by the first blocking move.
  Press(kCenter);
  // The press frame and seven held ones reach 0.25 s, so this swipe starts without movement and
  // the tag's direction has not come into play yet.
  Hold(7, kCenter);
  ASSERT_EQ(events.back(), "swipeStart");
  Hold(1, kCenter + Vector2(1.25f * kPxPerMm, 0));
  EXPECT_EQ(events.back(), "swipeStop");
  EXPECT_FALSE(controll->swiping);
}

// Stands in for a scene object that decides by itself whether it may be swiped; the test flips its
// answer in the middle of a press.
struct Forbidder : Component, IForbidSwiping {
  bool forbid = false;
  bool SwipingIsForbidden() const override { return forbid; }
};

TEST_F(ControllTest, ForbiddingComponentOverridesTheTag) {
  BoxCollider* box = Box("Dial", "CastOrder0", {0, 0, 0});
  box->gameObject()->SetTag("SwipeBlock");
  auto* f = box->gameObject()->AddComponent<Forbidder>();
  Press(kCenter);
  Hold(2, kCenter + Vector2(0, 8 * kPxPerMm));
  EXPECT_EQ(events.back(), "swipeStart") << "the interface said no block; the tag is not consulted";
  f->forbid = true;
  // The pointer stays where it was, so only the changed answer can stop the swipe. The component
  // is therefore asked again during the hold and not just at the press.
  Hold(1, kCenter + Vector2(0, 8 * kPxPerMm));
  EXPECT_EQ(events.back(), "swipeStop");
}

TEST_F(ControllTest, SwipedALotPastTenMillimetresWhileSwiping) {
  Press(kCenter);
  // 9 mm is past the outdoor limit, so the swipe is running, but short of the 10 mm that sets
  // SwipedALot. The two thresholds are separate.
  Hold(1, kCenter + Vector2(9 * kPxPerMm, 0));
  EXPECT_TRUE(controll->swiping);
  EXPECT_FALSE(Controll::SwipedALot);
  Hold(1, kCenter + Vector2(10.5f * kPxPerMm, 0));
  EXPECT_TRUE(Controll::SwipedALot);
  Release();
  Press(kCenter);
  EXPECT_FALSE(Controll::SwipedALot) << "reset by the next press";
}

TEST_F(ControllTest, FingerMovedCountsTheThresholdItselfAsMoved) {
  InputDriver::Move({100, 100});
  StepFrames(1);
  // From x = 85 to 100 is exactly 15, which counts as moved; from 86 it is 14 and does not.
  EXPECT_TRUE(Controll::FingerMoved({85, 100, 0}, 15));
  EXPECT_FALSE(Controll::FingerMoved({86, 100, 0}, 15));
  EXPECT_TRUE(Controll::FingerMoved({100, 100, 5}, 5)) << "3D distance";
}

TEST_F(ControllTest, EveryBlockingFlagSilencesThePress) {
  Box("Wheel", "CastOrder0", {0, 0, 0});
  std::vector<std::pair<const char*, bool*>> flags{
      {"UIManager.TappedUI", &UIManager::TappedUI},
      {"CutScene.IsPlaying", &CutScene::IsPlaying},
      {"RoomManager.IsChanging", &RoomManager::IsChanging},
      {"ZoomCam.Zooming", &ZoomCam::Zooming},
      {"VerticalSwipeCam.AnimatingCam", &VerticalSwipeCam::AnimatingCam},
      {"Moth.NoTapWhileFlying", &Moth::NoTapWhileFlying},
      {"TowerLadder.LadderMoving", &TowerLadder::LadderMoving},
      {"RavenSpecks.VanishingAnim", &RavenSpecks::VanishingAnim}};
  // One flag is raised at a time and lowered again, so each is shown to block on its own and the
  // final check starts from a clean state.
  for (auto [name, flag] : flags) {
    *flag = true;
    // TappedUI is recomputed by the UI check every frame; read the test directly.
    EXPECT_TRUE(Controll::IsBlocked()) << name;
    *flag = false;
  }
  EXPECT_FALSE(Controll::IsBlocked());
  // The block is lifted before the release, yet the press stays marked in wasBlocked. The release
  // then sends the tap up but casts nothing, so no object gets a release without its press.
  CutScene::IsPlaying = true;
  Press(kCenter);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(controll->wasBlocked);
  CutScene::IsPlaying = false;
  Release();
  EXPECT_EQ(events, Strings{"tapUp"}) << "the press was blocked: no release cast";
}

TEST_F(ControllTest, FadeInItsFirstTwentiethBlocks) {
  Make("Fade")->AddComponent<Fade>();
  // lerp is set by hand and no frame is stepped, so nothing moves it before the check. The window
  // is open below 0.05 and closed at 0.05 itself.
  Fade::lerp = 0.04f;
  EXPECT_TRUE(Controll::IsBlocked());
  Fade::lerp = 0.05f;
  EXPECT_FALSE(Controll::IsBlocked());
}

TEST_F(ControllTest, BlockedReleaseEndsARunningSwipeButNothingElse) {
  Box("Wheel", "CastOrder0", {0, 0, 0});
  Press(kCenter);
  Hold(7, kCenter);
  ASSERT_EQ(events.back(), "swipeStart");
  // The block begins after the swipe has started. The release must still send the swipe stop,
  // while the tap up is dropped.
  RoomManager::IsChanging = true;
  Release();
  EXPECT_EQ(events.back(), "swipeStop") << "subscribers waiting for the stop must not be stuck";
  EXPECT_FALSE(controll->swiping);
  EXPECT_EQ(std::count(events.begin(), events.end(), "tapUp"), 0);
}

TEST_F(ControllTest, SettingsAndHowToTakeTheWholeStep) {
  Box("Wheel", "CastOrder0", {0, 0, 0});
  // This goes further than the blocking flags: with the how-to active, even the tap up at the
  // release is missing.
  HowTo::IsActive = true;
  Press(kCenter);
  Release();
  EXPECT_TRUE(events.empty());
}

TEST_F(ControllTest, PerFrameStepAllocatesNothing) {
  Box("Wheel", "CastOrder0", {0, 0, 0});
  Circle("Spot", "CastOrder1", {3, 0});
  // Quiet subscribers: the test's own recorders allocate.
  int heard = 0;
  // Clearing drops the fixture's string recorders. The new ones use the same key, so TearDown
  // removes them too, which matters because they refer to a local variable. The swipe recorders
  // remain, so the presses below must not grow into a swipe.
  Controll::onTappedCollider.Clear();
  Controll::onTapUp.Clear();
  Controll::onTappedCollider.Add(EventKey(this), [&heard](Collider*, bool) { ++heard; });
  Controll::onTapUp.Add(EventKey(this), [&heard] { ++heard; });
  Controll::onTappedColliders2D.Clear();
  Controll::onTappedColliders2D.Add(EventKey(this), [&heard](Collider2D**, int, bool) { ++heard; });
  // The circle lies at x = 3, clear of the wheel, which spans -1 to 1. A press here misses the 3D
  // box and goes down the 2D path.
  Vector3 spot = camera->WorldToScreenPoint({3, 0, 0});
  Press({spot.x, spot.y});
  {
    test::AllocationScope scope;
    // Update is called directly so that the scope counts its allocations alone and not those of
    // the rest of an engine frame.
    controll->Update();  // the 2D hit path
    EXPECT_EQ(scope.count(), 0u);
  }
  Release();
  for (int round = 0; round < 2; ++round) {
    Press(kCenter);
    {
      test::AllocationScope scope;
      controll->Update();  // press frame: two casts' worth of work, events fired
      EXPECT_EQ(scope.count(), 0u);
    }
    Hold(1, kCenter + Vector2(1, 1));
    {
      test::AllocationScope scope;
      controll->Update();
      EXPECT_EQ(scope.count(), 0u);
    }
    Release();
    {
      test::AllocationScope scope;
      controll->Update();
      EXPECT_EQ(scope.count(), 0u);
    }
  }
  // Guards against an empty success: zero allocations would prove little if no event had been
  // raised.
  EXPECT_GT(heard, 0);
}

TEST_F(ControllTest, MissingCameraOrLayersLeaveTheGameRunningAndSaySoOnce) {
  Box("Wheel", "CastOrder0", {0, 0, 0});
  // With the camera inactive the cast has nothing to work with. Three taps must still give three
  // tap ups, and only one warning between them.
  camera->gameObject()->SetActive(false);
  for (int i = 0; i < 3; ++i) {
    Press(kCenter);
    Release();
  }
  EXPECT_EQ(LogCount("camera tagged MainCamera"), 1u);
  EXPECT_EQ(std::count(events.begin(), events.end(), "tapUp"), 3);
  camera->gameObject()->SetActive(true);
  // The camera is back, so the layer lookup is now the only thing that fails. The default layer's
  // name has to go as well, since it is also cast and its absence is part of the case.
  for (int layer : {8, 9, 10}) LayerMask::SetLayerName(layer, "");
  LayerMask::SetLayerName(0, "");
  for (int i = 0; i < 2; ++i) {
    Press(kCenter);
    Release();
  }
  EXPECT_EQ(LogCount("cast layers"), 1u);
  EXPECT_EQ(std::count(events.begin(), events.end(), "tap3D+Wheel"), 0)
      << "an unknown layer has no hits";
}

// Uses no fixture, because that would build the service. An engine with no service in it is enough
// to show that the static calls cope without an instance.
TEST(ControllStatics, EntryPointsWithoutAServiceDoNothing) {
  engine::Engine engine;
  Controll::Inside();
  Controll::Outside();
  EXPECT_FALSE(Controll::IsBlocked());
}

}  // namespace
}  // namespace game::testing
