// The clock shop's door in the built hub of 1932: the hub clock's facing decides the
// hours, the plaque and the sign stand in view before the door, and the shop's rooms
// have their close-ups.
#include "scenes/level2/hub02_shop_door.h"

#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/screen/screen.h"
#include "framework/cameras/zoom_cam.h"
#include "framework/rooms/hub02.h"
#include "levels/level2/clock_shop_opening.h"
#include "scenes/level2/hub02_room.h"
#include "scenes/scene_list.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using namespace engine;

class Hub02ShopDoorTest : public test::EngineTest {
 protected:
  // Leaves the load to each test, because FacingDir has to be set before "Level2" is built.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterScenes();
    Screen::UseDesktopDefaults();
  }
  static bool InView(const char* name) {
    const Vector3 s =
        Camera::main()->WorldToScreenPoint(GameObject::Find(name)->transform()->position());
    // The test on z rejects points behind the camera, which can still project to an x and y within
    // the screen. The upper bounds are exclusive: at a width of 1000, x = 999 is in view and 1000
    // is not.
    return s.z > 0 && s.x >= 0 && s.y >= 0 && s.x < Screen::width() && s.y < Screen::height();
  }
};

TEST_F(Hub02ShopDoorTest, FacingTheShopTheHubClockShowsItsHourAndTheSignItsState) {
  struct Case {
    int dir;
    bool open;
  };
  for (const Case& c : {Case{33, false}, Case{37, true}, Case{45, true}, Case{1, false}}) {
    SCOPED_TRACE(c.dir);
    Hub02::FacingDir = c.dir;
    // The flag is static, so it is cleared before each load: a true seen afterwards comes from
    // this case and not from the one before, as with 45 after 37.
    ClockShopOpening::IsOpen = false;
    LoadSceneNow("Level2");
    StepSeconds(1);
    EXPECT_EQ(ClockShopOpening::IsOpen, c.open);
    EXPECT_EQ(GameObject::Find("ShopSign") != nullptr, !c.open) << "the closed sign";
    EXPECT_TRUE(InView("ShopHours"));
    // Asked only when closed: with the shop open, Find gives null for the sign and InView would
    // dereference it.
    if (!c.open) {
      EXPECT_TRUE(InView("ShopSign"));
    }
  }
}

TEST_F(Hub02ShopDoorTest, BothShopsHaveTheBuildingsCloseUp) {
  LoadSceneNow("Level2");
  auto* zoom = FindObjectOfType<ZoomCam>();
  for (Room::Name room : {Room::Name::_02_Clockshop_Day, Room::Name::_02_Clockshop_Night}) {
    EXPECT_EQ(zoom->GetZoom(room).room, room);
    EXPECT_EQ(zoom->GetZoom(room).camPos, Vector3(0, 0, 24));
  }
}

}  // namespace
}  // namespace game::testing
