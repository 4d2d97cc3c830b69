/*
 * Follows a tutorial hint through its one appearance: a release on its object shows it after a
 * delay, and the first camera move after that makes it linger and then fade. The fixture builds a
 * small scene with the arrow component on a lever, and the tests tap, move the camera and step
 * time. They read the component's `on` and `off` flags along with the hint's active state,
 * animator and alpha. Time is checked in brackets, just before and just after a change, so the
 * steps between two checks matter.
 */
#include "interface/tutorial_arrow.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/screen/screen.h"
#include "engine/ui/event_system.h"
#include "scenes/support/rigs.h"
#include "scenes/support/scene_builder.h"
#include "tests/support/engine_test.h"
#include "tests/support/pointer_helpers.h"

namespace game::testing {
namespace {

using namespace engine;

// The input service, the main camera looking at a tappable "Lever" with the tutorial
// arrow, a second tappable "Crate", and the hint, hidden at start.
class TutorialArrowTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetResolution(1920, 1080);
    SceneManager::ClearRegistry();
    // The scene is built when it is loaded, so `withValues` must have its final value before this
    // SetUp runs.
    SceneManager::Register("ArrowScene", [this](Scene& scene) {
      SceneBuilder b(scene);
      camera = BuildMainCamera(b, {0, 0, -10});
      BuildInputService(b);
      b.Object("EventSystem").Add<EventSystem>();
      SceneNode hint = b.Object("Hint").Inactive();
      hint.Add<Animator>();
      hint.Add<SpriteRenderer>();
      // The local node shadows the field, hence the explicit `this`.
      this->hint = hint;
      SceneNode lever = b.Object("Lever");
      lever.Add<BoxCollider>([](BoxCollider& c) { c.size = {2, 2, 2}; });
      tutorial = lever.Add<TutorialArrow>([&](TutorialArrow& t) {
        // Without the links the component keeps its unset arrow and camera, which is what the
        // derived fixture tests.
        if (!withValues) return;
        SCENE_LINK(b, &t, arrow, "Hint");
        SCENE_LINK(b, &t, cam, "Main Camera");
      });
      b.Object("Crate").At({4, 0, 0}).Add<BoxCollider>([](BoxCollider& c) { c.size = {2, 2, 2}; });
    });
    LoadSceneNow("ArrowScene");
    StepFrames(1);
  }

  void Tap(const char* object) {
    test::TapOn(object);
    StepFrames(2);
  }
  // Moves relative to the present position, so successive calls add up: 1, then -0.5 leaves the
  // camera 0.5 above its start.
  void MoveCamera(float dy) {
    Transform* t = camera->transform();
    t->SetPosition(t->position() + Vector3(0, dy, 0));
  }
  float Alpha() const { return hint->GetComponent<SpriteRenderer>()->color.a; }
  bool Animating() const { return hint->GetComponent<Animator>()->enabled(); }

  bool withValues = true;
  Camera* camera = nullptr;
  TutorialArrow* tutorial = nullptr;
  GameObject* hint = nullptr;
};

