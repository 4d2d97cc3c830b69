/*
 * Tests the arrow that leaves a room: when it fades in and out, which taps run the room's exit,
 * and how it comes back after being disabled. The fixture builds a small scene in code, then
 * drives input and time itself in steps of 1/32 s. Static calls on BackButton arm the scene's
 * button with an action, an angle and an optional visibility source; after a wait and a fade the
 * arrow rests at half alpha. The static flags TriggeredButton (armed) and visible can differ from
 * whether the image is enabled, so tests check them separately.
 */
#include "interface/back_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/stair_bug.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/screen/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "interface/local_ui_anchor.h"
#include "interface/ui_item_display.h"
#include "levels/level1/moth.h"
#include "levels/level3/bird_beak_anim.h"
#include "levels/level3/morse_machine.h"
#include "scenes/support/rigs.h"
#include "scenes/support/scene_builder.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using namespace engine;

// A room camera that a test swipes away from the room's start and back.
class FakeRoomCam : public Component, public BackButton::IVisibleButton {
 public:
  // The getter reads this live, so a test's change reaches the button on the next frame.
  bool atStart = true;
  bool ButtonVisible() const override { return atStart; }
};

// The input service, an overlay canvas with the arrow in the middle of the screen and
// another image to its right, and a room camera with a say in the button.
class BackButtonTest : public test::EngineTest {
 protected:
  // The arrow is 200 wide around the screen's centre and covers 860..1060 in x. The other image
  // sits 600 further right, 960 + 600 = 1560, and covers 1460..1660, so neither overlaps the other
  // or kEmpty.
  const Vector2 kArrow{960, 540};
  const Vector2 kOther{1560, 540};
  const Vector2 kEmpty{100, 100};

  void SetUp() override {
    EngineTest::SetUp();
    // The tap points are pixels of this resolution, so it has to be in place before any test taps.
    Screen::SetResolution(1920, 1080);
    SceneManager::ClearRegistry();
    // The builder holds this, so it may only run while this fixture lives; the registry is cleared
    // first for the same reason.
    SceneManager::Register("BackButtonScene", [this](Scene& scene) { Build(scene); });
    LoadSceneNow("BackButtonScene");
    StepFrames(1);
  }

  void Build(Scene& scene) {
    SceneBuilder b(scene);
    BuildMainCamera(b, {0, 0, -10});
    BuildInputService(b);
    b.Object("EventSystem").Add<EventSystem>();
    SceneNode canvas = b.Object("Canvas");
    canvas.Add<RectTransform>();
    canvas.Add<Canvas>();
    canvas.Add<GraphicRaycaster>();
    SceneNode arrow = canvas.Child("BackButton");
    arrow.Add<RectTransform>([](RectTransform& r) { r.SetSizeDelta({200, 200}); });
    arrow.Add<Image>();
    button = arrow.Add<BackButton>([&](BackButton& c) {
      // Without the link the button reports no image although its own node carries one.
      // BackButtonWithoutImageTest relies on that.
      if (withImage) SCENE_LINK(b, &c, buttonImage, "Canvas/BackButton");
    });
    SceneNode other = canvas.Child("Other");
    other.Add<RectTransform>([](RectTransform& r) {
      r.SetSizeDelta({200, 200});
      r.SetAnchoredPosition({600, 0});
    });
    other.Add<Image>();
    roomCam = b.Object("RoomCam").Add<FakeRoomCam>();
  }

  Image* image() const { return button->buttonImage.get(); }
  // Dereferences the linked image unchecked, so it is of no use to a test that leaves the link
  // out.
  float alpha() const { return image()->color().a; }

  void Arm(float angle = 0, BackButton::IVisibleButton* source = nullptr) {
    BackButton::Show([this] { ++exits; }, angle, source);
  }
  // Armed, faded in and settled at half alpha.
  void ArmAndSettle(BackButton::IVisibleButton* source = nullptr) {
    Arm(0, source);
    // The fade takes 27 steps of 1/32 s, or 0.84375 s, so 0.85 s after the wait it has just ended.
    StepSeconds(BackButton::wfs + 0.85f);
    // A failed ASSERT in a helper leaves only the helper; the calling test carries on from there.
    ASSERT_TRUE(image()->enabled());
    ASSERT_FALSE(button->fading);
    ASSERT_FLOAT_EQ(alpha(), 0.5f);
  }
  void Press(Vector2 p) {
    InputDriver::Press(p);
    // The button acts on input within a frame, so one has to pass before the test looks at the
    // result.
    StepFrames(1);
  }
  void Release(Vector2 p) {
    InputDriver::Release(p);
    StepFrames(1);
  }

