/*
 * Checks the pose and opacity of the funnel's rings against a formula worked out afresh from the
 * engine's real time. The rings stay clear and still until ShowAnim starts a show or debug is set.
 * ExpectRingPosed gives the expected pose for one ring, and the tests call it at chosen moments of
 * the show. Since it reads the present time, it must run straight after a step.
 */
#include <gtest/gtest.h>

#include <string>

#include "effects/meshes/clock_funnel.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/sprite_renderer.h"
#include "tests/effects/meshes/generated_mesh_fixture.h"

namespace game::testing {
namespace {

using engine::AnimationCurve;
using engine::Mathf;
using engine::Vector3;

// Two rings, the second turned 40 degrees; the phase shows as the scale (0 .. 2) and,
// at half strength, as the opacity.
class ClockFunnelTest : public GeneratedMeshTest {
 protected:
  // With posMulti at 0 there is no wobble, so positions can be compared exactly; only the wobble
  // test passes another value.
  void LoadFunnel(float posMulti = 0, bool secondHasSprite = true) {
    Load([&, posMulti, secondHasSprite](SceneBuilder& b) {
      SceneNode root = b.Object("Credits");
      b.Object("Ring0", root).Add<engine::SpriteRenderer>();
      SceneNode second = b.Object("Ring1", root).Rotated({0, 0, 40});
      if (secondHasSprite) second.Add<engine::SpriteRenderer>();
      funnel = root.Add<ClockFunnel>([&](ClockFunnel& f) {
        f.rings.resize(2);
        f.fadeCurve = AnimationCurve::Linear(0, 0, 1, 1);
        f.scaleCurve = AnimationCurve::Linear(0, 0, 1, 2);
        f.funnel = {0, 0, 8};
        f.visMulti = 0.5f;
        f.posMulti = posMulti;
        f.posSpeed = 1;
        f.rotSpeed = 10;
      });
      // The ring entries already exist from the resize above, so each link fills a slot in place
      // and the order of the rings is fixed.
      for (int i = 0; i < 2; ++i) {
        b.Link(funnel, funnel->rings[static_cast<std::size_t>(i)].transform, "rings",
               "Credits/Ring" + std::to_string(i));
      }
    });
  }
  engine::Transform* Ring(int i) const {
    return funnel->rings[static_cast<std::size_t>(i)].transform.get();
  }
  engine::SpriteRenderer* Sprite(int i) const {
    return funnel->rings[static_cast<std::size_t>(i)].sR.get();
  }
  // Ring i of two at full show strength, now.
  void ExpectRingPosed(int i, float offsetDegrees, float strength) {
    const float now = engine::Time::realtimeSinceStartup();
    // The second ring runs half a cycle behind. At time 0.25 ring 0 has phase 0.25, so z is 6 and
    // scale 0.5, while ring 1 has phase 0.75, with z 2 and scale 1.5.
    const float p = Mathf::Repeat(now - 0.5f * static_cast<float>(i), 1);
    const engine::Transform* t = Ring(i);
    ExpectNear(t->localPosition(), Vector3(0, 0, 8 * (1 - p)), 1e-4f);
    ExpectNear(t->localScale(), Vector3::one * (2 * p), 1e-4f);
    const float z = Mathf::Repeat(now * 10 + offsetDegrees - 30 * (1 - p), 360);
    // Compared as an angle difference, so that 359.999 and 0 count as close.
    EXPECT_NEAR(Mathf::DeltaAngle(t->localEulerAngles().z, z), 0, 1e-2f) << "ring " << i;
    // A ring without a renderer has no opacity to check, but its pose has been checked above.
    if (const engine::SpriteRenderer* s = Sprite(i)) {
      EXPECT_NEAR(s->color.a, strength * p * 0.5f, 1e-5f) << "ring " << i;
    }
  }

