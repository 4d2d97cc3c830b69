/*
 * Tests the components that answer a tap with a sound, a squash, a nudge or a change of the
 * pointer. Simulated presses and releases drive them, and the results are read from the recorded
 * audio calls and from the objects' transforms. Several checks depend on the exact frame, since
 * the first animation step already happens in the frame of the release. The pointer sprite is also
 * checked on a phone, where it must remove itself.
 */
#include <gtest/gtest.h>

#include "engine/audio/aurix.h"
#include "engine/platform/application.h"
#include "engine/render/sprite_renderer.h"
#include "framework/core/anim_curves.h"
#include "framework/core/sister_set.h"
#include "framework/input/mouse_cursor.h"
#include "framework/input/tap_feedback.h"
#include "puzzles/drag_horizontal_in_buildings.h"
#include "tests/framework/input/controll_fixture.h"

namespace game::testing {
namespace {

class TapFeedbackTest : public ControllTest {
 protected:
  // Counts every post of that name recorded so far, so later expectations in a test are running
  // totals.
  std::size_t Posts(std::string_view name) { return Aurix::CountCalls(AurixOp::PostEvent, name); }
};

TEST_F(TapFeedbackTest, PressAndReleaseFamilyJudgesTheReleaseItself) {
  auto* sound = Box("Bell", "CastOrder0", {0, 0, 0})->gameObject()->AddComponent<TapToPlaySound>();
  sound->sound = "bell_ring";
  Box("Stop", "CastOrder0", {4, 0, 0})->gameObject()->AddComponent<StopALL>();
  // A long press that the input service made a swipe of still plays.
  Press(kCenter);
  Hold(12, kCenter);
  Release();
  EXPECT_EQ(Posts("bell_ring"), 1u);
  // A release 15 pixels away is no tap.
  Vector3 stop = camera->WorldToScreenPoint({4, 0, 0});
  // The limit is exclusive: 15 pixels away posts nothing, 14 pixels away posts once.
  Press({stop.x, stop.y});
  Hold(1, {stop.x + 15, stop.y});
  Release();
  EXPECT_EQ(Posts("stop_all"), 0u);
  Press({stop.x, stop.y});
  Hold(1, {stop.x + 14, stop.y});
  Release();
  EXPECT_EQ(Posts("stop_all"), 1u);
  EXPECT_EQ(Aurix::LastCall(AurixOp::PostEvent, "stop_all")->emitterName, "Stop");
}

TEST_F(TapFeedbackTest, TapAnimSquashesAlongTheCurvesAndANewTapTakesOver) {
  auto* curves = Make("Curves")->AddComponent<AnimCurves>();
  // X runs straight from 1 to 2 and Y stays at 0.5, so a scale read from the object tells how far
  // along the curve it is.
  curves->curves.push_back({AnimCurves::CurveName::TapAnimX, AnimationCurve::Linear(0, 1, 1, 2)});
  curves->curves.push_back({AnimCurves::CurveName::TapAnimY, AnimationCurve::Constant(0, 1, 0.5f)});
  GameObject* toy = Box("Toy", "CastOrder0", {0, 0, 0})->gameObject();
  auto* anim = toy->AddComponent<TapAnim>();
  anim->sound = "toy_squeak";
  Press(kCenter);
  Release();  // the release is the tap: sound and the first step
  EXPECT_EQ(Posts("toy_squeak"), 1u);
  // The curve is run through at 1.4 a second. One frame of 1/32 s reaches 0.044, which gives a
  // scale of 1.044.
  EXPECT_NEAR(toy->transform()->localScale().x, 1 + 1.4f / 32, 1e-4f);
  EXPECT_NEAR(toy->transform()->localScale().y, 0.5f, 1e-6f);
  // Ten frames in all reach about 0.44 on the curve, a scale near 1.44. The second tap therefore
  // lands mid-run, and falling back to 1.044 proves a restart.
  StepFrames(9);  // 0.3 s in
  Press(kCenter);
  Release();
  EXPECT_EQ(anim->tap, 2);
  EXPECT_NEAR(toy->transform()->localScale().x, 1 + 1.4f / 32, 1e-4f) << "the squash starts again";
  // A run takes 1 / 1.4 = 0.71 s, about 23 frames, so 40 are plenty. The wide tolerance allows for
  // a last step just short of the end: 22 steps reach 0.9625, a scale of 1.96.
  StepFrames(40);
  EXPECT_NEAR(toy->transform()->localScale().x, 2, 0.05f) << "a run ends at the curve's end";
}

TEST_F(TapFeedbackTest, TapAnimWithoutAColliderRemovesItself) {
  GameObject* bare = Make("Bare");
  // Held as a Ref because the component destroys itself: a Ref then tests false, where a plain
  // pointer would dangle.
  Ref<TapAnim> anim = bare->AddComponent<TapAnim>();
  StepFrames(1);
  EXPECT_FALSE(anim);
}

TEST_F(TapFeedbackTest, ClickFeedbackSlideNudgesUntilTheBuildingIsDraggedOpen) {
  GameObject* house = Box("House", "CastOrder0", {0, 0, 0})->gameObject();
  auto* drag = house->AddComponent<DragHorizontalInBuildings>();
  drag->SetEnabled(false);  // only its opening is read here; its own taps are its tests'
  auto* slide = house->AddComponent<ClickFeedbackSlide>();
  slide->dragScript = drag;
  slide->open = 0;
  SisterSet::SetSister(true);
  Press(kCenter);
  Release();
  EXPECT_EQ(Posts("intr_press_bre"), 1u);
  StepFrames(6);  // 0.22 s: turned back from the far side
  EXPECT_LT(house->transform()->position().x, -0.1f);
  StepFrames(10);
  EXPECT_NEAR(house->transform()->position().x, 0, 1e-4f);
  // Dragged open while pressed: never again.
  Press(kCenter);
  // Opening it beyond the slide's own open value of 0 during the press marks it as moved. The mark
  // outlasts the opening, so once that is back at 0 a new press still posts nothing and the total
  // stays at 1.
  drag->opening = 0.3f;
  Hold(1, kCenter);
  Release();
  drag->opening = 0;
  Press(kCenter);
  Release();
  EXPECT_EQ(Posts("intr_press_bre"), 1u);
  EXPECT_TRUE(slide->movedIt);
}

TEST_F(TapFeedbackTest, MouseCursorFollowsThePointerOnDesktopAndLeavesOnPhones) {
  GameObject* go = Make("Cursor");
  go->AddComponent<SpriteRenderer>();
  auto* cursor = go->AddComponent<MouseCursor>();
  cursor->cam = camera;
  // Made visible first, so that finding it hidden a frame later is the component's doing.
  Cursor::visible = true;
  StepFrames(1);
  EXPECT_FALSE(Cursor::visible);
  Press(kCenter);
  EXPECT_NEAR(go->transform()->localScale().x, 1.02f, 1e-6f);
  EXPECT_NEAR(go->transform()->localPosition().z, 1, 1e-4f);
  Release();
  EXPECT_NEAR(go->transform()->localScale().x, 1, 1e-6f);
  // Hides the sprite by disabling its renderer; the object itself stays.
  MouseCursor::ToggleCursor();
  EXPECT_FALSE(go->GetComponent<SpriteRenderer>()->enabled());
}

// The platform is set before the component is created, so the component meets a phone from the
// start. The Ref turns false once it has been destroyed.
TEST(MouseCursorOnPhones, IsGoneBeforeItsFirstFrame) {
  engine::Engine engine;
  Application::SetPlatform(RuntimePlatform::Android);
  GameObject* go = GameObject::Create("Cursor");
  Ref<MouseCursor> cursor = go->AddComponent<MouseCursor>();
  engine.Step(1.0f / 30);
  EXPECT_FALSE(cursor);
}

}  // namespace
}  // namespace game::testing
