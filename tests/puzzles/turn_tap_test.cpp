/*
 * Holds a tap handle and moves the finger around it, checking the handle's angle, its limits and
 * its effect on the swipe camera. SetUp registers a small scene and loads it; the scene's builder
 * fills in the tap and swipe pointers, so they are null until the load has run. The tests then
 * press on the handle, move the held pointer and release.
 */
#include "puzzles/turn_tap.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/input/cut_scene.h"
#include "tests/puzzles/puzzle_rig.h"

namespace game::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

// A tap handle at the origin turning within -60..60, and the room's swipe camera on
// the main camera's parent.
class TurnTapTest : public PuzzleRigTest {
 protected:
  void SetUp() override {
    PuzzleRigTest::SetUp();
    engine::SceneManager::Register("TapRig", [this](engine::Scene& scene) {
      SceneBuilder b(scene);
      BuildInputService(b);
      SceneNode holder = b.Object("CamHolder");
      swipe = holder.Add<VerticalSwipeCam>();
      BuildMainCamera(b, {0, 0, -10}, holder);
      SceneNode handle = b.Object("Tap").Layer("CastOrder0");
      handle.Add<engine::BoxCollider>();
      tap = handle.Add<TurnTap>([](TurnTap& t) {
        t.min = -60;
        t.max = 60;
      });
    });
    LoadSceneNow("TapRig");
    StepFrames(1);
  }

  TurnTap* tap = nullptr;
  VerticalSwipeCam* swipe = nullptr;
};

TEST_F(TurnTapTest, TheHandlesUpPointsAtTheFingerWithinItsLimits) {
  // The scene never assigns this field, so the handle must have found the swipe camera itself.
  ASSERT_EQ(tap->_verticalSwipeHolder.get(), swipe);
  struct Case {
    Vector2 offset;  // pixels from the handle
    float ang;
  };
  const Vector2 c = At({0, 0, 0});
  Press(c);
  ASSERT_TRUE(tap->isActive);
  EXPECT_FALSE(swipe->enabled()) << "the swipe camera rests while held";
  // The angle runs clockwise from straight up: 200 right and 200 up is 45. Straight right would be
  // 90 and is cut to 60; left and slightly down would be about -93 and is cut to -60.
  for (Case k : {Case{{0, 200}, 0}, Case{{200, 200}, 45}, Case{{200, 0}, 60},
                 Case{{-200, 200}, -45}, Case{{-200, -10}, -60}}) {
    SCOPED_TRACE(k.ang);
    Hold(1, {c.x + k.offset.x, c.y + k.offset.y});
    EXPECT_NEAR(tap->ang, k.ang, 1e-3f);
    // For a clockwise angle the up vector is (sin, cos), so 45 degrees points up and to the right.
    const float r = k.ang * engine::Mathf::Deg2Rad;
    const Vector3 up = tap->transform()->up();
    EXPECT_NEAR(up.x, std::sin(r), 1e-4f);
    EXPECT_NEAR(up.y, std::cos(r), 1e-4f);
  }
  Release();
  EXPECT_FALSE(tap->isActive);
  EXPECT_TRUE(swipe->enabled());
}

TEST_F(TurnTapTest, APressGrabsItEvenWhileTheInputServiceIsBlocked) {
  CutScene::IsPlaying = true;
  Press(At({0, 0, 0}));
  EXPECT_TRUE(tap->isActive);
  Release();
}

}  // namespace
}  // namespace game::testing
