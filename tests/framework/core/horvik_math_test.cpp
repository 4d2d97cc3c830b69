/*
 * Pins down the small helpers for angles, mapping, transforms, curves and log markup by feeding
 * them worked values. Much of this is about conventions that a name does not give away, such as
 * the sign of an angle, the end of a range or whether a value is clamped. Most cases are plain
 * calls; the transform and curve cases build objects in the test scene first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/screen/screen.h"
#include "framework/core/anim_curves.h"
#include "framework/core/horvik_math.h"
#include "framework/core/pos_rot_scl.h"
#include "framework/core/string_pimp.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using namespace engine;
using HelpersTest = test::EngineTest;

TEST_F(HelpersTest, GetZAngleIsPositiveClockwiseAndNeverPlus180) {
  struct Case {
    Vector2 from, to;
    float angle;
  };
  // Up to right is a clockwise quarter turn and gives 90, while (1,0) to (1,1) goes the other way
  // and gives -45. Opposite directions come out as -180, so the range includes that end and not
  // the other.
  for (const Case& c :
       {Case{{0, 1}, {1, 0}, 90}, Case{{0, 1}, {-1, 0}, -90}, Case{{1, 0}, {1, 0}, 0},
        Case{{0, 1}, {0, -1}, -180}, Case{{1, 0}, {-1, 0}, -180}, Case{{1, 0}, {1, 1}, -45}}) {
    EXPECT_NEAR(HorvikMath::GetZAngle(c.from, c.to), c.angle, 1e-3f)
        << "(" << c.from.x << "," << c.from.y << ") -> (" << c.to.x << "," << c.to.y << ")";
  }
}

TEST_F(HelpersTest, XAndYAnglesFollowTheSameMapping) {
  EXPECT_NEAR(HorvikMath::GetXAngle({0, 0, 1}, {0, -1, 1}), -45, 1e-3f);
  // Mind the sign: going from +z to +x is -90 here, while in the PosRotScl test below a y rotation
  // of +90 carries +z to +x.
  EXPECT_NEAR(HorvikMath::GetYAngle({0, 0, 1}, {1, 0, 0}), -90, 1e-3f);
  // Height is dropped before the y angle is taken.
  EXPECT_NEAR(HorvikMath::GetYAngle({0, 5, 1}, {1, -3, 0}), -90, 1e-3f);
}

TEST_F(HelpersTest, SameAsAndColourAlpha) {
  // The first pair are neighbouring floats. The pair of zeros matters because a tolerance that
  // only scales with the values would shrink to nothing there.
  EXPECT_TRUE(HorvikMath::SameAs(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(HorvikMath::SameAs(1.0f, 1.001f));
  EXPECT_TRUE(HorvikMath::SameAs(0.0f, 0.0f));
  EXPECT_EQ(HorvikMath::A(Color(1, 0.5f, 0, 1), 0.25f).a, 0.25f);
  EXPECT_EQ(Ext::SetA(Color(1, 1, 1, 1), 0).a, 0.0f);
}

TEST_F(HelpersTest, PixelToMillimeterUsesDpiTimes0048) {
  // 250 times 0.048 is 12 pixels a millimetre, so 60 pixels are 5 mm. The lid and clock tests work
  // with the same scale, 36 pixels for 3 mm.
  Screen::SetDpi(250);
  EXPECT_FLOAT_EQ(HorvikMath::PixelToMillimeter(60), 5.0f);  // 12 pixels a mm
}

TEST_F(HelpersTest, MapIsUnclampedAndMap01Clamps) {
  EXPECT_FLOAT_EQ(HelperFunctions::Map(1500, 0, 1000, 0, 1), 1.5f);
  EXPECT_FLOAT_EQ(HelperFunctions::Map(5, 0, 10, 100, 200), 150);
  // A source range of no width divides 1 by 0, and the result is passed on as it is. Callers have
  // to rule that out themselves.
  EXPECT_FALSE(std::isfinite(HelperFunctions::Map(3, 2, 2, 0, 1)));
  EXPECT_FLOAT_EQ(HelperFunctions::Map01(1500, 0, 1000), 1);
  EXPECT_FLOAT_EQ(HelperFunctions::Map01(-5, 0, 10), 0);
}

TEST_F(HelpersTest, ExtHelpers) {
  // This curve runs from -1 to 1 and crosses 0 in the middle, unlike the usual smoothstep from 0
  // to 1.
  EXPECT_NEAR(Ext::SmoothStep(0), -1, 1e-6f);
  EXPECT_NEAR(Ext::SmoothStep(0.5f), 0, 1e-6f);
  EXPECT_NEAR(Ext::SmoothStep(1), 1, 1e-6f);
  // Despite the name the results are not negative: a full turn is added to -90 and taken from 450.
  EXPECT_NEAR(Ext::SignedAngle(-90), 270, 1e-3f);
  EXPECT_NEAR(Ext::SignedAngle(450), 90, 1e-3f);
  EXPECT_EQ(Ext::Z(Vector2(1, 2), 3), Vector3(1, 2, 3));
  EXPECT_EQ(Ext::Abs(Vector3(-1, 2, -3)), Vector3(1, 2, 3));
  EXPECT_EQ(Ext::Y(Vector3(1, 2, 3), 9), Vector3(1, 9, 3));
}

TEST_F(HelpersTest, PosRotSclMovesBetweenSpaces) {
  GameObject* parent = Make("Parent");
  parent->transform()->SetPosition({10, 0, 0});
  parent->transform()->SetEulerAngles({0, 90, 0});
  // The parent's quarter turn carries the local +z onto world +x, so one unit ahead of a parent at
  // x 10 lands at 11. ToLocal has to undo both the turn and the shift.
  PosRotScl local({0, 0, 1}, {0, 0, 0}, {2, 2, 2});
  PosRotScl world = local.ToWorld(parent->transform());
  EXPECT_NEAR(world.pos.x, 11, 1e-4f);
  EXPECT_NEAR(world.rot.y, 90, 1e-3f);
  EXPECT_EQ(world.scl, Vector3(2, 2, 2));
  PosRotScl back = world.ToLocal(parent->transform());
  EXPECT_NEAR(back.pos.z, 1, 1e-4f);
  EXPECT_NEAR(back.rot.y, 0, 1e-3f);

  PosRotScl a({0, 0, 0}, {0, 0, 0}, {1, 1, 1});
  PosRotScl b({2, 0, 0}, {0, 90, 0}, {3, 3, 3});
  PosRotScl mid = PosRotScl::Lerp(a, b, 0.5f);
  EXPECT_NEAR(mid.pos.x, 1, 1e-5f);
  EXPECT_NEAR(mid.rot.y, 45, 1e-3f);
  EXPECT_NEAR(PosRotScl::Lerp(a, b, 7).pos.x, 2, 1e-5f) << "lerp is clamped";

  GameObject* target = Make("Target");
  b.SetTransform(target->transform());
  PosRotScl read(target->transform());
  EXPECT_EQ(read.pos, b.pos);
  EXPECT_NEAR(read.rot.y, 90, 1e-3f);
}

TEST_F(HelpersTest, AnimCurvesReturnsTheFirstEntryOfAName) {
  EXPECT_EQ(AnimCurves::GetCurve(AnimCurves::CurveName::TapAnimX), nullptr)
      << "no table in the scene";
  auto* table = Make("Curves")->AddComponent<AnimCurves>();
  // Two entries share a name and differ in value, 1 and 2, so the result tells which one was
  // found.
  table->curves.push_back({AnimCurves::CurveName::TapAnimX, AnimationCurve::Constant(0, 1, 1)});
  table->curves.push_back({AnimCurves::CurveName::TapAnimX, AnimationCurve::Constant(0, 1, 2)});
  const AnimationCurve* c = AnimCurves::GetCurve(AnimCurves::CurveName::TapAnimX);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Evaluate(0.5f), 1);
  EXPECT_EQ(AnimCurves::GetCurve(AnimCurves::CurveName::MoveAnimY), nullptr);
}

TEST_F(HelpersTest, StringPimpWrapsInTags) {
  EXPECT_EQ(StringPimp::B("x"), "<b>x</b>");
  EXPECT_EQ(StringPimp::B_Red("{0} is missing"), "<b><color=red>{0} is missing</color></b>");
  EXPECT_EQ(StringPimp::B_LightBlue("x"), "<b><color=aqua>x</color></b>");
  EXPECT_EQ(StringPimp::B_Salmon("x"), "<b><color=#ff726b>x</color></b>");
  EXPECT_EQ(StringPimp::B_Hex("x", "00ff00"), "<b><color=#00ff00>x</color></b>");
  // The colour is drawn at random, so one call proves little; fifty make a forbidden colour likely
  // to show up.
  for (int i = 0; i < 50; ++i) {
    std::string s = StringPimp::B_Random("x");
    EXPECT_EQ(s.find("yellow"), std::string::npos);
    EXPECT_EQ(s.find("ff726b"), std::string::npos);
  }
}

}  // namespace
}  // namespace game
