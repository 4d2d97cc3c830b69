#include "effects/paths/spline_anim_point.h"

#include <gtest/gtest.h>

#include "effects/paths/simple_path.h"
#include "tests/effects/paths/path_fixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Swings along (0, 0) to (4, 0), where fractions 0, 0.5 and the clamped end have exact
// or near-exact points.
class SplineAnimPointTest : public PathTest {
 protected:
  void SetUp() override {
    PathTest::SetUp();
    path = MakePath({{0, 0}, {4, 0}});
    swing = Make("Swing")->AddComponent<SplineAnimPoint>();
    swing->spline = path;
  }
  SimplePath* path = nullptr;
  SplineAnimPoint* swing = nullptr;
};

// 1/32 s frames: times are exact. Out in 1 s, back in the next, eased at both ends.
TEST_F(SplineAnimPointTest, SwingsOutAndBackAsTimeIsStepped) {
  struct Case {
    int frames;  // since the start
    float offset;
    float x;
  };
  int stepped = 0;
  for (const Case c : {Case{8, 0.15625f, -1}, Case{16, 0.5f, 2}, Case{32, 1, 4}, Case{48, 0.5f, 2},
                       Case{64, 0, 0}, Case{80, 0.5f, 2}}) {
    StepFrames(c.frames - stepped);
    stepped = c.frames;
    SCOPED_TRACE(c.frames);
    EXPECT_FLOAT_EQ(swing->time, static_cast<float>(c.frames) / 32.0f);
    EXPECT_FLOAT_EQ(swing->offset, c.offset);  // 3u^2 - 2u^3
    if (c.x >= 0) {
      EXPECT_NEAR(swing->transform()->position().x, c.x, 1e-3f);
    }
    EXPECT_NEAR(swing->transform()->eulerAngles().z, 90, 1e-3f);
  }
}

TEST_F(SplineAnimPointTest, SpeedScalesTheSwing) {
  swing->speed = 2;
  StepFrames(8);  // 0.25 s x 2
  EXPECT_FLOAT_EQ(swing->time, 0.5f);
  EXPECT_FLOAT_EQ(swing->offset, 0.5f);
  EXPECT_TRUE(swing->transform()->position().EqualsExact({2, 0, 0}));
}

TEST_F(SplineAnimPointTest, WithoutPathTimeStillRuns) {
  swing->spline = nullptr;
  StepFrames(16);
  EXPECT_FLOAT_EQ(swing->offset, 0.5f);
  EXPECT_TRUE(swing->transform()->position().EqualsExact(Vector3::zero));
  EXPECT_EQ(LogCount("SplineAnimPoint on Swing: no path"), 1u);
}

}  // namespace
}  // namespace game::testing
