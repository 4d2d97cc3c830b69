/*
 * Checks the two-bone leg solver of Legs, first its static triangle formula and then whole legs
 * posed frame by frame. The fixture builds a body with a hip, feet and two mirrored legs, whose
 * bone lengths come from the z scale of the bone transforms. Tests move the feet or hip, step
 * frames and read back the bone transforms, the smoothed foot heading and the foot aims. Feet on
 * the hip or beyond reach must still give finite poses.
 */
#include "effects/raven/legs.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::Transform;
using engine::Vector3;

// The angle is the one at the hip between the upper bone r1 and the line to the foot, from the law
// of cosines: cos = (r1² + d² - r2²) / (2 * r1 * d). For 3, 4, 5 that is (9 + 25 - 16) / 30 = 0.6.
// Where the lengths form no triangle, the result must be 0 and not NaN.
TEST(LegsAngle, TheHipAngleOfTheTriangleOrZeroWhereThereIsNone) {
  struct Case {
    float r1, r2, distance, degrees;
  };
  const float root2 = std::sqrt(2.0f);
  for (const Case c : {
           Case{1, 1, 2, 0},           // exactly straight
           Case{1, 1, 3, 0},           // out of reach
           Case{2, 0.5f, 1, 0},        // too close
           Case{1, 1, 0, 0},           // on the hip
           Case{1, 1, 1e-7f, 0},       // all but on the hip
           Case{1, 1, 1, 60},          // equilateral
           Case{1, 1, root2, 45},      // right angle at the knee
           Case{3, 4, 5, 53.130102f},  // cos = 0.6
           Case{0.65f, 0.65f, 1.3f + 1e-7f, 0},
       }) {
    const float a = Legs::GetAngleFromCircleIntersection(c.r1, c.r2, c.distance);
    EXPECT_FALSE(std::isnan(a));
    EXPECT_NEAR(a, c.degrees, 0.01f) << c.r1 << " " << c.r2 << " " << c.distance;
  }
  // At full reach rounding leaves the square under the root a hair below 0 here.
  const float r1 = 5 * 0.01f, r2 = 9 * 0.013f;
  EXPECT_NEAR(Legs::GetAngleFromCircleIntersection(r1, r2, r1 + r2), 0, 0.01f);
}

class LegsTest : public test::EngineTest {
 protected:
  // Each foot starts 1 unit below its hip point, while the bones measure 0.6 + 0.7 = 1.3, so the
  // knees have to bend. Activating the body again after the wiring lets Legs start with its
  // references set.
  void SetUp() override {
    EngineTest::SetUp();
    engine::GameObject* body = Make("Body");
    hip = Make("Hip", body)->transform();
    feet = Make("Feet", body)->transform();
    feet->SetLocalPosition({0, -1, 0.0f});
    legs = body->AddComponent<Legs>();
    body->SetActive(false);
    for (Legs::LegTransforms* leg : {&legs->left, &legs->right}) {
      const bool left = leg == &legs->left;
      // This flag decides the sign of the lean: +35 degrees for the left leg, -35 for the right.
      leg->left = left;
      leg->hipPoint = Make(left ? "LHip" : "RHip", hip->gameObject())->transform();
      leg->hipPoint->SetLocalPosition({left ? -0.2f : 0.2f, 0, 0});
      leg->footPoint = Make(left ? "LFoot" : "RFoot", feet->gameObject())->transform();
      leg->footPoint->SetLocalPosition({left ? -0.2f : 0.2f, 0, 0});
      leg->upperLeg = Make(left ? "LUpper" : "RUpper", body)->transform();
      // The z scale is the bone's length, read back as lengths().x for the upper bone and
      // lengths().y for the lower one.
      leg->upperLeg->SetLocalScale({1, 1, 0.6f});
      leg->lowerLeg = Make(left ? "LLower" : "RLower", body)->transform();
      leg->lowerLeg->SetLocalScale({1, 1, 0.7f});
    }
    legs->hip = hip;
    legs->feet = feet;
    legs->leftFootAim = Make("LAim", body)->transform();
    legs->rightFootAim = Make("RAim", body)->transform();
    body->SetActive(true);
  }

  static bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
  }

  Transform* hip = nullptr;
  Transform* feet = nullptr;
  Legs* legs = nullptr;
};

