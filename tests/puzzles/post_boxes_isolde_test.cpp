/*
 * Checks that PostBoxesIsolde enables the VerticalSwipeCam on the object given as vertCam, and
 * that it logs one line when it has none.
 */
#include "puzzles/post_boxes_isolde.h"

#include <gtest/gtest.h>

#include "framework/cameras/vertical_swipe_cam.h"
#include "tests/puzzles/turn_fixture.h"

namespace game::testing {
namespace {

TEST_F(TurnTest, TheSecondSistersPostBoxRoomSwitchesItsVerticalSwipeOn) {
  VerticalSwipeCam* swipe = nullptr;
  BuildPiece([&](SceneBuilder& b) {
    SceneNode rig = b.Object("PostBoxCam");
    // Starts disabled, so that finding it enabled below shows the component's work.
    swipe = rig.Add<VerticalSwipeCam>([](VerticalSwipeCam& v) { v.SetEnabled(false); });
    b.Object("PostBoxesIsolde").Add<PostBoxesIsolde>([&](PostBoxesIsolde& p) {
      p.vertCam = rig.get();
    });
    b.Object("NoCamera").Add<PostBoxesIsolde>();
  });
  EXPECT_TRUE(swipe->enabled());
  EXPECT_EQ(LogCount("PostBoxesIsolde on NoCamera: no VerticalSwipeCam"), 1u);
}

}  // namespace
}  // namespace game::testing