  // Build reads this, so a change counts only if it is made before SetUp loads the scene.
  bool withImage = true;
  BackButton* button = nullptr;
  FakeRoomCam* roomCam = nullptr;
  int exits = 0;
};

TEST_F(BackButtonTest, ShowWaitsThenFadesToHalfAlphaAtTheRoomsAngle) {
  EXPECT_FALSE(image()->enabled()) << "hidden until a room arms it";
  Arm(270);
  EXPECT_TRUE(BackButton::TriggeredButton);
  EXPECT_TRUE(BackButton::visible) << "counted as visible during the delay";
  EXPECT_TRUE(button->fading);
  EXPECT_FLOAT_EQ(image()->transform()->localEulerAngles().z, 270.0f);

  // This covers 27 frames, 0.84375 s, the last frame time below the 0.85 s wait.
  StepSeconds(0.84f);
  EXPECT_FALSE(image()->enabled()) << "no arrow before 0.85 s";
  StepFrames(1);  // 0.875 s
  ASSERT_TRUE(image()->enabled());
  EXPECT_LT(alpha(), 0.01f);

  float last = alpha();
  int frames = 0;
  // The first fade step already ran in the frame that enabled the image, so the loop sees 26 of
  // the 27. The cap of 100 keeps a fade that never ends from hanging the test.
  while (button->fading && frames < 100) {
    StepFrames(1);
    ++frames;
    EXPECT_GE(alpha(), last);
    last = alpha();
  }
  // 0.8 s at 1/32 s: 26 steps reach t >= 1; the 27th finds it and ends.
  EXPECT_EQ(frames, 26);
  EXPECT_FLOAT_EQ(alpha(), 0.5f);
  EXPECT_TRUE(BackButton::visible);
}

TEST_F(BackButtonTest, EachBlockingConditionFadesTheButtonOutAndItsEndFadesItBackAtOnce) {
  struct Case {
    const char* name;
    bool* flag;  // null: the room camera has moved away from the room's start
  };
  const std::vector<Case> cases = {
      {"full-screen item", &UIItemDisplay::IsVisible},
      {"inspected item", &LocalUIAnchor::ItemVisible},
      {"stair bug climbing", &StairBug::NoTapWhileClimbing},
      {"moth flying", &Moth::NoTapWhileFlying},
      {"morse machine playing", &MorseMachine::NoTapWhileMorsing},
      {"bird singing", &BirdBeakAnim::NoTapWhileSinging},
      {"no button after the exit to the intro", &BackButton::DontShowButton},
      {"room camera swiped away", nullptr},
  };
  // Armed just once: each case has to hand the button back settled at half alpha, because the next
  // one starts from there.
  ArmAndSettle(roomCam);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.flag) {
      *c.flag = true;
    } else {
      roomCam->atStart = false;
    }
    StepFrames(1);
    EXPECT_FALSE(BackButton::visible);
    EXPECT_TRUE(button->fading);
    StepSeconds(3);
    EXPECT_FALSE(image()->enabled()) << "stays hidden while the condition holds";
    EXPECT_FALSE(BackButton::visible);

    // The flags are static and shared by the whole program, so each case clears its own before the
    // next begins.
    if (c.flag) {
      *c.flag = false;
    } else {
      roomCam->atStart = true;
    }
    StepFrames(1);
    EXPECT_TRUE(BackButton::visible);
    EXPECT_TRUE(image()->enabled()) << "no 0.85 s delay when it comes back by itself";
    // 28 frames are enough for the fade alone. With the 0.85 s wait in front of it the arrow could
    // not have settled yet.
    StepSeconds(0.85f);
    EXPECT_FLOAT_EQ(alpha(), 0.5f);
    EXPECT_FALSE(button->fading);
  }
  EXPECT_EQ(exits, 0);
}