TEST_F(TutorialArrowTest, AppearsAfterTheFirstReleaseOnItsObjectAndFadesAfterTheFirstMove) {
  test::PressOn("Lever");
  StepSeconds(0.5f);
  EXPECT_FALSE(hint->activeSelf()) << "a press alone does not show it";
  InputDriver::Release();
  StepFrames(1);
  Tap("Crate");
  StepSeconds(0.5f);
  EXPECT_FALSE(hint->activeSelf()) << "a tap on another object does not show it";

  Tap("Lever");
  MoveCamera(1);  // before the arrow is there: it still comes, and this move is forgotten
  // The delay is bracketed: 0.1 s more is still too early, and the next 0.15 s passes the 0.2 s
  // mark.
  StepSeconds(0.1f);
  EXPECT_FALSE(hint->activeSelf());
  StepSeconds(0.15f);
  ASSERT_TRUE(hint->activeSelf()) << "0.2 s after the release";
  EXPECT_TRUE(tutorial->on);
  // Three seconds without a new move must leave the hint alone; had the early move counted, the
  // fade would be over by now.
  StepSeconds(3);
  EXPECT_FALSE(tutorial->off);
  EXPECT_TRUE(Animating());
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);

  // A downward move counts too; the other test fades the hint with an upward one.
  MoveCamera(-0.5f);
  StepFrames(1);
  EXPECT_TRUE(tutorial->off);
  StepSeconds(0.9f);
  EXPECT_TRUE(Animating()) << "the hint lingers one second";
  // Now about 1.1 s after the move: the animator has stopped and the alpha has just begun to fall.
  StepSeconds(0.2f);
  EXPECT_FALSE(Animating());
  EXPECT_GT(Alpha(), 0.9f);
  EXPECT_LT(Alpha(), 1.0f);
  StepSeconds(1);
  EXPECT_FLOAT_EQ(Alpha(), 0.0f);
  EXPECT_TRUE(hint->activeSelf()) << "left active, fully transparent";

  // Both triggers are repeated after the end, to show that neither restarts the sequence.
  MoveCamera(2);
  Tap("Lever");
  StepSeconds(3);
  EXPECT_FLOAT_EQ(Alpha(), 0.0f) << "once per visit";
  EXPECT_FALSE(Animating());
}

// A room left early: an appearance cut off starts again on the next tap, a fade cut off
// ends where it would have.
TEST_F(TutorialArrowTest, DeactivatedMidSequenceItNeverHangsHalfWay) {
  Tap("Lever");
  // With the two frames in Tap() this is still short of the 0.2 s delay, so the deactivation cuts
  // off the wait and not the fade.
  StepFrames(2);
  tutorial->gameObject()->SetActive(false);
  StepSeconds(1);
  tutorial->gameObject()->SetActive(true);
  EXPECT_FALSE(hint->activeSelf());
  // `on` has to be cleared with the cut-off wait, or the next tap would be taken for a repeat and
  // the hint would never appear.
  EXPECT_FALSE(tutorial->on);
  Tap("Lever");
  StepSeconds(0.3f);
  ASSERT_TRUE(hint->activeSelf());

  MoveCamera(1);
  // One second of lingering and about half a second of fading, which puts the alpha strictly
  // between 0 and 1.
  StepSeconds(1.5f);
  ASSERT_GT(Alpha(), 0.0f);
  ASSERT_LT(Alpha(), 1.0f);
  tutorial->gameObject()->SetActive(false);
  // Checked without stepping a frame: the deactivation itself finishes the fade.
  EXPECT_FLOAT_EQ(Alpha(), 0.0f);
  EXPECT_FALSE(Animating());
  tutorial->gameObject()->SetActive(true);
  StepSeconds(3);
  EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

class TutorialArrowWithoutValuesTest : public TutorialArrowTest {
 protected:
  void SetUp() override {
    // Must come before the base SetUp, which loads the scene and reads this flag.
    withValues = false;
    TutorialArrowTest::SetUp();
  }
};

TEST_F(TutorialArrowWithoutValuesTest, WarnsOnceAndDoesNoHarm) {
  EXPECT_EQ(LogCount("TutorialArrow 'Lever': missing the arrow, the camera;"), 1u);
  Tap("Lever");
  StepSeconds(0.5f);
  MoveCamera(1);
  StepSeconds(3);
  // The tap still runs its course without an arrow; there is just nothing to show.
  EXPECT_TRUE(tutorial->on);
  EXPECT_FALSE(tutorial->off) << "no camera: nothing to fade on";
  EXPECT_FALSE(hint->activeSelf());
  // Counts the warnings of the whole test, so the tap and the move after loading must not have
  // added one.
  EXPECT_EQ(LogLines(LogType::Warning).size(), 1u);
}

}  // namespace
}  // namespace game::testing
