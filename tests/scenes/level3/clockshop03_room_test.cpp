// The clock shop of 1937 as "Level3" builds it: every part a script or a player taps is
// hit first through the main camera, the generator's at the foot of the shelves and the
// telegraph's and the phone's at their top, on both sisters' devices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/engine_commands.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/core/sister_set.h"
#include "framework/rooms/room_manager.h"
#include "levels/level3/generator.h"
#include "scenes/scene_list.h"
#include "tests/scenes/level3/level3_room_fixture.h"

namespace game::testing {
namespace {

using namespace engine;

class Clockshop03RoomTest : public Level3RoomTest {
 protected:
  Clockshop03RoomTest() : Level3RoomTest("RoomManager/Clockshop03/") {}
  void Enter(bool brenna) {
    LoadLevel3(brenna);
    EnterRoom(Room::Name::_03_Clockshop);
  }
};

TEST_F(Clockshop03RoomTest, EveryTapTargetIsHitThroughTheMainCameraOnBothDevices) {
  for (const bool brenna : {true, false}) {
    SCOPED_TRACE(brenna ? "Brenna" : "Isolde");
    Enter(brenna);
    EXPECT_EQ(RoomManager::ActiveRoom(), Room::Name::_03_Clockshop);
    for (int s = 0; s < Generator::kSymbolCount; ++s) {
      ExpectHit("Generator/Buttons/Gen" +
                std::string(Generator::SymbolName(static_cast<Generator::Symbol>(s))));
    }
    ExpectHit("Generator/GenOnOff");
    auto* swipe = Camera::main()->GetComponent<VerticalSwipeCam>();
    ASSERT_NE(swipe, nullptr);
    swipe->SetEditorPos(true);
    StepFrames(1);
    ExpectHit("Morse/MorseKey");
    ExpectHit("Morse/MorseLight");
    for (int c = 1; c <= 6; ++c) ExpectHit("Morse/MorseC" + std::to_string(c));
    for (int k = 1; k <= 14; ++k) ExpectHit("Phone/PhoneKey" + std::to_string(k));
    ExpectHit("Phone/PhoneCup");
  }
}

}  // namespace
}  // namespace game::testing