TEST_F(BackButtonTest, ADestroyedRoomCameraNoLongerHidesTheButton) {
  ArmAndSettle(roomCam);
  // The camera's last answer is "hide". If the button still went by it after the camera's
  // destruction, the arrow would never return.
  roomCam->atStart = false;
  StepSeconds(1);
  ASSERT_FALSE(image()->enabled());
  DestroyImmediate(roomCam->gameObject());
  StepSeconds(1);
  EXPECT_TRUE(image()->enabled());
  EXPECT_TRUE(BackButton::visible);
}

TEST_F(BackButtonTest, ARoomsVerticalSwipeCameraHidesTheButtonAwayFromTheRoomsStart) {
  GameObject* go = Make("SwipeCam");
  go->SetActive(false);  // the limits must be in place before creation
  auto* cam = go->AddComponent<VerticalSwipeCam>();
  cam->min = 0;
  cam->max = 10;
  cam->buttonVisibility = 0.2f;
  go->SetActive(true);  // starts at the top
  ArmAndSettle(cam);
  // Measured from the top as a share of the range 0..10, y = 5 is 0.5 away and y = 9 only 0.1;
  // just the second lies within buttonVisibility 0.2.
  go->transform()->SetLocalPosition({0, 5, 0});
  StepSeconds(1);
  EXPECT_FALSE(image()->enabled());
  go->transform()->SetLocalPosition({0, 9, 0});
  StepSeconds(1);
  EXPECT_FLOAT_EQ(alpha(), 0.5f);
}

TEST_F(BackButtonTest, AConditionThatArisesDuringTheFadeInIsActedOnAfterIt) {
  Arm();
  // Frame 32 of a sequence whose fade runs from frame 28 to frame 54, so the condition arises in
  // mid-fade.
  StepSeconds(1);  // fading in
  ASSERT_TRUE(button->fading);
  LocalUIAnchor::ItemVisible = true;
  StepFrames(1);
  EXPECT_TRUE(BackButton::visible);
  // This ends at frame 64, about ten frames into a fade out of 27 steps, so the button is still
  // fading.
  StepSeconds(1);
  EXPECT_FALSE(BackButton::visible);
  EXPECT_TRUE(button->fading) << "the fade out begins in the first frame after the fade in";
}

