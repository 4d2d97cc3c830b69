/*
 * Drives three swipe cameras with simulated pointer, wheel and key input, frame by frame, and
 * checks the height, momentum and flags they end up with. The tests count in frames of 1/32
 * second, so 32 steps make a second. VerticalSwipeCam is built on an inactive object, because
 * activation is what reads its limits and places it; the two older cameras share a templated
 * fixture that sets their fields after adding them and then lets one frame pass. Sounds are
 * checked through the list of recorded audio calls. AnimatingCam is static, so it outlives a
 * single camera and has to be cleared between cases.
 */
#include "framework/cameras/vertical_swipe_cam.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/aurix.h"
#include "engine/input/input.h"
#include "framework/cameras/swipe_lake_grav.h"
#include "framework/cameras/swipe_vertical.h"
#include "framework/core/game_manager.h"
#include "framework/core/sister_set.h"
#include "interface/local_ui_anchor.h"
#include "tests/framework/input/controll_fixture.h"
#include "tests/support/counting_allocator.h"

namespace game::testing {
namespace {

using namespace engine;

// A swipe gate that a test opens and closes.
class Gate : public Component, public IAllowSwiping {
 public:
  // Open from the start, so a new gate blocks nothing until a test closes it.
  bool open = true;
  bool CanSwipe() override { return open; }
};

// The last "percentage" posted on the named object; -1 when none was.
float LastPercentage(const std::string& emitter) {
  // Heights are posted as shares from 0 to 1, so -1 cannot be mistaken for one.
  float value = -1;
  for (const AurixCall& c : Aurix::calls()) {
    if (c.op == AurixOp::SetRTPC && c.name == "percentage" && c.emitterName == emitter) {
      // There is no early exit: a later match overwrites an earlier one, which leaves the newest
      // call's number.
      value = c.number;
    }
  }
  return value;
}

// Counts the posts of one event without comparing the emitter, so posts from different objects add
// up. The condition adds 1 or 0 per call.
int Posted(const std::string& event) {
  int n = 0;
  for (const AurixCall& c : Aurix::calls()) n += c.op == AurixOp::PostEvent && c.name == event;
  return n;
}

// A room camera at local x 3, z -10 that swipes between heights 0 and 10.
class VerticalSwipeCamTest : public ControllTest {
 protected:
  // Returns the new camera without storing it in cam; the caller does that, and Y() needs it. A
  // further call adds another object named RoomCam, which is why the looped tests deactivate
  // theirs at the end of a case.
  VerticalSwipeCam* MakeCam(bool startingAtTop = true, bool sisterCam = false) {
    GameObject* go = Make("RoomCam");
    go->SetActive(false);  // the limits must be in place before creation
    // Height 4 is neither limit, so a camera found at 0 or 10 must have been moved there by its
    // setup.
    go->transform()->SetLocalPosition({3, 4, -10});
    // Added before activation, since the camera's x is settled together with its start height.
    if (sisterCam) go->AddComponent<SisterHouseCamera>();
    auto* c = go->AddComponent<VerticalSwipeCam>();
    c->min = 0;
    c->max = 10;
    // With 0.2 the back button shows at 8.5 but not at 5 for a top start, and at 1 but not at 5
    // for a bottom start.
    c->buttonVisibility = 0.2f;
    c->startingAtTop = startingAtTop;
    go->SetActive(true);
    return c;
  }
  // The local height. The older cameras' Y() further down reads the world height instead; the two
  // differ once a parent is offset.
  float Y() const { return cam->transform()->localPosition().y; }

