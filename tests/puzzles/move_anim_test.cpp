/*
 * Makes a prop hop when the pointer is released on it. The release arrives through
 * Controll::onTappedCollider, a sound is posted, and the prop's position is scaled by two curves
 * from the scene's table until the jump's progress reaches 1. A new tap starts the hop again from
 * the beginning. The component goes on listening while it is disabled, but does nothing while its
 * object is hidden. Without the curves it logs an error line and stays put, and without a collider
 * it removes itself.
 */
#include "puzzles/move_anim.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/animation_curve.h"
#include "framework/core/anim_curves.h"
#include "framework/input/cut_scene.h"
#include "tests/puzzles/turn_fixture.h"

namespace game::testing {
namespace {

// A prop at (2, 1, 0) under the pointer's reach; the scene's curve table scales x up by
// half and y up by a whole over a jump and back.
class MoveAnimTest : public TurnTest {
 protected:
  // One frame advances a jump by 1.4 / 32 = 0.04375 of its length.
  static constexpr float kStep = kFrame * MoveAnim::kJumpSpeed;

  // Both curves start and end at 1, so a jump ends where it began. At its middle they give 1.5 and
  // 2, which takes the prop from (2, 1, 0) to (3, 2, 0).
  void AddCurves() {
    auto* table = Make("Curves")->AddComponent<AnimCurves>();
    table->curves.push_back({AnimCurves::CurveName::MoveAnimX,
                             AnimationCurve({{0, 1, 0, 2}, {0.5f, 1.5f, 0, 0}, {1, 1, -2, 0}})});
    table->curves.push_back({AnimCurves::CurveName::MoveAnimY,
                             AnimationCurve({{0, 1, 0, 4}, {0.5f, 2, 0, 0}, {1, 1, -4, 0}})});
    // Taken after both curves are in, since another push_back could move the elements and leave
    // these pointers dangling.
    x = &table->curves[0].animCurve;
    y = &table->curves[1].animCurve;
  }
  MoveAnim* MakeProp() {
    BoxCollider* box = Box("Toy", "CastOrder0", {2, 1, 0});
    auto* prop = box->gameObject()->AddComponent<MoveAnim>();
    prop->sound = "intro_wind_tick";
    return prop;
  }
  // Where the prop stands `lerp` into a jump.
  Vector3 At(float lerp) const { return {2 * x->Evaluate(lerp), 1 * y->Evaluate(lerp), 0}; }
  Vector3 Where() const { return prop->transform()->position(); }
  Vector2 OnProp() const { return ScreenOf({2, 1, 0}); }

  const AnimationCurve* x = nullptr;
  const AnimationCurve* y = nullptr;
  MoveAnim* prop = nullptr;
};

TEST_F(MoveAnimTest, AReleaseOnThePropSoundsAndJumpsItAlongBothCurves) {
  AddCurves();
  prop = MakeProp();
  Press(OnProp());
  EXPECT_EQ(Where(), Vector3(2, 1, 0)) << "the press alone does nothing";
  EXPECT_TRUE(soundtest::PostedEvents().empty());
  Release();
  EXPECT_EQ(soundtest::PostedEvents(), std::vector<std::string>{"intro_wind_tick@Toy"});
  EXPECT_EQ(Where(), At(kStep)) << "the first step in the release frame";
  StepFrames(10);
  EXPECT_EQ(Where(), At(11 * kStep));
  // 22 steps reach only 0.9625; the 23rd passes 1 and the jump is held at its end.
  StepFrames(11);
  EXPECT_NE(Where(), At(1));
  StepFrames(1);
  EXPECT_EQ(Where(), At(1)) << "23 steps: 1 / 1.4 s";
  StepFrames(3);
  EXPECT_EQ(Where(), At(1));
}

TEST_F(MoveAnimTest, EachOfThreeQuickTapsRestartsTheJumpFromItsBeginning) {
  AddCurves();
  prop = MakeProp();
  for (int tap = 1; tap <= 3; ++tap) {
    SCOPED_TRACE(tap);
    Press(OnProp());
    Release();
    EXPECT_EQ(prop->tap, tap);
    EXPECT_EQ(Where(), At(kStep));
    // The release has already taken one step, so four frames make five.
    StepFrames(4);
    EXPECT_EQ(Where(), At(5 * kStep)) << "one jump at a time";
  }
  EXPECT_EQ(soundtest::PostedEvents().size(), 3u);
}

TEST_F(MoveAnimTest, AStillSubscribedPropJumpsWhenSwitchedOffButAHiddenOneDoesNothing) {
  AddCurves();
  // Hides the prop on the release that reaches it, before the prop hears of it, as a
  // room change set off by the same tap would.
  Controll::onTappedCollider.Add(EventKey(this), [this](Collider* c, bool start) {
    if (!start && c && prop && c->gameObject() == prop->gameObject()) {
      prop->gameObject()->SetActive(false);
    }
  });
  // Made only now, so that its listener is added after the one above and hears the release second.
  prop = MakeProp();
  prop->SetEnabled(false);
  Controll::onTappedCollider.Invoke(prop->coll.get(), false);
  EXPECT_EQ(prop->tap, 0) << "hidden: no jump";
  EXPECT_TRUE(soundtest::PostedEvents().empty()) << "and no sound";
  EXPECT_TRUE(LogLines(LogType::Error).empty());
  // Left in place, the listener would hide the prop again on the release below, before it could
  // jump.
  Controll::onTappedCollider.Remove(EventKey(this));

  prop->gameObject()->SetActive(true);
  Press(OnProp());
  Release();
  EXPECT_EQ(prop->tap, 1) << "switched off, it still listens until destroyed";
  EXPECT_EQ(Where(), At(kStep));
}

TEST_F(MoveAnimTest, WithoutItsCurvesThePropSaysSoAndStaysWhereItIs) {
  prop = MakeProp();
  for (int tap = 0; tap < 2; ++tap) {
    Press(OnProp());
    Release();
    StepFrames(5);
  }
  EXPECT_EQ(Where(), Vector3(2, 1, 0));
  // Two taps give one line: the lack of curves is reported once, not at each tap.
  EXPECT_EQ(LogCount("MoveAnim on Toy: the scene has no MoveAnimX and MoveAnimY curves"), 1u);
}

TEST_F(MoveAnimTest, APropWithoutAColliderRemovesItsComponent) {
  AddCurves();
  GameObject* bare = Make("Bare");
  Ref<MoveAnim> anim = bare->AddComponent<MoveAnim>();
  StepFrames(1);
  EXPECT_FALSE(anim);
  EXPECT_TRUE(Controll::onTappedCollider.count() == 1) << "only the fixture's own listener";
}

TEST_F(MoveAnimTest, ABlockedReleaseStartsNoJump) {
  AddCurves();
  prop = MakeProp();
  Press(OnProp());
  // Set between the press and the release, so that the release is the part that gets blocked.
  CutScene::IsPlaying = true;
  Release();
  EXPECT_EQ(prop->tap, 0);
}

}  // namespace
}  // namespace game::testing
