/*
 * Checks the components that rotate their object over time. The steady turners share one scene and
 * are read after two seconds, so each expected angle is twice the speed per second; the swaying
 * one is read at the end of each sweep.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "effects/motion/rotators.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "tests/effects/scene_test_fixture.h"

namespace game::testing {
namespace {

using engine::Quaternion;
using engine::Vector3;

float AngleBetween(const Quaternion& a, const Quaternion& b) { return Quaternion::Angle(a, b); }

TEST_F(SceneTest, TheTurnersTurnAtTheirSpeeds) {
  engine::Transform *sky, *emitter, *rot, *simple;
  Load([&](SceneBuilder& b) {
    sky = b.Object("Sky").Rotated({10, 0, 0}).Add<Sky>()->transform();
    emitter = b.Object("Emitter").Add<RotateMeteorEmitter>()->transform();
    rot = b.Object("Rot")
              .Add<AxisRot>([](AxisRot& r) {
                // The length of 2 must not count: 90 degrees a second for 2 s gives 180, not 360.
                r.axis = {0, 0, 2};
                r.speed = 90;
              })
              ->transform();
    simple = b.Object("Simple")
                 .Add<SimpleRot>([](SimpleRot& r) {
                   r.speed = 30;
                   r.upAxis = {0, 1, 0};
                 })
                 ->transform();
  });
  StepSeconds(2);
  // Two seconds at 0.2 degrees a second.
  EXPECT_NEAR(sky->eulerAngles().y, 0.4f, 1e-3f);
  EXPECT_NEAR(sky->eulerAngles().x, 10, 1e-3f) << "about the world vertical";
  EXPECT_NEAR(emitter->localEulerAngles().y, 20, 1e-3f);
  EXPECT_NEAR(rot->localEulerAngles().z, 180, 1e-2f);
  // Compared as whole rotations: 30 degrees a second for 2 s is 60 about the up axis.
  EXPECT_NEAR(AngleBetween(simple->rotation(), Quaternion::AngleAxis(60, Vector3::up)), 0, 0.5f);
}

TEST_F(SceneTest, AnAxisSwayRestsAtItsRangeOnWholeSweeps) {
  AxisSway* sway = nullptr;
  Load([&](SceneBuilder& b) {
    sway = b.Object("Sway").Add<AxisSway>([](AxisSway& s) {
      s.axis = {1, 0, 0};
      s.speed = 2;
      s.range = 10;
    });
  });
  for (int sweep = 1; sweep <= 4; ++sweep) {
    // At speed 2 a sweep lasts 1/2 s, so each step ends on a turning point: +10 after odd sweeps,
    // -10 after even ones.
    StepSeconds(0.5f);
    const float expected = sweep % 2 ? 10.0f : -10.0f;
    // The angle between rotations avoids Euler readings, where -10 may come back as 350.
    EXPECT_NEAR(AngleBetween(sway->transform()->localRotation(),
                             Quaternion::AngleAxis(expected, Vector3::right)),
                0, 0.05f)
        << "sweep " << sweep;
  }
}

}  // namespace
}  // namespace game::testing
