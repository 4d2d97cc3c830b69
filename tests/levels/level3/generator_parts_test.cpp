/*
 * Checks the generator's parts one by one without a whole panel: progress dots, wheel, lever,
 * button ring and gauges. Each test builds its part inside Open's callback, keeps a raw pointer to
 * it, then steps time and compares transforms, speeds or sounds. Tests that loop over cases call
 * TearDown and SetUp in between, so a pointer from one pass must not be used in the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "levels/level3/button_shuffle.h"
#include "levels/level3/gauge.h"
#include "levels/level3/generator.h"
#include "levels/level3/generator_on_off_switch.h"
#include "levels/level3/generator_wheel.h"
#include "levels/level3/progress_dots.h"
#include "tests/puzzles/puzzle_rig.h"

namespace game::testing {
namespace {

using engine::Transform;
using engine::Vector3;

class GeneratorPartsTest : public PuzzleRigTest {};

// The spread of {2, 0.5} is a half extent: nine dots run from x = -2 to 2, which makes 0.5 between
// neighbours, and the two rows stand at y = 0.5 and -0.5. Index 9 therefore starts the lower row.
TEST_F(GeneratorPartsTest, ProgressDotsLightTheFirstStepsInTwoRowsOfNine) {
  ProgressDots* dots = nullptr;
  Open([&](SceneBuilder& b) {
    SceneNode templ = b.Object("Dot").Inactive();
    templ.Add<engine::SpriteRenderer>();
    dots = b.Object("Dots").Add<ProgressDots>([&](ProgressDots& d) {
      // The two sprites have equal contents but are separate objects, and lit() tells them apart
      // by pointer.
      d.on = std::make_shared<engine::Sprite>(nullptr, engine::Rect(0, 0, 1, 1),
                                              engine::Vector2(0, 0), 100);
      d.off = std::make_shared<engine::Sprite>(nullptr, engine::Rect(0, 0, 1, 1),
                                               engine::Vector2(0, 0), 100);
      d.dotTemplate = templ.get();
      d.spread = {2, 0.5f};
      d.scale = 0.25f;
    });
  });
  const auto lit = [dots] {
    std::string s;
    for (const auto& r : dots->spriteRenderers) s += r->sprite == dots->on ? '1' : '0';
    return s;
  };
  ASSERT_NE(dots->dots[17].get(), nullptr);
  EXPECT_FALSE(dots->active);
  EXPECT_EQ(dots->dots[0]->transform()->localPosition(), Vector3(-2, 0.5f, 0));
  EXPECT_EQ(dots->dots[8]->transform()->localPosition(), Vector3(2, 0.5f, 0));
  EXPECT_EQ(dots->dots[9]->transform()->localPosition(), Vector3(-2, -0.5f, 0));
  EXPECT_FLOAT_EQ(dots->dots[3]->transform()->localScale().x, 0.25f);
  // Hiding dots that are already hidden must do no harm. Step 0 is different from -1: it shows the
  // row with none lit.
  dots->ShowProgress(-1);
  dots->ShowProgress(0);
  EXPECT_TRUE(dots->active);
  EXPECT_EQ(lit(), std::string(18, '0'));
  dots->ShowProgress(3);
  EXPECT_EQ(lit(), "111" + std::string(15, '0'));
  // 25 is more than the eighteen dots there are, so it must light them all and not run past the
  // end.
  for (int step : {18, 25}) {
    dots->ShowProgress(step);
    EXPECT_EQ(lit(), std::string(18, '1'));
  }
  dots->ShowProgress(-1);
  EXPECT_FALSE(dots->active);
  EXPECT_EQ(lit(), std::string(18, '0'));
}

// The settings match the expected rate: 100 times 2 gives 200 per second, so 400 falls to 200
// after one second and to 100 after one and a half.
TEST_F(GeneratorPartsTest, TheWheelSlowsAtAConstantRateThenGentlyNearItsGoal) {
  GeneratorWheel* wheel = nullptr;
  Open([&](SceneBuilder& b) {
    wheel = b.Object("Wheel").Add<GeneratorWheel>([](GeneratorWheel& w) {
      w.maxSpeed = 400;
      w.maxAdjust = 100;
      w.adjustSpeed = 2;
    });
  });
  // Set directly, so the slowing starts from full speed without a run-up.
  wheel->speed = 400;
  wheel->SetSpeed(0);
  StepSeconds(1);
  // 200 degrees per second per second while the gap is wider than 100.
  EXPECT_NEAR(wheel->speed, 200, 1);
  StepSeconds(0.5f);
  EXPECT_NEAR(wheel->speed, 100, 1);
  StepSeconds(0.5f);
  // At the constant rate it would stand by now; under the gap it eases towards the goal.
  EXPECT_GT(wheel->speed, 20);
  EXPECT_LT(wheel->speed, 60);
  const float angle = wheel->transform()->eulerAngles().z;
  StepFrames(1);
  EXPECT_NE(wheel->transform()->eulerAngles().z, angle);
  // Set only after the slowing checks, because from here on the goal is forced to maxSpeed
  // whatever is asked for.
  Generator::IsRunning = true;
  wheel->SetSpeed(0.1f);
  EXPECT_FLOAT_EQ(wheel->speedGoal, 400) << "a solved generator always runs full";
}

TEST_F(GeneratorPartsTest, TheLeverSoundsAndTiltsOnlyWhenItChanges) {
  GeneratorOnOffSwitch* lever = nullptr;
  Open([&](SceneBuilder& b) {
    lever = b.Object("Lever").Add<GeneratorOnOffSwitch>([](GeneratorOnOffSwitch& s) {
      s.onAngle = 40;
      s.offAngle = -40;
    });
  });
  // The lever starts in the off position, so this call changes nothing and must stay silent.
  lever->SetSwitch(false);
  EXPECT_TRUE(Events().empty());
  lever->SetSwitch(true);
  EXPECT_EQ(Events(), (std::vector<std::string>{"intr_press_bre@Lever"}));
  StepSeconds(0.4f);
  EXPECT_NEAR(lever->transform()->localEulerAngles().z, 40, 0.01f);
  lever->SetSwitch(false);
  StepSeconds(0.4f);
  // Euler angles read back from 0 to 360, so -40 appears as 320.
  EXPECT_NEAR(lever->transform()->localEulerAngles().z, 320, 0.01f);
}

class ButtonShuffleTest : public PuzzleRigTest {
 protected:
  void Build(int steps) {
    Open([&](SceneBuilder& b) {
      SceneNode grid = b.Object("Grid");
      // A path scaled to 2 by 2 has its rim at 1 and -1 on both axes, which is where the expected
      // places come from.
      SceneNode path = grid.Child("Path").Scaled({2, 2, 1});
      shuffle = grid.Add<ButtonShuffle>([&](ButtonShuffle& s) {
        s.path = path->transform();
        s.shuffleSteps = steps;
        for (int i = 0; i < 8; ++i)
          s.buttons.emplace_back(grid.Child("B" + std::to_string(i))->transform());
      });
    });
  }
  // Copies the positions by button index, so a list taken earlier can be compared after the ring
  // has moved.
  std::vector<Vector3> Places() const {
    std::vector<Vector3> out;
    for (const auto& t : shuffle->buttons) out.push_back(t->localPosition());
    return out;
  }
  ButtonShuffle* shuffle = nullptr;
};

TEST_F(ButtonShuffleTest, ButtonsStandOnTheGridsRimAtEverySpacing) {
  Build(3);
  StepFrames(1);
  const std::vector<Vector3> rim{{1, 1, 0},   {0, 1, 0},  {-1, 1, 0}, {-1, 0, 0},
                                 {-1, -1, 0}, {0, -1, 0}, {1, -1, 0}, {1, 0, 0}};
  EXPECT_EQ(Places(), rim) << "at turn 0, from the top right corner leftwards";
  // Drawing 8 is a whole lap: the same places as 0.
  shuffle->time = 8 * shuffle->fraction;
  // Places follow from time only when a frame runs, so the step is needed before reading them.
  StepFrames(1);
  for (std::size_t i = 0; i < rim.size(); ++i) {
    EXPECT_NEAR((Places()[i] - rim[i]).magnitude(), 0, 1e-5f);
  }
}

// The shuffle makes three moves of `steps` spacings, one per second. With 3 steps that is 9
// spacings on a ring of 8, a lap and one more, so button 0 ends where button 1 began. With 8 steps
// it is 24 spacings, three full laps.
TEST_F(ButtonShuffleTest, AShuffleTurnsTheRingThreeTimesInThreeSecondsThenCallsBack) {
  for (const int steps : {3, 8}) {
    SCOPED_TRACE(steps);
    TearDown();
    SetUp();
    Build(steps);
    StepFrames(1);
    const std::vector<Vector3> before = Places();
    int called = 0;
    shuffle->StartRoutine(shuffle->Shuffle([&called] { ++called; }));
    // By half a second the first move is complete and the second has not begun, so time stands at
    // exactly one move.
    StepSeconds(0.5f);
    EXPECT_NEAR(shuffle->time, shuffle->fraction * static_cast<float>(steps), 1e-5f);
    // 2.9 seconds in, just short of the callback; the next step goes to 3.1.
    StepSeconds(2.4f);
    EXPECT_EQ(called, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(called, 1);
    EXPECT_NEAR(shuffle->time, 3 * shuffle->fraction * static_cast<float>(steps), 1e-4f);
    if (steps == 8) {
      // A move of a whole lap leaves every button where it was.
      for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_NEAR((Places()[i] - before[i]).magnitude(), 0, 1e-4f);
      }
    } else {
      EXPECT_NEAR((Places()[0] - before[1]).magnitude(), 0, 1e-4f) << "nine spacings on: one on";
    }
  }
}

TEST_F(GeneratorPartsTest, GaugesTurnUpsideDownForTheFirstSisterAndTrembleAboveHerAngle) {
  for (const bool brenna : {true, false}) {
    SCOPED_TRACE(brenna);
    TearDown();
    SetUp();
    // Has to follow SetUp and precede Open, so that the gauge starts with the right sister.
    SisterSet::SetBrenna(brenna);
    Gauge* gauge = nullptr;
    Open([&](SceneBuilder& b) {
      SceneNode g = b.Object("Gauge");
      SceneNode needle = g.Child("Needle");
      SceneNode lid = g.Child("Lid");
      SceneNode rose = g.Child("Nesw");
      gauge = g.Add<Gauge>([&](Gauge& x) {
        x.needle = needle->transform();
        x.lid = lid->transform();
        x.nesw = rose->transform();
        x.solvedAngleBrenna = 30;
        x.solvedAngleIsolde = 100;
      });
    });
    EXPECT_NEAR(gauge->transform()->localEulerAngles().z, brenna ? 180 : 0, 0.01f);
    EXPECT_NEAR(gauge->nesw->localEulerAngles().z, brenna ? 180 : 0, 0.01f);
    const float base = brenna ? 30 : 100;
    // The tremble changes over time, so the needle is sampled twenty times, three frames apart,
    // and must stay between the base angle and kTremble above it.
    for (int i = 0; i < 20; ++i) {
      StepFrames(3);
      const float z = gauge->needle->localEulerAngles().z;
      EXPECT_GE(z, base - 0.5f);
      EXPECT_LE(z, base + Gauge::kTremble + 0.5f);
    }
    EXPECT_NEAR(gauge->lid->localEulerAngles().z, 0, 0.01f);
    gauge->StartRoutine(gauge->OpenLidAnim());
    StepSeconds(0.5f);
    // The lid takes about a second for its 180 degrees; the halfway point is only loosely checked.
    EXPECT_NEAR(gauge->lid->localEulerAngles().z, 90, 12);
    StepSeconds(0.6f);
    EXPECT_NEAR(gauge->lid->localEulerAngles().z, 180, 0.01f);
  }
}

}  // namespace
}  // namespace game::testing
