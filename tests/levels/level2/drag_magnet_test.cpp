// The night shop's magnet, dragged through the main camera: it turns to point just past
// the finger, sends how fast it turns, and the needle's aim is met once on the way in.
#include "levels/level2/drag_magnet.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/aurix.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "levels/level2/follow_magnet.h"
#include "tests/levels/level2/level2_kit.h"
#include "tests/scenes/level2/shop_fixture.h"

namespace game::testing {
namespace {

class DragMagnetTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    Show(false);
    magnet = Machine("Magnet")->GetComponent<DragMagnet>();
    const Vector3 s = Camera::main()->WorldToScreenPoint(magnet->transform()->position());
    centre = {s.x, s.y};
    Aurix::ClearCalls();
  }
  Vector2 At(float degrees) const {
    const float r = degrees * Mathf::Deg2Rad;
    return centre + Vector2(std::cos(r), std::sin(r)) * 120;
  }
  float UpDegrees() const {
    const Vector3 up = magnet->transform()->up();
    return std::atan2(up.y, up.x) * Mathf::Rad2Deg;
  }
  DragMagnet* magnet = nullptr;
  Vector2 centre;
};

TEST_F(DragMagnetTest, TheMagnetPointsThreeDegreesPastTheFingerAndMeetsTheAimOnce) {
  // Grabbed above its middle: it turns at once to point up.
  InputDriver::Press(centre + Vector2(0, 30));
  StepFrames(1);
  EXPECT_TRUE(magnet->isActive);
  EXPECT_NEAR(Mathf::DeltaAngle(UpDegrees(), 93), 0, 0.05f);
  EXPECT_EQ(Count("mc_magnet_drag_start"), 1);
  FollowMagnet* needle = Machine("Needle")->GetComponent<FollowMagnet>();
  int changes = 0;
  bool was = needle->entered;
  // Round from straight up to well past straight left and back to it, 4 a frame.
  for (float a = 90; a <= 240; a += 4) {
    InputDriver::Move(At(a));
    StepFrames(1);
    EXPECT_NEAR(Mathf::DeltaAngle(UpDegrees(), a + 3), 0, 0.05f);
    changes += needle->entered != was;
    was = needle->entered;
  }
  EXPECT_FALSE(needle->entered) << "past the aim";
  for (float a = 238; a >= 180; a -= 4) {
    InputDriver::Move(At(a));
    StepFrames(1);
    changes += needle->entered != was;
    was = needle->entered;
  }
  EXPECT_TRUE(needle->entered) << "back on the aim";
  EXPECT_EQ(changes, 3) << "in, out, in: each crossing once";
  EXPECT_EQ(Manager()->count, 1);
  EXPECT_GT(magnet->mapSpeed, 0) << "turning sends its speed";
  InputDriver::Release(At(182));
  StepFrames(1);
  EXPECT_FALSE(magnet->isActive);
  EXPECT_EQ(Count("mc_magnet_drag_stop"), 1);
  EXPECT_NEAR(Mathf::DeltaAngle(magnet->curRot, magnet->transform()->localEulerAngles().z), 0,
              1e-3f);
}

}  // namespace
}  // namespace game::testing
