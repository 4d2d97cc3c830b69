/*
 * Checks that AttachToSpline pins its object at a fraction of a path's length and turns it a
 * quarter turn past the path's direction. Each test builds a path from joints, attaches a rider
 * and steps frames before reading its transform, because the pinning happens within a frame.
 */
#include "effects/paths/attach_to_spline.h"

#include <gtest/gtest.h>

#include "effects/paths/simple_path.h"
#include "engine/math/mathf.h"
#include "tests/effects/paths/path_fixture.h"

namespace game::testing {
namespace {

using engine::Mathf;
using engine::Vector3;

class AttachToSplineTest : public PathTest {
 protected:
  // The fields are set after the component is added, so step a frame before expecting the rider on
  // the path.
  AttachToSpline* Attach(Spline* path, float offset) {
    engine::GameObject* go = Make("Rider");
    AttachToSpline* attach = go->AddComponent<AttachToSpline>();
    attach->spline = path;
    attach->offset = offset;
    return attach;
  }
};

// Along +x the path has no turn; the pinned object stands a quarter turn past it.
TEST_F(AttachToSplineTest, StraightPathTurnsTheObjectTo90) {
  SimplePath* path = MakePath({{0, 0}, {4, 0}}, 2);
  AttachToSpline* rider = Attach(path, 0.5f);
  StepFrames(1);
  // Half of the length 4 gives x 2; z 2 comes from the path's object, as the joints lie at z 0.
  EXPECT_TRUE(rider->transform()->position().EqualsExact({2, 0, 2}));
  EXPECT_NEAR(rider->transform()->eulerAngles().z, 90, 1e-3f);
  EXPECT_NEAR(rider->transform()->eulerAngles().x, 0, 1e-3f);
  EXPECT_NEAR(rider->transform()->eulerAngles().y, 0, 1e-3f);
}

TEST_F(AttachToSplineTest, RightAngleEndTurnsItTo180) {
  SimplePath* path = MakePath({{0, 0}, {1, 0}, {1, 1}});
  AttachToSpline* rider = Attach(path, 1);
  StepFrames(1);
  EXPECT_NEAR(rider->transform()->position().y, 1, 1e-4f);
  // The path ends heading up at 90 degrees, plus the quarter turn is 180. DeltaAngle compares
  // across the wrap.
  EXPECT_NEAR(Mathf::DeltaAngle(rider->transform()->eulerAngles().z, 180), 0, 0.05f);
}

// The path rebuilds in Update, the rider pins late in the same frame.
TEST_F(AttachToSplineTest, FollowsTheMovingEndInTheSameFrame) {
  SimplePath* path = MakePath({{0, 0}, {2, 0}, {4, 0}});
  AttachToSpline* rider = Attach(path, 1);
  for (int frame = 1; frame <= 8; ++frame) {
    const Vector3 end(4, static_cast<float>(frame) * 0.25f, 0);
    // The end climbs 0.25 a frame, so a rider one frame late would miss the tolerance by far.
    Joint(path, 2)->SetPosition(end);
    StepFrames(1);
    EXPECT_NEAR(Vector3::Distance(rider->transform()->position(), end), 0, 1e-3f) << frame;
  }
}

TEST_F(AttachToSplineTest, WithoutPathItStaysAndLogsOnce) {
  AttachToSpline* rider = Attach(nullptr, 0.5f);
  // Away from the origin, so a reset to zero would show.
  rider->transform()->SetPosition({5, 5, 5});
  StepFrames(3);
  EXPECT_TRUE(rider->transform()->position().EqualsExact({5, 5, 5}));
  EXPECT_EQ(LogCount("AttachToSpline on Rider: no path"), 1u);
}

}  // namespace
}  // namespace game::testing
