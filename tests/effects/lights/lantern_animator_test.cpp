/*
 * Checks lanterns that swing about a tilt set by the wind. The static SwingAngle turns a force and
 * a phase into an angle, and the animator moves its own force towards the shared wind force like a
 * damped spring, then passes each pivot a rotation with its own phase offset. FakePivot turns that
 * rotation back into a signed angle for the swing tests. The hub test uses real FaceCenter pivots
 * and compares the final rotation with one computed from the animator's state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "effects/lights/i_lamp_pivot.h"
#include "effects/lights/lantern_animator.h"
#include "effects/trees/face_center.h"
#include "effects/wind_and_force.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "tests/effects/scene_test_fixture.h"

namespace game::testing {
namespace {

// Stands in for the hub's facing: keeps the last swing angle about +z, in degrees.
class FakePivot : public engine::Component, public ILampPivot {
 public:
  void FaceIt(const engine::Quaternion& animRot) override {
    float angle;
    engine::Vector3 axis;
    animRot.ToAngleAxis(angle, axis);
    // One rotation can be written in several ways, so it is brought to a signed angle about +z:
    // 350 degrees becomes -10, and 7 degrees about -z becomes -7.
    if (angle > 180) angle -= 360;
    last = axis.z < 0 ? -angle : angle;
    ++calls;
  }
  float last = 0;
  int calls = 0;
};

class LanternAnimatorTest : public SceneTest {
 protected:
  void LoadLamps(int count) {
    Load([&, count](SceneBuilder& b) {
      SceneNode root = b.Object("Lanterns");
      for (int i = 0; i < count; ++i) pivots.push_back(root.Child("Lamp").Add<FakePivot>());
      animator = root.Add<LanternAnimator>([&](LanternAnimator& a) {
        for (FakePivot* p : pivots) a.lampPivots.emplace_back(p);
      });
    });
  }
  LanternAnimator* animator = nullptr;
  std::vector<FakePivot*> pivots;
};

TEST_F(LanternAnimatorTest, TheSwingIsThreeDegreesStillAndSevenAboutTheTiltInAStorm) {
  struct Case {
    float force, low, high;
  };
  // The middle of the swing is ten degrees per unit of force, and its reach grows from 3 degrees
  // at rest to 5 at half force and 7 at full force. Beyond that the reach stops growing: force -2
  // gives -20 plus or minus 7.
  for (const Case& c :
       {Case{0, -3, 3}, Case{0.5f, 5 - 5, 5 + 5}, Case{1, 3, 17}, Case{-2, -27, -13}}) {
    SCOPED_TRACE(c.force);
    float low = 1e9f, high = -1e9f;
    // Samples phases from 0 to 2 in steps of 0.005, fine enough to meet both ends of the swing
    // within the tolerance.
    for (int i = 0; i <= 400; ++i) {
      const float a = LanternAnimator::SwingAngle(c.force, static_cast<float>(i) / 200);
      low = std::min(low, a);
      high = std::max(high, a);
    }
    EXPECT_NEAR(low, c.low, 1e-4f);
    EXPECT_NEAR(high, c.high, 1e-4f);
  }
}

TEST_F(LanternAnimatorTest, LampsSwingOutOfStepAndFollowTheWindWithADampedSwing) {
  LoadLamps(3);
  ASSERT_EQ(animator->randomOffset.size(), 3u);
  for (float o : animator->randomOffset) {
    EXPECT_GE(o, 0);
    EXPECT_LE(o, 345);
  }
  StepSeconds(2);
  for (FakePivot* p : pivots) {
    EXPECT_GT(p->calls, 0);
    EXPECT_LE(std::abs(p->last), 3.0f + 1e-4f);
  }
  // Both lamps share one force and one clock, so just their random offsets can set them apart.
  EXPECT_NE(pivots[0]->last, pivots[1]->last);

  // The wind is shared static state that the animator follows over many frames rather than copying
  // at once.
  WindAndForce::CurrentForce = 1;
  float peak = 0;
  for (int f = 0; f < 32 * 30; ++f) {
    StepFrames(1);
    // The peak is tracked on every frame because the overshoot has died away by the end of the 30
    // s.
    peak = std::max(peak, animator->myForce);
  }
  EXPECT_GT(peak, 1.0f) << "overshoots on the way";
  EXPECT_NEAR(animator->myForce, 1.0f, 0.1f) << "and settles on the wind";
  // In still air the swing stops at 3 degrees, so a larger angle can come just from the tilt.
  EXPECT_GT(pivots[0]->last, 3.0f) << "tilted with the wind";
}

TEST_F(LanternAnimatorTest, TheHubsFacingIsTheLampPivot) {
  const engine::Vector3 spots[] = {{10, 2, 0}, {0, 3, -10}, {-6, 1, 6}};
  std::vector<FaceCenter*> faces;
  Load([&](SceneBuilder& b) {
    SceneNode root = b.Object("Lanterns");
    for (const engine::Vector3& at : spots) {
      faces.push_back(b.Object("Lantern", root).At(at).Add<FaceCenter>([](FaceCenter& f) {
        f.localRot = {0, 180, 0};
      }));
    }
    animator = root.Add<LanternAnimator>([&](LanternAnimator& a) {
      for (FaceCenter* f : faces) a.lampPivots.emplace_back(f);
    });
  });
  WindAndForce::CurrentForce = 0.8f;
  StepSeconds(3);
  for (std::size_t i = 0; i < faces.size(); ++i) {
    SCOPED_TRACE(i);
    const engine::Vector3 p = spots[i];
    // The lantern looks from its spot towards the origin with the height left out, then turns by
    // its localRot. From (10, 2, 0) the direction is (-10, 0, 0).
    const engine::Quaternion facing =
        engine::Quaternion::LookRotation({-p.x, 0, -p.z}) * engine::Quaternion::Euler(0, 180, 0);
    // Uses the animator's current force, not 0.8, because the damped force may not have settled
    // after 3 s.
    const float swing = LanternAnimator::SwingAngle(
        animator->myForce, animator->animTime * 2 + animator->randomOffset[i]);
    EXPECT_LT(engine::Quaternion::Angle(
                  faces[i]->transform()->rotation(),
                  facing * engine::Quaternion::AngleAxis(swing, engine::Vector3::forward)),
              0.01f);
  }
}

TEST_F(LanternAnimatorTest, WithoutPivotsItWarnsOnce) {
  LoadLamps(0);
  StepFrames(10);
  // Switching the object off and on must not repeat the warning.
  animator->gameObject()->SetActive(false);
  animator->gameObject()->SetActive(true);
  EXPECT_EQ(LogCount("LanternAnimator on Lanterns: no lamp pivots"), 1u);
}

}  // namespace
}  // namespace game::testing