// The press decides whether the arrow was hit, and the release must then land on some UI element,
// not necessarily the arrow. A tap that fails either test leaves the button armed and visible.
TEST_F(BackButtonTest, AReleaseAfterAPressOnTheArrowRunsTheExitOnce) {
  struct Case {
    const char* name;
    Vector2 press, release;
    int exits;
  };
  const std::vector<Case> cases = {
      {"on the arrow", kArrow, kArrow, 1},
      {"released on another UI element", kArrow, kOther, 1},
      {"released over empty space", kArrow, kEmpty, 0},
      {"pressed elsewhere on the UI", kOther, kArrow, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    exits = 0;
    ArmAndSettle();
    Press(c.press);
    EXPECT_EQ(exits, 0) << "a press alone runs nothing";
    Release(c.release);
    EXPECT_EQ(exits, c.exits);
    EXPECT_EQ(BackButton::TriggeredButton, c.exits == 0);
    EXPECT_EQ(BackButton::visible, c.exits == 0);
    StepSeconds(1);
    EXPECT_EQ(image()->enabled(), c.exits == 0) << "a press fades the arrow out in 0.8 s";
    if (c.exits == 0) {
      // The next press recomputes: a later tap that is not on the arrow runs nothing.
      Press(kOther);
      Release(kArrow);
      EXPECT_EQ(exits, 0);
    }
  }
}

// The first release disarms the button, so the second tap finds no action even though the arrow is
// still fading out under it.
TEST_F(BackButtonTest, TwoQuickTapsLeaveOnceAndTheButtonStaysUnarmed) {
  ArmAndSettle(roomCam);
  Press(kArrow);
  Release(kArrow);
  Press(kArrow);
  Release(kArrow);
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(BackButton::TriggeredButton);
  EXPECT_FALSE(button->visibleButton) << "a press forgets the room's camera";
  // Every condition allows the button here, the room camera included, so only the missing Show
  // keeps it hidden.
  StepSeconds(5);
  EXPECT_FALSE(image()->enabled()) << "unarmed until a room shows it again";
  Press(kArrow);
  Release(kArrow);
  EXPECT_EQ(exits, 1);
}

// The image is enabled only in frame 28, and this tap falls in frames 3 and 4. The button counts
// as visible by then, but a disabled image takes no taps.
TEST_F(BackButtonTest, ATapDuringTheDelayMissesTheStillHiddenArrow) {
  Arm();
  StepFrames(2);
  Press(kArrow);
  Release(kArrow);
  EXPECT_EQ(exits, 0);
  EXPECT_TRUE(BackButton::TriggeredButton);
}

TEST_F(BackButtonTest, APressPulsesTheArrowAlongTheScalingCurve) {
  // This curve gives scale 1 + t, which lets the expected values be read straight off the time.
  button->scaling = AnimationCurve::Linear(0, 1, 1, 2);
  ArmAndSettle();
  Press(kArrow);
  Release(kArrow);
  // The first pulse step runs in the release frame: t = 1.25 / 32.
  EXPECT_NEAR(image()->transform()->localScale().x, 1.0f + 1.25f / 32, 1e-4f);
  // 13 steps in all: t = 13 * 1.25 / 32 = 0.508, so the scale is about 1.508.
  StepFrames(12);
  EXPECT_NEAR(image()->transform()->localScale().y, 1.0f + 13 * 1.25f / 32, 1e-4f);
  StepSeconds(1);
  EXPECT_FLOAT_EQ(image()->transform()->localScale().z, 2.0f) << "the curve's end";
}

TEST_F(BackButtonTest, AnExitThatArmsTheButtonAgainKeepsTheNewAction) {
  int second = 0;
  ArmAndSettle();
  // Replaces the action ArmAndSettle set. Its own inner Show stays in force only if the press's
  // disarming comes before the action runs; done afterwards, it would wipe out the new arming.
  BackButton::Show(
      [&] {
        ++exits;
        BackButton::Show([&] { ++second; }, 0, nullptr);
      },
      0, nullptr);
  StepSeconds(2);
  Press(kArrow);
  Release(kArrow);
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(BackButton::TriggeredButton) << "Show ran inside the exit";
  StepSeconds(2);
  EXPECT_TRUE(image()->enabled()) << "the newer fade in wins over the press's fade out";
  EXPECT_FLOAT_EQ(alpha(), 0.5f);
  Press(kArrow);
  Release(kArrow);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(exits, 1);
}

TEST_F(BackButtonTest, VisToggleSwitchesTheImageAtOnce) {
  BackButton::VisToggle(true);
  EXPECT_TRUE(image()->enabled());
  EXPECT_FALSE(BackButton::visible) << "the fades and their state are bypassed";
  BackButton::VisToggle(false);
  EXPECT_FALSE(image()->enabled());
  ArmAndSettle();
  // visible stays true while the image goes off. The frame rule goes by visible, sees nothing to
  // change and starts no fade.
  BackButton::VisToggle(false);
  StepSeconds(1);
  EXPECT_FALSE(image()->enabled()) << "the frame rule does not undo it";
  EXPECT_TRUE(BackButton::visible);
}

// The static calls need a button to work on. Without one not even the armed flag is set, so no
// later button could inherit it.
TEST_F(BackButtonTest, WithoutABackButtonInTheSceneShowAndVisToggleDoNothing) {
  DestroyImmediate(button->gameObject());
  BackButton::Show([this] { ++exits; }, 0, nullptr);
  BackButton::VisToggle(true);
  StepSeconds(2);
  EXPECT_FALSE(BackButton::TriggeredButton);
  EXPECT_FALSE(BackButton::visible);
}

// Whatever stage a room left early cuts the button off at, enabling it again brings it
// back by the frame rule: it is never stuck hidden while armed.
TEST_F(BackButtonTest, DeactivatedMidSequenceTheButtonComesBackWhenActiveAgain) {
  struct Case {
    const char* name;
    float after;   // seconds after Show
    bool blocked;  // an item view is shown, so it is fading out
  };
  const std::vector<Case> cases = {
      {"during the delay", 0.3f, false},
      {"fading in", 1.2f, false},
      {"fading out", 2.2f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Arm();
    if (c.blocked) {
      StepSeconds(2.0f);
      UIItemDisplay::IsVisible = true;
      // 0.2 s into the fade out, 7 of its 27 steps.
      StepSeconds(c.after - 2.0f);
    } else {
      StepSeconds(c.after);
    }
    // fading is also true during the wait, so this proves for every case that the cut really falls
    // inside a sequence.
    ASSERT_TRUE(button->fading);
    button->gameObject()->SetActive(false);
    EXPECT_FALSE(button->fading);
    EXPECT_FALSE(BackButton::visible);
    EXPECT_FALSE(image()->enabled());
    // Cleared while the button is inactive, so that being armed is all that counts when it
    // returns.
    UIItemDisplay::IsVisible = false;
    StepSeconds(1);
    button->gameObject()->SetActive(true);
    StepFrames(1);
    EXPECT_TRUE(BackButton::visible);
    EXPECT_TRUE(image()->enabled());
    StepSeconds(1);
    EXPECT_FLOAT_EQ(alpha(), 0.5f);
    EXPECT_FALSE(button->fading);
  }
}

TEST_F(BackButtonTest, DisabledMidPressTheArrowGetsItsScaleBack) {
  button->scaling = AnimationCurve::Linear(0, 1, 1, 2);
  ArmAndSettle();
  Press(kArrow);
  Release(kArrow);
  // Six steps of the pulse have run by now, so the scale is 1 + 6 * 1.25 / 32 = 1.234 when the
  // button is disabled.
  StepFrames(5);
  button->SetEnabled(false);
  StepSeconds(1);
  EXPECT_FLOAT_EQ(image()->transform()->localScale().x, 1.0f) << "the cut-off pulse stops";
  EXPECT_FALSE(image()->enabled());
  EXPECT_FALSE(button->fading);
  EXPECT_EQ(exits, 1);
}

// A disabled button stays armed: when it is enabled again it shows without another Show.
TEST_F(BackButtonTest, ShowOnADisabledButtonArmsItForLater) {
  button->SetEnabled(false);
  Arm();
  StepSeconds(2);
  EXPECT_TRUE(BackButton::TriggeredButton);
  EXPECT_FALSE(image()->enabled());
  button->SetEnabled(true);
  // One second holds the fade but not the wait and the fade, so the arrow must start fading in at
  // once.
  StepSeconds(1);
  EXPECT_FLOAT_EQ(alpha(), 0.5f);
}

class BackButtonWithoutImageTest : public BackButtonTest {
 protected:
  void SetUp() override {
    // Must come before the base SetUp, which loads the scene and with it decides about the link.
    withImage = false;
    BackButtonTest::SetUp();
  }
};

TEST_F(BackButtonWithoutImageTest, WarnsOnceAndNeverRunsTheExit) {
  EXPECT_EQ(LogCount("BackButton 'BackButton': no button image set"), 1u);
  // Taken after the scene's own warning, so the comparison at the end shows that no later call
  // adds another.
  const std::size_t warnings = LogLines(LogType::Warning).size();
  Arm(90);
  StepSeconds(2);
  Press(kArrow);
  Release(kArrow);
  BackButton::VisToggle(true);
  LocalUIAnchor::ItemVisible = true;
  StepSeconds(2);
  EXPECT_EQ(exits, 0);
  EXPECT_FALSE(BackButton::visible);
  EXPECT_EQ(LogLines(LogType::Warning).size(), warnings);
}

// A source that is not a scene component cannot be held weakly: named, then ignored.
TEST_F(BackButtonTest, AVisibilitySourceOutsideTheSceneIsIgnoredWithAWarning) {
  struct Loose : BackButton::IVisibleButton {
    bool ButtonVisible() const override { return false; }
  } loose;
  // This source says "hide" every time it is asked, so an arrow that still settles at half alpha
  // proves it is not consulted.
  Arm(0, &loose);
  EXPECT_EQ(LogCount("visibility source is no scene component"), 1u);
  StepSeconds(2);
  EXPECT_FLOAT_EQ(alpha(), 0.5f);
}

}  // namespace
}  // namespace game::testing