  // Null until a test assigns the result of MakeCam.
  VerticalSwipeCam* cam = nullptr;
};

TEST_F(VerticalSwipeCamTest, CreationPlacesTheCameraAtItsStartEnd) {
  struct Case {
    bool top, sister, brenna;
    Vector3 pos;
  };
  // Without SisterHouseCamera the x of 3 is kept. With it, x becomes 24.6 when Brenna is set and 0
  // when she is not; z stays at -10 either way.
  for (Case c : {Case{true, false, false, {3, 10, -10}}, Case{false, false, false, {3, 0, -10}},
                 Case{true, true, true, {24.6f, 10, -10}}, Case{true, true, false, {0, 10, -10}}}) {
    // Must come before MakeCam, because the position is chosen during activation.
    SisterSet::SetBrenna(c.brenna);
    cam = MakeCam(c.top, c.sister);
    EXPECT_EQ(cam->transform()->localPosition(), c.pos) << c.top << c.sister << c.brenna;
    EXPECT_FLOAT_EQ(cam->minRange, 0);
    EXPECT_FLOAT_EQ(cam->maxRange, 10);
    cam->gameObject()->SetActive(false);
  }
}

// Sorted limits appear in minRange and maxRange, and the log message carries the object's name.
// startingAtTop is left at its default here, so the final height of 10 also shows that the default
// start is the top.
TEST_F(VerticalSwipeCamTest, SwappedLimitsAreNamedAndPutRight) {
  GameObject* go = Make("UpsideDown");
  go->SetActive(false);
  auto* c = go->AddComponent<VerticalSwipeCam>();
  c->min = 10;
  c->max = 0;
  go->SetActive(true);
  EXPECT_TRUE(LogContains("UpsideDown"));
  EXPECT_FLOAT_EQ(c->minRange, 0);
  EXPECT_FLOAT_EQ(c->maxRange, 10);
  EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 10);
}

TEST_F(VerticalSwipeCamTest, SpeedScalesTheThreeSpeedsOnce) {
  GameObject* go = Make("RoomCam");
  go->SetActive(false);
  auto* c = go->AddComponent<VerticalSwipeCam>();
  c->speed = 0.5f;
  go->SetActive(true);
  // Switching off and on again would expose a second scaling. Halved once, 32, 2.4 and 8 become
  // 16, 1.2 and 4; halved twice they would be 8, 0.6 and 2.
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_FLOAT_EQ(c->moveMultiplier, 16);
  EXPECT_FLOAT_EQ(c->maxSpeed, 1.2f);
  EXPECT_FLOAT_EQ(c->scrollWheelSpeed, 4);
}

TEST_F(VerticalSwipeCamTest, SwipeMovesAgainstTheFingerWithMomentumThatStopsAtTheLimit) {
  cam = MakeCam(false);  // at the bottom: the finger goes down to move it up
  Press(kCenter);
  Hold(1, kCenter + Vector2(0, -120));
  ASSERT_TRUE(cam->swiping);
  float before = Y();
  Hold(1, kCenter + Vector2(0, -240));
  // 120 px of 1080 x 32 x 0.75 exceeds maxSpeed; the ease of 60/32 takes it whole.
  EXPECT_GT(Y(), before);
  // 120 / 1080 x 32 x 0.75 is about 2.67, which is cut to 2.4. The sign is the finger's, negative
  // for downward, and the camera moves the opposite way.
  EXPECT_FLOAT_EQ(cam->smoothMouseDelta, -2.4f);
  EXPECT_FLOAT_EQ(LastPercentage("RoomCam"), cam->height);
  Release();
  EXPECT_FALSE(cam->swiping);

  // Coasting: the momentum decays each frame and keeps moving the camera up.
  float delta = cam->smoothMouseDelta;
  before = Y();
  StepFrames(1);
  // Still negative but closer to zero than before: the momentum shrinks without changing
  // direction.
  EXPECT_LT(cam->smoothMouseDelta, 0);
  EXPECT_GT(cam->smoothMouseDelta, delta);
  EXPECT_GT(Y(), before);
  // The count of 200 keeps the loop finite should the camera stall below the top; the height check
  // after it would then fail.
  for (int i = 0; i < 200 && Y() < 10; ++i) {
    StepFrames(1);
    EXPECT_FLOAT_EQ(LastPercentage("RoomCam"), cam->height) << "frame " << i;
  }
  // Still coasting when it reached the top, it stops dead there.
  EXPECT_FLOAT_EQ(Y(), 10);
  // YClamp zeroes the momentum at a limit, which the clamp test below checks by itself.
  EXPECT_FLOAT_EQ(cam->smoothMouseDelta, 0);
  EXPECT_FLOAT_EQ(cam->height, 1);
  EXPECT_FLOAT_EQ(LastPercentage("RoomCam"), 1);
}

// Blocking stops new input from being read but not the movement already under way, so both cases
// expect the camera to keep sliding at a constant rate.
TEST_F(VerticalSwipeCamTest, BlockedInputStillAppliesTheRemainingMomentum) {
  struct Case {
    const char* what;
    bool gateClosed, animating;
  };
  for (Case c : {Case{"gate closed", true, false}, Case{"height animation", false, true}}) {
    cam = MakeCam(true);
    Gate* gate = Make("Puzzle")->AddComponent<Gate>();
    cam->SetSwipeAllow(gate);
    // Mid-range on purpose: the slide from 5 to 3 touches no limit, where the clamp would clear
    // the momentum and spoil the check.
    cam->transform()->SetLocalPosition({3, 5, -10});
    cam->smoothMouseDelta = 0.5f;
    gate->open = !c.gateClosed;
    // Sets the flag directly, with no animation routine running, so that the momentum is the one
    // thing moving the camera.
    VerticalSwipeCam::AnimatingCam = c.animating;
    // MovementIsAllowed answers for the gate alone. During a height animation it still returns
    // true, and the input is held back by the flag.
    EXPECT_EQ(cam->MovementIsAllowed(), !c.gateClosed) << c.what;

    // A swipe does not start, the wheel does nothing, and the momentum does not decay.
    Press(kCenter);
    InputDriver::Scroll(5);
    Hold(3, kCenter + Vector2(0, 300));
    EXPECT_FALSE(cam->swiping) << c.what;
    EXPECT_FLOAT_EQ(cam->smoothMouseDelta, 0.5f) << c.what;
    // Four frames pass, one for the press and three held, and each takes 0.5 off the height: 5
    // goes to 3.
    EXPECT_FLOAT_EQ(Y(), 5 - 4 * 0.5f) << c.what;
    Release();

    // The flag is shared by all cameras, so leaving it set would block the next one too.
    VerticalSwipeCam::AnimatingCam = false;
    cam->gameObject()->SetActive(false);
  }
}

TEST_F(VerticalSwipeCamTest, EmptyGateAllowsMovement) {
  cam = MakeCam();
  Gate* gate = Make("Puzzle")->AddComponent<Gate>();
  // Closed first, so that the later true can come only from the gate having been removed.
  gate->open = false;
  cam->SetSwipeAllow(gate);
  EXPECT_FALSE(cam->MovementIsAllowed());
  cam->SetSwipeAllow(nullptr);
  EXPECT_TRUE(cam->MovementIsAllowed());
}

TEST_F(VerticalSwipeCamTest, WheelMovesTheCameraExceptOnHandheldsOrUnderAnItem) {
  struct Case {
    bool handheld, itemShown;
    bool moves;
  };
  for (Case c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
    // Both flags are written in each case, so neither carries over from the case before.
    GameManager::Instance()->isInHandheldMode = c.handheld;
    LocalUIAnchor::ItemVisible = c.itemShown;
    // Starting at the bottom leaves room above for the upward move; at the top the clamp would
    // hide it.
    cam = MakeCam(false);
    InputDriver::Scroll(1);  // wheel up: the axis reads 0.1
    StepFrames(1);
    // Lerp(0, -0.1 * 8, 30/32)
    EXPECT_FLOAT_EQ(cam->smoothMouseDelta, c.moves ? -0.75f : 0.0f) << c.handheld;
    EXPECT_FLOAT_EQ(Y(), c.moves ? 0.75f : 0.0f) << c.handheld;
    cam->gameObject()->SetActive(false);
  }
}

TEST_F(VerticalSwipeCamTest, AnimateToHeightEasesOverOneSecondAndBlocksInput) {
  cam = MakeCam(true);
  // The argument is a share of the range, not a height: 0.2 of 0 to 10 is y = 2.
  cam->AnimateToHeight(0.2f);
  EXPECT_TRUE(VerticalSwipeCam::AnimatingCam);
  EXPECT_TRUE(Controll::IsBlocked());
  // The routine takes its first step inside the call itself, so 15 frames make 16 steps. Halfway
  // from 10 to 2 is 6.
  StepFrames(15);  // 16 steps of the routine: t = 0.5
  EXPECT_FLOAT_EQ(Y(), 6);
  // Now at 32 steps, t = 1: the camera has arrived, but the flag is cleared one frame later, when
  // the routine resumes and finishes.
  StepFrames(16);
  EXPECT_FLOAT_EQ(Y(), 2);
  EXPECT_TRUE(VerticalSwipeCam::AnimatingCam);
  StepFrames(1);
  EXPECT_FALSE(VerticalSwipeCam::AnimatingCam);
  EXPECT_FLOAT_EQ(Y(), 2);
  EXPECT_FLOAT_EQ(cam->height, 0.2f);
}

TEST_F(VerticalSwipeCamTest, AnimateToTheCurrentHeightEndsAfterOneSecondWithoutMoving) {
  cam = MakeCam(true);
  cam->AnimateToHeight(1);
  // The checks come before the step, so i = 0 looks at the state right after the call, and the
  // 32nd step is the one that ends the animation.
  for (int i = 0; i < 32; ++i) {
    EXPECT_TRUE(VerticalSwipeCam::AnimatingCam) << i;
    EXPECT_FLOAT_EQ(Y(), 10) << i;
    StepFrames(1);
  }
  EXPECT_FALSE(VerticalSwipeCam::AnimatingCam);
  EXPECT_FLOAT_EQ(Y(), 10);
}

TEST_F(VerticalSwipeCamTest, DisablingMidAnimationReleasesTheInputBlock) {
  cam = MakeCam(true);
  cam->AnimateToHeight(0);
  StepFrames(4);
  // Deactivation ends the routine before it can clear the static flag, so the camera has to clear
  // it while being disabled, or input would stay blocked.
  cam->gameObject()->SetActive(false);
  EXPECT_FALSE(VerticalSwipeCam::AnimatingCam);
  cam->gameObject()->SetActive(true);
  // 40 frames outlast the 32 steps of an animation, so a routine that had survived would have
  // brought the camera down to 0 by now.
  StepFrames(40);
  EXPECT_FALSE(VerticalSwipeCam::AnimatingCam);
  EXPECT_FLOAT_EQ(Y(), 10) << "re-enabled at its start end, no longer animating";
}

TEST_F(VerticalSwipeCamTest, ClampButtonAndLerpReadTheHeight) {
  cam = MakeCam(true);
  struct Case {
    float y, clamped;
    // False at the limits themselves as well as beyond them: 0 and 10 come back unchanged, yet the
    // momentum is dropped.
    bool momentumKept;
    bool buttonTop, buttonBottom;  // the back button, starting at the top / at the bottom
  };
  for (Case c : {Case{-1, 0, false, false, true}, Case{0, 0, false, false, true},
                 Case{1, 1, true, false, true}, Case{5, 5, true, false, false},
                 Case{8.5f, 8.5f, true, true, false}, Case{10, 10, false, true, false},
                 Case{12, 10, false, true, false}}) {
    // Set again for each case, because a case at a limit leaves it at zero.
    cam->smoothMouseDelta = 1;
    EXPECT_FLOAT_EQ(cam->YClamp(c.y), c.clamped) << c.y;
    EXPECT_EQ(cam->smoothMouseDelta != 0, c.momentumKept) << c.y;
    cam->transform()->SetLocalPosition({3, c.clamped, -10});
    // ButtonVisible reads this field when called, so one camera can serve for both start ends.
    cam->startingAtTop = true;
    EXPECT_EQ(cam->ButtonVisible(), c.buttonTop) << c.y;
    cam->startingAtTop = false;
    EXPECT_EQ(cam->ButtonVisible(), c.buttonBottom) << c.y;
    EXPECT_FLOAT_EQ(cam->GetLerp(), c.clamped / 10) << c.y;
  }
  cam->SetEditorPos(false);
  EXPECT_FLOAT_EQ(Y(), 0);
  // startingAtTop still holds false from the loop, so the move to 10 follows the argument and not
  // the field.
  cam->SetEditorPos(true);
  EXPECT_FLOAT_EQ(Y(), 10);
}

TEST_F(VerticalSwipeCamTest, GetLerpReadsTheWorldHeight) {
  GameObject* rig = Make("Rig");
  rig->transform()->SetPosition({0, 2, 0});
  cam = MakeCam(false);
  cam->transform()->SetParent(rig->transform(), false);
  cam->transform()->SetLocalPosition({3, 3, -10});
  // World height 2 + 3 = 5 gives 0.5 between the limits; the local height of 3 would give 0.3.
  EXPECT_FLOAT_EQ(cam->GetLerp(), 0.5f);
}

TEST_F(VerticalSwipeCamTest, CinematicMoveDrivesTheCameraOnSpace) {
  cam = MakeCam(true);
  GameObject* child = Make("Cinematic", cam->gameObject());
  auto* cine = child->AddComponent<CinematicMove>();
  cine->speed = 0.5f;  // the whole range in two seconds
  // The component links itself to the camera on the parent object and takes over its start end, so
  // no test code wires the two.
  ASSERT_EQ(cam->cimematicMove.get(), cine);
  EXPECT_TRUE(cine->startingAtTop);
  // Matches the camera's place at the top, so the move starts from there without a jump.
  cine->lerp = 1;
  InputDriver::Key(KeyCode::Space);
  StepFrames(16);
  EXPECT_TRUE(cine->moving);
  // 16 frames at 0.5 a second lower the lerp by 0.25, from 1 to 0.75, which is height 7.5.
  EXPECT_NEAR(Y(), 7.5f, 1e-4f);
  // Space again stops it and sends the lerp back to the start end.
  InputDriver::Key(KeyCode::Space);
  StepFrames(1);
  EXPECT_FALSE(cine->moving);
  EXPECT_FLOAT_EQ(Y(), 10);
}

TEST_F(VerticalSwipeCamTest, SteadyFramesAllocateNothing) {
  cam = MakeCam(true);
  // Some momentum keeps the movement code busy, so that the count covers more than an idle camera.
  cam->smoothMouseDelta = 0.1f;
  StepFrames(2);
  test::AllocationScope scope;
  // Update is called directly so that allocations made by the frame stepping itself are not
  // counted.
  for (int i = 0; i < 50; ++i) cam->Update();
  EXPECT_EQ(scope.count(), 0u);
}

// An older camera between world heights 0 and 10, starting at 5, dragged 1:100 px.
template <typename Cam>
class OlderCamTest : public ControllTest {
 protected:
  void SetUp() override {
    ControllTest::SetUp();
    GameObject* go = Make("OldCam");
    go->transform()->SetPosition({1, 5, -10});
    cam = go->AddComponent<Cam>();
    cam->min = 0;
    cam->max = 10;
    cam->moveMultiplier = 0.01f;
    cam->swipeThreshold = 10;
    // Straight curves make a fling's progress proportional to its time, which keeps the expected
    // heights easy to work out.
    cam->swipeCurveUp = AnimationCurve::Linear(0, 0, 1, 1);
    cam->swipeCurveDown = cam->swipeCurveUp;
    StepFrames(1);
  }
  float Y() const { return cam->transform()->position().y; }
  // Drags by dy pixels over a frame and releases after moving fling pixels more.
  void DragAndFling(float dy, float fling) {
    Press(kCenter);
    Hold(1, kCenter + Vector2(0, dy));
    // The release has its own position, so the pointer moves by fling on that very frame; this
    // last movement decides whether a fling starts and how strong it is.
    InputDriver::Release(kCenter + Vector2(0, dy + fling));
    StepFrames(1);
  }
  Cam* cam = nullptr;
};

using SwipeVerticalTest = OlderCamTest<SwipeVertical>;
using SwipeLakeGravTest = OlderCamTest<SwipeLakeGrav>;

TEST_F(SwipeVerticalTest, DragMovesAgainstThePointerWithinTheLimits) {
  Press(kCenter);
  Hold(1, kCenter + Vector2(0, 200));
  // 200 px x 0.01 is 2 units, downward because the pointer went up: 5 to 3.
  EXPECT_FLOAT_EQ(Y(), 3);
  Hold(1, kCenter + Vector2(0, 800));
  EXPECT_FLOAT_EQ(Y(), 0);
  Hold(1, kCenter + Vector2(0, 700));
  // Movement counts from the previous pointer position, so 100 px back lifts the camera at once
  // from 0 to 1. Measured from the press, 700 px would still pin it at 0.
  EXPECT_FLOAT_EQ(Y(), 1);
  Release();
  EXPECT_FALSE(cam->isAnimating);
}

TEST_F(SwipeVerticalTest, FlingFollowsItsCurveForOneSecond) {
  // Ending the curve at 0.1 keeps the fling to 20 x 0.1 = 2 units; the full curve would ask for 20
  // and run into the limit.
  cam->swipeCurveUp = AnimationCurve::Linear(0, 0, 1, 0.1f);
  DragAndFling(0, -20);  // the pointer went down on the last frame: an upward fling
  EXPECT_TRUE(cam->isAnimating);
  EXPECT_TRUE(cam->up);
  EXPECT_FLOAT_EQ(cam->animMultiplier, -20);
  StepFrames(15);  // 16 steps: counter 0.5, curve 0.05
  // The offset is the release distance times the curve, 20 x 0.05 = 1, without the drag's factor
  // of 0.01.
  EXPECT_FLOAT_EQ(Y(), 5 + 1.0f);
  StepFrames(16);
  EXPECT_TRUE(cam->isAnimating) << "the counter is exactly 1";
  StepFrames(1);
  EXPECT_FALSE(cam->isAnimating) << "ends once the counter passes 1";
  EXPECT_NEAR(Y(), 5 + 2.0f, 1e-4f);
}

TEST_F(SwipeVerticalTest, SmallReleasesDoNotFling) {
  DragAndFling(0, 10);  // |c| must exceed the threshold
  EXPECT_FALSE(cam->isAnimating);
  // The release movement is not treated as a drag either: 10 px would have left the camera at 4.9.
  EXPECT_FLOAT_EQ(Y(), 5);
}

TEST_F(SwipeVerticalTest, NoSwipeAndSwitchingOffFreezeTheCamera) {
  cam->AddInt();
  cam->AddInt();
  DragAndFling(200, -100);
  StepFrames(10);
  EXPECT_FLOAT_EQ(Y(), 5);
  EXPECT_FALSE(cam->isAnimating);
  cam->RemoveInt();  // frees at once
  // The calls do not pair up: a single RemoveInt clears both AddInt calls.
  EXPECT_EQ(cam->noSwipe, 0);
  Press(kCenter);
  Hold(1, kCenter + Vector2(0, 100));
  EXPECT_FLOAT_EQ(Y(), 4);
  Release();

  cam->SetEnabled(false);
  DragAndFling(200, -100);
  // Ten frames give a fling time to show itself if one had started.
  StepFrames(10);
  EXPECT_FLOAT_EQ(Y(), 4);
  EXPECT_FALSE(cam->isAnimating);
}

TEST_F(SwipeLakeGravTest, PostsTheAmbienceOnceAndIgnoresNoSwipe) {
  StepFrames(3);
  // The setup frame and three more have passed, yet the event was posted a single time.
  EXPECT_EQ(Posted("amb_underwater"), 1);
  cam->noSwipe = 1;
  Press(kCenter);
  Hold(1, kCenter + Vector2(0, 200));
  EXPECT_FLOAT_EQ(Y(), 3);
  EXPECT_FLOAT_EQ(cam->height, 0.3f);
  EXPECT_FLOAT_EQ(LastPercentage("OldCam"), 0.3f);
}

TEST_F(SwipeLakeGravTest, FlingPastALimitPinsAndRecoils) {
  struct Case {
    const char* what;
    float dragTo;  // pixels: where the drag brings the camera near a limit
    float fling;   // pixels on the release frame
    float limit;   // the limit hit
    float recoil;  // the recoil's far point: always below the limit hit
  };
  // The drag ends half a unit from the limit; the fling's first step (22 px x 1/32 s)
  // passes it, and the recoil reaches 22 x 0.5 / 2.2 = 5 units below the limit.
  for (Case c : {Case{"up", -450, -22, 10, 5}, Case{"down", 450, 22, 0, -5}}) {
    // The case before ends at its limit, so the start height must be restored for the drag
    // distances to hold.
    cam->transform()->SetPosition({1, 5, -10});
    cam->duration = 0.25f;  // 8 frames out, 8 back
    DragAndFling(c.dragTo, c.fling);
    // The fling is already over when the recoil begins, so isAnimating does not cover the recoil.
    EXPECT_FALSE(cam->isAnimating) << c.what;
    EXPECT_EQ(cam->up, c.fling < 0) << c.what;
    // The recoil's first step ran at the pinning: an eighth of the way out.
    EXPECT_NEAR(Y(), c.limit + (c.recoil - c.limit) / 8, 1e-4f) << c.what;
    // With the step made at the pinning, these seven complete the eight frames out.
    StepFrames(7);
    EXPECT_NEAR(Y(), c.recoil, 1e-3f) << c.what;
    // The height is clamped: the far point 5 gives 0.5, while -5 lies below the range and gives 0.
    EXPECT_NEAR(cam->height, Mathf::InverseLerp(0, 10, c.recoil), 1e-4f) << c.what;
    StepFrames(8);
    EXPECT_NEAR(Y(), c.limit, 1e-3f) << c.what;
    StepFrames(3);
    EXPECT_NEAR(Y(), c.limit, 1e-3f) << c.what << ": the recoil ended";
  }
}

TEST_F(SwipeLakeGravTest, BackButtonShowsNearTheTop) {
  for (auto [y, visible] :
       {std::pair{9.0f, false}, std::pair{9.5f, true}, std::pair{5.0f, false}}) {
    // The button's edge lies above 9 and no higher than 9.5.
    cam->transform()->SetPosition({1, y, -10});
    EXPECT_EQ(cam->ButtonVisible(), visible) << y;
  }
}

TEST_F(SwipeLakeGravTest, FramesAllocateNothing) {
  // The setup frame has already posted the ambience, so that first-frame work falls outside the
  // count.
  test::AllocationScope scope;
  for (int i = 0; i < 50; ++i) {
    cam->Update();
    cam->LateUpdate();
  }
  EXPECT_EQ(scope.count(), 0u);
}

}  // namespace
}  // namespace game::testing
