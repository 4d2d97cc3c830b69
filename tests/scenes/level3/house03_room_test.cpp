// The house of 1937 as "Level3" builds it: the cage's wheels and the bird are hit first
// through the main camera on both sisters' devices, and the cage opens from its wheels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/engine_commands.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/quaternion.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/core/sister_set.h"
#include "framework/rooms/room_manager.h"
#include "levels/level3/rotate_name_wheel.h"
#include "levels/level3/wheel_name_manager.h"
#include "scenes/level3/cage_piece.h"
#include "scenes/scene_list.h"
#include "tests/scenes/level3/level3_room_fixture.h"
#include "tests/support/pointer_helpers.h"

namespace game::testing {
namespace {

using namespace engine;

class House03RoomTest : public Level3RoomTest {
 protected:
  House03RoomTest() : Level3RoomTest("RoomManager/House03/") {}
  void Enter(bool brenna) {
    LoadLevel3(brenna);
    EnterRoom(Room::Name::_03_House);
  }
  // Finds hidden objects too, and prepends the same root the constructor hands to the base:
  // Get("Cage") looks up "RoomManager/House03/Cage".
  GameObject* Get(const std::string& path) {
    return app::FindObjectIncludingHidden("RoomManager/House03/" + path);
  }
};

TEST_F(House03RoomTest, TheWheelsAndTheBirdAreHitThroughTheMainCameraOnBothDevices) {
  for (const bool brenna : {true, false}) {
    SCOPED_TRACE(brenna ? "Brenna" : "Isolde");
    Enter(brenna);
    EXPECT_EQ(RoomManager::ActiveRoom(), Room::Name::_03_House);
    // Mounts and wheels are numbered from 1 and share the number: w = 2 aims at
    // Cage/WheelMount2/NameWheel2.
    for (int w = 1; w <= 3; ++w)
      ExpectHit("Cage/WheelMount" + std::to_string(w) + "/NameWheel" + std::to_string(w));
    ExpectHit("BirdPerch/Bird/BirdBody");
  }
}

TEST_F(House03RoomTest, TheRightLettersInTheirWindowsOpenTheCage) {
  Enter(true);
  auto* manager = Get("Cage")->GetComponent<WheelNameManager>();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->nameNo, 0);
  for (int w = 0; w < 3; ++w) {
    auto* wheel =
        Get("Cage/WheelMount" + std::to_string(w + 1) + "/NameWheel" + std::to_string(w + 1))
            ->GetComponent<RotateNameWheel>();
    // Sets the angle field and the transform together, so the wheel's stored angle and its visible
    // turn agree. No drag is simulated: this checks how the manager counts, not how a wheel takes
    // input.
    wheel->angle = wheel->solvedAngle;
    wheel->transform()->SetLocalRotation(Quaternion::AngleAxis(wheel->angle, Vector3::forward));
    // Solving one wheel at a time shows that each adds exactly one: nameNo goes from 0 to 1, 2 and
    // 3. The frames let the manager see the new angle before the count is read.
    StepFrames(2);
    EXPECT_EQ(manager->nameNo, w + 1) << "wheel " << w + 1;
  }
  // The third count and IsSolved need not come in the same frame, so two more pass before the flag
  // is read.
  StepFrames(2);
  EXPECT_TRUE(WheelNameManager::IsSolved);
}

}  // namespace
}  // namespace game::testing
