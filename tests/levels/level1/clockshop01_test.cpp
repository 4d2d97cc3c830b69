/*
 * Enters and leaves the clock shop and checks its sounds and its swipe camera. Activating the room
 * posts the door and ambience events, sets the light angle and enables the camera; Exit posts the
 * door event again and, once the change of rooms is over, the room is hidden and the camera is off
 * and back at its start.
 */
#include "levels/level1/clockshop01.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/input/tap_circles.h"
#include "framework/rooms/hub01.h"
#include "tests/puzzles/puzzle_rig.h"

namespace game::testing {
namespace {

// The shop (hidden) and the hub in a room manager, the shop's swipe camera on the main
// camera, as the level builds them.
class Clockshop01Test : public PuzzleRigTest {
 protected:
  void SetUp() override {
    PuzzleRigTest::SetUp();
    Open([this](SceneBuilder& b) {
      RoomShell rooms = BuildRoomShell(b);
      rooms.AddRoom<Hub01>(b, "Hub01", true);
      shop = rooms.AddRoom<Clockshop01>(b, "Clockshop01", false);
      // The swipe component starts disabled, so finding it enabled later shows that entering the
      // room did it.
      shop->VerticalSwipeCam =
          SceneNode(b, camera->gameObject()).Add<VerticalSwipeCam>([](VerticalSwipeCam& v) {
            v.startingAtTop = false;
            v.max = 1;
            v.SetEnabled(false);
          });
    });
  }
  Clockshop01* shop = nullptr;
};

TEST_F(Clockshop01Test, EnteringPostsTheDoorThenTheAmbienceOnTheSwipeCamera) {
  shop->gameObject()->SetActive(true);
  EXPECT_EQ(Events(), (std::vector<std::string>{"clock_shop_enter@Clockshop01",
                                                "amb_clockshop@Main Camera"}));
  ASSERT_FALSE(Rtpcs("percentage").empty());
  EXPECT_FLOAT_EQ(Rtpcs("percentage").front(), 0.0f);
  EXPECT_FLOAT_EQ(TapCircles::LightAngle, -55.0f);
  EXPECT_TRUE(shop->VerticalSwipeCam.get()->enabled());
}

TEST_F(Clockshop01Test, LeavingPostsTheDoorAgainAndTheCameraRestsBackAtItsStart) {
  shop->gameObject()->SetActive(true);
  StepFrames(1);
  camera->transform()->SetLocalPosition({0, 0.7f, -10});
  // Entering posted the same door event, so without this the front of the list would be that
  // earlier one.
  engine::Aurix::ClearCalls();
  shop->Exit(Room::Name::_01_Hub);
  EXPECT_EQ(Events().front(), "clock_shop_enter@Clockshop01");
  StepSeconds(5);
  EXPECT_FALSE(shop->gameObject()->activeSelf());
  EXPECT_FALSE(shop->VerticalSwipeCam.get()->enabled()) << "the hub is not swiped up and down";
  EXPECT_EQ(camera->transform()->localPosition(), engine::Vector3(0, 0, -10));
}

}  // namespace
}  // namespace game::testing
