#include "effects/paths/spline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "effects/paths/simple_path.h"
#include "engine/math/quaternion.h"
#include "tests/effects/paths/path_fixture.h"

namespace game::testing {
namespace {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

// Records what the path looked like when Enable ran.
class ProbePath : public Spline {
 public:
  void Enable() override {
    ++enables;
    lengthAtEnable = length;
    curveAtEnable = curve.totalLength;
  }
  int enables = 0;
  float lengthAtEnable = -1;
  float curveAtEnable = -1;
};

using SplineTest = PathTest;

// Joints at z 0, the path object at z 3: placements take the object's z. The distance
// table of the straight 4-unit curve is exact in binary (see the curve's test).
TEST_F(SplineTest, StraightLinePlacementTable) {
  SimplePath* path = MakePath({{0, 0, 0}, {4, 0, 0}}, 3);
  struct Case {
    float lerp;
    float x;
  };
  for (const Case c :
       {Case{-2, 0}, Case{0, 0}, Case{0.25f, 1.046875f}, Case{0.5f, 2}, Case{0.75f, 2.953125f}}) {
    SCOPED_TRACE(c.lerp);
    const Placement p = path->GetPlacement(c.lerp);
    EXPECT_TRUE(p.pos.EqualsExact({c.x, 0, 3}));
    EXPECT_EQ(p.rot, Quaternion::identity);
  }
}

TEST_F(SplineTest, EndIsClampedJustShortOfTheLastJoint) {
  SimplePath* path = MakePath({{0, 0}, {1, 0}, {1, 1}});
  const Placement end = path->GetPlacement(Spline::kMaxFraction);
  for (float past : {0.99999f, 1.0f, 7.0f}) {
    const Placement p = path->GetPlacement(past);
    EXPECT_TRUE(p.pos.EqualsExact(end.pos)) << past;
    EXPECT_EQ(p.rot, end.rot) << past;
  }
  EXPECT_NEAR(end.pos.x, 1, 1e-4f);
  EXPECT_NEAR(end.pos.y, 1, 1e-4f);
  EXPECT_NEAR(ZAngle(end.rot), 90, 0.05f);  // along the last chord, +y
}

// The curve turns through the corner: along +x at the start, the diagonal at the corner
// joint (half the length, by symmetry), +y at the end.
TEST_F(SplineTest, RightAnglePlacementTable) {
  SimplePath* path = MakePath({{0, 0}, {1, 0}, {1, 1}});
  const float dip = -0.375f * 0.375f * 0.70710678f;  // the first half's lowest t = 0.5
  struct Case {
    float lerp;
    Vector3 pos;
    float zAngle;
  };
  // At t = 0.5 of the first half the curve heads along 0.75 (tan_A - a) + 1.5 (tan_B -
  // tan_A) + 0.75 (b - tan_B), 11.03 degrees below +x.
  for (const Case c : {Case{0, {0, 0, 0}, 0}, Case{0.5f, {1, 0, 0}, 45},
                       Case{0.25f, {0.541188f, dip, 0}, -11.034f}}) {
    SCOPED_TRACE(c.lerp);
    const Placement p = path->GetPlacement(c.lerp);
    EXPECT_NEAR(p.pos.x, c.pos.x, 1e-4f);
    EXPECT_NEAR(p.pos.y, c.pos.y, 1e-4f);
    EXPECT_EQ(p.pos.z, 0.0f);
    const float angle = ZAngle(p.rot);
    // The look-ahead is a hundred-thousandth of the path: a few tenths of float noise.
    EXPECT_NEAR(Mathf::DeltaAngle(angle, c.zAngle), 0, 0.3f);
    // The turn stays in the screen plane.
    EXPECT_NEAR((p.rot * Vector3::forward).z, 1, 1e-5f);
  }
}

TEST_F(SplineTest, LengthIsTheSumOfStraightJointDistancesIn3D) {
  SimplePath* path = MakePath({{0, 0, 0}, {3, 4, 0}, {3, 4, 12}});
  EXPECT_FLOAT_EQ(path->length, 17);
  // A rebuild leaves it; only CalculateLength measures again.
  Joint(path, 2)->SetPosition({3, 10, 0});
  StepFrames(1);
  path->UpdateSpline();
  EXPECT_FLOAT_EQ(path->length, 17);
  path->CalculateLength();
  EXPECT_FLOAT_EQ(path->length, 11);
}

TEST_F(SplineTest, EnableRunsAfterTheCurveIsBuiltAndMeasured) {
  ProbePath* path = MakePath<ProbePath>({{0, 0}, {4, 0}});
  EXPECT_EQ(path->enables, 1);
  EXPECT_FLOAT_EQ(path->lengthAtEnable, 4);
  EXPECT_FLOAT_EQ(path->curveAtEnable, 4);
  path->SetEnabled(false);
  path->SetEnabled(true);
  EXPECT_EQ(path->enables, 2);
}

// The first frame after enabling rebuilds and says so, moved or not; then only frames in
// which the last joint moved do.
TEST_F(SplineTest, HasToUpdateOnlyInFramesTheLastJointMoved) {
  SimplePath* path = MakePath({{0, 0}, {2, 0}, {4, 0}});
  std::vector<bool> seen;
  auto frame = [&] {
    StepFrames(1);
    seen.push_back(path->hasToUpdate);
  };
  frame();
  frame();
  Joint(path, 2)->SetPosition({4, 1, 0});
  frame();
  frame();
  Joint(path, 2)->SetPosition({4, 1, 0.00001f});  // within 1e-10 squared: the same place
  frame();
  path->SetEnabled(false);
  path->SetEnabled(true);
  frame();
  EXPECT_EQ(seen, (std::vector<bool>{true, false, true, false, false, true}));
}

TEST_F(SplineTest, FirstJointAloneMovesNothingUntilTheLastOneDoesOrARebuild) {
  SimplePath* path = MakePath({{0, 0}, {2, 0}, {4, 0}});
  StepFrames(1);
  Joint(path, 0)->SetPosition({0, 2, 0});
  StepFrames(2);
  EXPECT_TRUE(path->GetPlacement(0).pos.EqualsExact({0, 0, 0}));

  path->UpdateSpline();
  EXPECT_TRUE(path->GetPlacement(0).pos.EqualsExact({0, 2, 0}));

  Joint(path, 0)->SetPosition({0, 5, 0});
  Joint(path, 2)->SetPosition({4, 1, 0});
  StepFrames(1);
  EXPECT_TRUE(path->GetPlacement(0).pos.EqualsExact({0, 5, 0}));
}

TEST_F(SplineTest, JointsAllAtOnePlaceGiveThatPointWithoutTurning) {
  SimplePath* path = MakePath({{2, 3, 0}, {2, 3, 0}, {2, 3, 0}}, 1);
  StepFrames(1);
  for (float lerp : {0.0f, 0.5f, 1.0f}) {
    const Placement p = path->GetPlacement(lerp);
    EXPECT_TRUE(p.pos.EqualsExact({2, 3, 1})) << lerp;
    EXPECT_TRUE(p.rot.x == 0 && p.rot.y == 0 && p.rot.z == 0 && p.rot.w == 1) << lerp;
  }
}

TEST_F(SplineTest, MoreJointsThanThePoolGrowIt) {
  std::vector<Vector3> at;
  for (int i = 0; i < 140; ++i) at.emplace_back(static_cast<float>(i), 0, 0);
  SimplePath* path = MakePathOf(at);
  StepFrames(1);
  EXPECT_EQ(path->curve.usedSegments(), 139);
  EXPECT_NEAR(path->GetPlacement(0.5f).pos.x, 69.5f, 0.05f);
  EXPECT_NEAR(path->GetPlacement(1).pos.x, 139, 0.01f);
}

// A 10-joint rebuild after a 20-joint one reads only its own 9 segments.
TEST_F(SplineTest, ShorterRebuildUsesOnlyItsOwnSegments) {
  std::vector<Vector3> at;
  for (int i = 0; i < 20; ++i) at.emplace_back(static_cast<float>(i), 0, 0);
  SimplePath* path = MakePathOf(at);
  StepFrames(1);
  path->joints.resize(10);
  for (int i = 0; i < 10; ++i) Joint(path, i)->SetPosition({0, static_cast<float>(i), 0});
  StepFrames(1);
  ASSERT_TRUE(path->hasToUpdate);
  EXPECT_EQ(path->curve.usedSegments(), 9);
  for (int i = 0; i <= 50; ++i) {
    const Placement p = path->GetPlacement(static_cast<float>(i) / 50.0f);
    EXPECT_NEAR(p.pos.x, 0, 1e-5f) << i;
    EXPECT_NEAR(ZAngle(p.rot), 90, 0.05f) << i;
  }
  EXPECT_NEAR(path->GetPlacement(1).pos.y, 9, 1e-3f);
}

TEST_F(SplineTest, MissingJointIsLeftOutWithOneError) {
  SimplePath* path = MakePath({{0, 0}, {9, 9}, {4, 0}});
  engine::DestroyImmediate(Joint(path, 1)->gameObject());
  path->UpdateSpline();
  StepFrames(3);
  EXPECT_EQ(LogCount("Path (SimplePath): a joint is missing"), 1u);
  EXPECT_EQ(path->GetPlacement(0.5f).pos, Vector3(2, 0, 0));
}

// A copied path with its joints below it follows its own joints, not the original's.
TEST_F(SplineTest, InstantiatedPathFollowsItsOwnJoints) {
  engine::GameObject* go = Make("Rope");
  go->SetActive(false);
  SimplePath* path = go->AddComponent<SimplePath>();
  for (float x : {0.0f, 4.0f}) {
    engine::GameObject* joint = Make("Joint", go);
    joint->transform()->SetLocalPosition({x, 0, 0});
    path->joints.emplace_back(joint->transform());
  }
  go->SetActive(true);
  engine::GameObject* copy = engine::Instantiate(go);
  copy->transform()->SetPosition({0, 10, 0});
  auto* copied = copy->GetComponent<SimplePath>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(Joint(copied, 1)->parent(), copy->transform());
  EXPECT_GE(copied->points.capacity(), 200u);
  StepFrames(1);
  EXPECT_TRUE(copied->GetPlacement(0.5f).pos.EqualsExact({2, 10, 0}));
  EXPECT_TRUE(path->GetPlacement(0.5f).pos.EqualsExact({2, 0, 0}));
}

}  // namespace
}  // namespace game::testing