  ClockFunnel* funnel = nullptr;
};

TEST_F(ClockFunnelTest, IdleRingsStayTransparentWhereTheyAre) {
  LoadFunnel();
  // The offset is the 40 degrees the ring was turned by in the scene.
  EXPECT_FLOAT_EQ(funnel->rings[1].angleOffset, 40);
  StepSeconds(1);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Sprite(i)->color, engine::Color::clear);
    EXPECT_EQ(Ring(i)->localPosition(), Vector3::zero);
  }
}

TEST_F(ClockFunnelTest, InDebugRingsTravelFromTheFunnelToTheCentreAtFullStrength) {
  LoadFunnel();
  funnel->debug = true;
  // The steps add up to 1.375 seconds, more than one cycle, so both rings also pass the wrap from
  // the centre back to the funnel.
  for (float seconds : {0.25f, 0.5f, 0.625f}) {
    StepSeconds(seconds);
    ExpectRingPosed(0, 0, 1);
    ExpectRingPosed(1, 40, 1);
  }
  // Cleared outside a show, the rings freeze.
  funnel->debug = false;
  const Vector3 frozen = Ring(0)->localPosition();
  StepSeconds(0.5f);
  EXPECT_EQ(Ring(0)->localPosition(), frozen);
}

TEST_F(ClockFunnelTest, TheWobbleShrinksTowardsTheCentreAndNeverLeavesTheRingsPath) {
  LoadFunnel(2);
  funnel->debug = true;
  float largest = 0;
  for (int frame = 0; frame < 64; ++frame) {
    StepFrames(1);
    const float p = Mathf::Repeat(engine::Time::realtimeSinceStartup(), 1);
    const Vector3 pos = Ring(0)->localPosition();
    EXPECT_NEAR(pos.z, 8 * (1 - p), 1e-4f);
    // With posMulti 2 the half is 1, so at phase 0.25 the ring may stray 0.75 and at the centre
    // not at all.
    EXPECT_LE(Mathf::Abs(pos.x), (1 - p) + 1e-4f) << "at most half posMulti x (1 - phase)";
    EXPECT_LE(Mathf::Abs(pos.y), (1 - p) + 1e-4f);
    largest = Mathf::Max(largest, Mathf::Abs(pos.x) + Mathf::Abs(pos.y));
  }
  // Without this, a funnel that did not wobble at all would pass every bound above.
  EXPECT_GT(largest, 0.01f);
}

TEST_F(ClockFunnelTest, AShowFadesTheRingsInAndOutAndLeavesThemTransparent) {
  LoadFunnel();
  StepFrames(1);
  funnel->ShowAnim();
  EXPECT_TRUE(funnel->animating);
  StepSeconds(3);  // in the hold
  EXPECT_EQ(funnel->animLerp, 1);
  ExpectRingPosed(0, 0, 1);
  StepSeconds(3);  // fading out
  // The rings are posed in the update, before the show's routine steps the fade.
  const float seen = funnel->animLerp;
  EXPECT_GT(seen, 0);
  EXPECT_LT(seen, 1);
  StepFrames(1);
  ExpectRingPosed(1, 40, seen);
  StepSeconds(1.25f);
  EXPECT_FALSE(funnel->animating);
  EXPECT_EQ(Sprite(0)->color, engine::Color::clear);
  EXPECT_EQ(Sprite(1)->color, engine::Color::clear);
}

TEST_F(ClockFunnelTest, ARingWithoutASpriteIsNamedAndStillMoves) {
  LoadFunnel(0, false);
  EXPECT_EQ(LogCount("ClockFunnel on Credits: ring Ring1 has no sprite renderer"), 1u);
  funnel->debug = true;
  StepSeconds(0.25f);
  ExpectRingPosed(0, 0, 1);
  // The missing renderer must not cost the ring its place in the list, or its phase and its 40
  // degrees would be wrong.
  ExpectRingPosed(1, 40, 1);
}

}  // namespace
}  // namespace game::testing
