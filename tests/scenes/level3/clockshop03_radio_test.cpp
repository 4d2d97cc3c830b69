// The radio of the 1937 clock shop: its knob and lever are hit through the main camera,
// and it sends its level-3 volume with the camera's height on the shelves.
#include <gtest/gtest.h>

#include "app/engine_commands.h"
#include "engine/audio/aurix.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/rooms/room_manager.h"
#include "puzzles/radio.h"
#include "scenes/scene_list.h"
#include "tests/scenes/level3/level3_room_fixture.h"

namespace game::testing {
namespace {

using namespace engine;

class Clockshop03RadioTest : public Level3RoomTest {
 protected:
  Clockshop03RadioTest() : Level3RoomTest("RoomManager/Clockshop03/") {}
};

TEST_F(Clockshop03RadioTest, TheLevelThreeRadioIsHitAndSendsItsVolume) {
  LoadLevel3();
  ShowRoom(Room::Name::_03_Clockshop);
  Aurix::ClearCalls();
  StepFrames(2);
  GameObject* radio = app::FindObjectIncludingHidden("RoomManager/Clockshop03/Radio");
  ASSERT_NE(radio, nullptr);
  EXPECT_TRUE(radio->GetComponentInChildren<Radio>(true)->isLevel3);
  // As the room is entered the radio lies past the screen's edge; only its hit is checked.
  for (const char* part : {"Radio/Knob", "Radio/Switch"}) ExpectHit(part, OnScreen::kNotChecked);
  int volumes = 0;
  for (const AurixCall& c : Aurix::calls()) {
    volumes += c.op == AurixOp::SetRTPC && c.name == "clockshop_3_radio_volume";
  }
  EXPECT_GT(volumes, 0);
}

}  // namespace
}  // namespace game::testing
