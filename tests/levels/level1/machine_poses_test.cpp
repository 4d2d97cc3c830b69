/*
 * Compares the poses of the piston linkage and of the machine's rocking parts with values worked
 * out by hand. The linkage is built into a scene at known distances, turned with SetAngle and read
 * back from its transforms. The rocking parts are tested twice: one part posed directly at a given
 * time, then a whole component whose clock is run by stepping frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/scene.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "levels/level1/machine_anim.h"
#include "levels/level1/piston_anim.h"
#include "scenes/support/scene_builder.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using namespace engine;

void ExpectNear(const Vector3& a, const Vector3& b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

// A crank round (1, 2, 3): the pin half a unit above it, the piston's end at the given
// distance from the pin; the rod and bar pictures are set.
class PistonAnimTest : public test::EngineTest {
 protected:
  // Built as a scene is: the values are in place when the linkage measures itself.
  PistonAnim* Build(float rod, bool otherSide) {
    // Filled in by the callback while the scene is being built, so it is set by the time Build
    // returns it.
    PistonAnim* out = nullptr;
    Scene* scene = SceneManager::GetActiveScene();
    engine_->Build(scene, [&] {
      SceneBuilder b(*scene);
      out = BuildIn(b, rod, otherSide);
    });
    return out;
  }
  // The placement fixes what the linkage measures: the pin half a unit above the centre gives
  // aDistance 0.5, and the end set `rod` to the right of the pin gives pistonLength. The end
  // starts at the pin's height, not on the line through the centre; SetAngle moves it there.
  PistonAnim* BuildIn(SceneBuilder& b, float rod, bool otherSide) {
    SceneNode root = b.Object("Piston");
    SceneNode wheel = root.Child("Wheel").At(kCentre);
    SceneNode pin = root.Child("Pin").At(kCentre + Vector3(0, 0.5f, 0));
    SceneNode end = root.Child("End").At(kCentre + Vector3(rod, 0.5f, 0));
    rodSprite = root.Child("Rod").get()->transform();
    bar = root.Child("Bar").get()->transform();
    return root.Add<PistonAnim>([&](PistonAnim& p) {
      p.wheel = wheel->transform();
      p.weelPoint = pin->transform();
      p.pistonPoint = end->transform();
      p.pistonSprite = rodSprite;
      p.barSprite = bar;
      p.otherSide = otherSide;
    });
  }
  static constexpr Vector3 kCentre{1, 2, 3};
  Transform* rodSprite = nullptr;
  Transform* bar = nullptr;
};

// Angles run clockwise from straight up: 0 puts the pin at the top, 90 at the right and -45 at the
// upper left. With otherSide the pin sits opposite, so 0 is the bottom and 90 the left.
TEST_F(PistonAnimTest, ThePinCirclesTheCentreAndThePistonSlidesAlongItsLine) {
  struct Case {
    float angle;
    bool otherSide;
    Vector3 pin;  // from the centre
  };
  // The pin's offset on each axis at 45 degrees, about 0.354 for a crank of 0.5.
  const float s = 0.5f * std::sqrt(0.5f);
  for (Case c :
       {Case{0, false, {0, 0.5f, 0}}, Case{90, false, {0.5f, 0, 0}}, Case{-45, false, {-s, s, 0}},
        Case{0, true, {0, -0.5f, 0}}, Case{90, true, {-0.5f, 0, 0}}}) {
    const std::string what = std::to_string(c.angle) + (c.otherSide ? " other side" : "");
    PistonAnim* p = Build(1.5f, c.otherSide);
    EXPECT_NEAR(p->aDistance, 0.5f, 1e-5f);
    EXPECT_NEAR(p->pistonLength, 1.5f, 1e-5f);
    p->SetAngle(c.angle);
    const Vector3 pin = p->weelPoint->position();
    ExpectNear(pin, kCentre + c.pin, what + ": pin");
    // The rod's far end on the line through the centre, a rod's length from the pin.
    const float along = std::sqrt(1.5f * 1.5f - c.pin.x * c.pin.x);
    const Vector3 end = p->pistonPoint->position();
    ExpectNear(end, {pin.x + along, kCentre.y, kCentre.z}, what + ": piston");
    ExpectNear(rodSprite->position(), pin, what + ": rod at the pin");
    ExpectNear(rodSprite->rotation() * Vector3::right, (end - pin).normalized(),
               what + ": rod toward the piston");
    ExpectNear(bar->position(), end, what + ": bar at the piston");
    // The frame after Destroy lets the removal take effect before the next case builds its own
    // linkage.
    Destroy(p->gameObject());
    StepFrames(1);
  }
}

TEST_F(PistonAnimTest, ARodShorterThanTheCrankFoldsFlatInsteadOfGoingNaN) {
  PistonAnim* p = Build(0.3f, false);
  p->SetAngle(90);  // the pin half a unit to the right: out of the rod's reach
  const Vector3 end = p->pistonPoint->position();
  EXPECT_FALSE(std::isnan(end.x) || std::isnan(end.y));
  ExpectNear(end, {kCentre.x + 0.5f, kCentre.y, kCentre.z}, "under the pin");
  // Pin and end now coincide at (1.5, 2, 3), so there is no direction to point the rod in, and the
  // rotation still has to be a number.
  const Quaternion r = rodSprite->rotation();
  // NaN carries through a sum, so one check covers all four components.
  EXPECT_FALSE(std::isnan(r.x + r.y + r.z + r.w));
}

class MachineAnimTest : public test::EngineTest {};

// With s the sine of the phase, the expected angle is sign(s) * amount * (1 - (1 - |s|)^hardness).
// At s = 0.5 and amount 10, hardness 1 would give 5 degrees, 2 gives 7.5 and 0.5 about 2.9, so
// larger values push the part toward its extremes. At s = 1 or -1 hardness makes no difference.
TEST_F(MachineAnimTest, APartRocksOnASineHardenedTowardItsExtremes) {
  struct Case {
    float offset, speed, amount, hardness, time;
    float degrees;
  };
  // Times and offsets are in radians, so this is a quarter of the sine's period, its peak.
  const float half = Mathf::PI / 2;
  for (Case c : {
           Case{0, 1, 10, 1, half, 10},             // the top of the sine
           Case{0, 1, 10, 2, Mathf::PI / 6, 7.5f},  // s = 0.5: 1 - 0.5^2
           Case{0, 1, 10, 0.5f, Mathf::PI / 6, 10 * (1 - std::sqrt(0.5f))},
           Case{0, 1, 10, 3, -half, -10},  // the other way
           Case{half, 2, 4, 1, 0, 4},      // the phase
           Case{0, 1, 10, 1, 0, 0},        // sign(0) is +1, the pose still 0
       }) {
    SCOPED_TRACE(::testing::Message() << "hardness " << c.hardness << " time " << c.time);
    GameObject* part = Make("Part");
    // Filled by position, so the order has to stay transform, offset, speed, amount, hardness.
    MachineAnim::AnimPart p{part->transform(), c.offset, c.speed, c.amount, c.hardness};
    p.SetTime(c.time);
    const Quaternion expected = Quaternion::AngleAxis(c.degrees, Vector3::forward);
    // Measures the angle between the two rotations, because a quaternion and its negation are the
    // same rotation and comparing components could fail on equal poses.
    EXPECT_LT(Quaternion::Angle(part->transform()->localRotation(), expected), 1e-3f);
    DestroyImmediate(part);
  }
}

TEST_F(MachineAnimTest, TheWobbleClockRunsWithTheMachinesSpeed) {
  SceneBuilder b;
  SceneNode root = b.Object("Machine");
  GameObject* part = root.Child("Part");
  MachineAnim* anim = root.Add<MachineAnim>([&](MachineAnim& a) {
    a.multi = 4;
    // Offset 0, speed 1 and hardness 1 leave a plain sine of the clock, 20 degrees at most.
    a.parts = {{part->transform(), 0, 1, 20, 1}};
  });
  anim->animSpeed = 0;
  StepFrames(8);
  EXPECT_EQ(anim->time, 0) << "still while the machine stands";
  anim->animSpeed = 0.5f;
  StepFrames(8);  // a quarter second at 4 x 0.5
  EXPECT_FLOAT_EQ(anim->time, 0.5f);
  // At clock 0.5 the part stands at 20 * sin(0.5), about 9.6 degrees.
  const Quaternion expected = Quaternion::AngleAxis(20 * std::sin(0.5f), Vector3::forward);
  EXPECT_LT(Quaternion::Angle(part->transform()->localRotation(), expected), 1e-3f);
}

}  // namespace
}  // namespace game::testing