TEST_F(LegsTest, TheKneeLiesOneBoneFromTheHipAndTheOtherFromTheFoot) {
  EXPECT_FLOAT_EQ(legs->left.lengths().x, 0.6f);
  EXPECT_FLOAT_EQ(legs->left.lengths().y, 0.7f);
  EXPECT_FLOAT_EQ(legs->left.LegLean(), 35);
  EXPECT_FLOAT_EQ(legs->right.LegLean(), -35);
  StepFrames(1);
  for (const Legs::LegTransforms* leg : {&legs->left, &legs->right}) {
    const Vector3 hipPos = leg->hipPoint->position();
    const Vector3 footPos = leg->footPoint->position();
    const Vector3 upperMid = leg->upperLeg->position();
    // A bone's position is its midpoint, so twice the offset from the hip gives the knee.
    const Vector3 knee = hipPos + (upperMid - hipPos) * 2.0f;
    EXPECT_NEAR(Vector3::Distance(hipPos, knee), 0.6f, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(footPos, knee), 0.7f, 1e-4f);
    // Both bones point along their length: forward of the upper runs hip to knee.
    EXPECT_NEAR(Vector3::Angle(leg->upperLeg->forward(), knee - hipPos), 0, 0.05f);
    EXPECT_NEAR(Vector3::Angle(leg->lowerLeg->forward(), footPos - knee), 0, 0.05f);
    EXPECT_NEAR(Vector3::Distance(leg->lowerLeg->position(), (knee + footPos) * 0.5f), 0, 1e-4f);
  }
}

TEST_F(LegsTest, AFootOnTheHipOrOutOfReachGivesAStraightUpperBoneAndNoNaN) {
  // Height 0 puts each foot exactly on its hip point, leaving no direction to aim along; -5 is far
  // beyond the reach of 1.3.
  for (float y : {0.0f, -5.0f}) {
    feet->SetLocalPosition({0, y, 0});
    StepFrames(1);
    for (const Legs::LegTransforms* leg : {&legs->left, &legs->right}) {
      EXPECT_TRUE(Finite(leg->upperLeg->position())) << y;
      EXPECT_TRUE(Finite(leg->lowerLeg->position())) << y;
      EXPECT_TRUE(Finite(leg->upperLeg->forward())) << y;
      EXPECT_TRUE(Finite(leg->lowerLeg->forward())) << y;
    }
    EXPECT_TRUE(std::isfinite(legs->angle()));
  }
  // On the hip the foot gives no direction: the leg hangs along the hip's forward.
  hip->SetLocalEulerAngles({0, 90, 0});
  feet->SetLocalPosition({0, 0, 0});
  // Hip and feet turn alike, so the sideways offsets of the foot points still match those of the
  // hip points and the distance stays 0.
  feet->SetLocalEulerAngles({0, 90, 0});
  StepFrames(1);
  EXPECT_NEAR(Vector3::Angle(legs->left.upperLeg->forward(), hip->forward()), 0, 0.05f);
  feet->SetLocalPosition({0, -5, 0});
  StepFrames(1);
  // Out of reach: the upper bone points straight at the foot.
  const Vector3 toFoot = legs->left.footPoint->position() - legs->left.hipPoint->position();
  EXPECT_NEAR(Vector3::Angle(legs->left.upperLeg->forward(), toFoot), 0, 0.05f);
}

TEST_F(LegsTest, FeetStraightAheadRestSplayedAndATurnIsFollowedByTheFrameTimesFraction) {
  feet->SetLocalPosition({0, -1, 1});
  StepFrames(4);
  EXPECT_NEAR(legs->angle(), 0, 1e-4f);
  // The angle may be read back as 350 instead of -10, so the comparison goes through DeltaAngle.
  EXPECT_NEAR(engine::Mathf::DeltaAngle(legs->leftFootAim->localEulerAngles().z, -10), 0, 1e-3f);
  EXPECT_NEAR(legs->rightFootAim->localEulerAngles().z, 10, 1e-3f);
  feet->SetLocalPosition({1, -1, 0});  // 90 degrees to the right
  StepFrames(1);
  EXPECT_NEAR(legs->angle(), 90.0f * kFrame, 1e-3f);
  StepFrames(1);
  const float a = 90.0f * kFrame;
  // Each frame closes a share of the remaining gap equal to the frame time, so the second step
  // starts from a and covers (90 - a) * kFrame, not another full 90 * kFrame.
  EXPECT_NEAR(legs->angle(), a + (90 - a) * kFrame, 1e-3f);
  feet->SetLocalPosition({-1, -1, 0});  // the other side: a negative heading
  // After 8 seconds less than a thousandth of the gap to -90 is left, well past the -80 asked for.
  StepSeconds(8);
  EXPECT_LT(legs->angle(), -80);
}

}  // namespace
}  // namespace game
