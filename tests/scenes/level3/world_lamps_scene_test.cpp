// The world lamps and the tower gate as "Level3" builds them: 24 lamps in save order, 13
// tagged "On", all dark; each lamp hit through the main camera when its building faces
// it; the gate-view trigger holding the camera exactly while the tower faces it.
#include <gtest/gtest.h>

#include <string>

#include "app/engine_commands.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/cameras/move_camera_swipe.h"
#include "framework/clock/clock.h"
#include "levels/level3/gate_lights.h"
#include "levels/level3/world_lamp_manager.h"
#include "levels/level3/world_lamps.h"
#include "scenes/level3/world_lamps_piece.h"
#include "scenes/scene_list.h"
#include "tests/scenes/level3/level3_room_fixture.h"

namespace game::testing {
namespace {

using namespace engine;

std::string LampName(int n) { return std::string(n < 10 ? "Lamp0" : "Lamp") + std::to_string(n); }

class WorldLampsSceneTest : public Level3RoomTest {
 protected:
  void SetUp() override {
    Level3RoomTest::SetUp();
    LoadLevel3();
    turn = GameObject::Find("RoomManager/Hub03/Turn");
    ASSERT_NE(turn, nullptr);
  }
  // The ring turned so that the building of `quarter` faces the camera.
  void Face(int quarter) {
    auto* swipe = turn->GetComponent<MoveCameraSwipe>();
    // The ring follows the hub clock's minute hand, a quarter hour a quarter turn.
    swipe->angle = swipe->aimAngle = 90.0f * static_cast<float>((4 - quarter) % 4);
    swipe->clock->minuteAngle = swipe->angle;
    StepFrames(3);
  }
  WorldLampManager* Manager() const {
    return GameObject::Find("RoomManager/Hub03/Turn/Lamps")->GetComponent<WorldLampManager>();
  }
  GameObject* turn = nullptr;
};

TEST_F(WorldLampsSceneTest, TwentyFourLampsInSaveOrderThirteenTaggedOnAllDark) {
  WorldLampManager* m = Manager();
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->worldLamps.size(), 24u);
  int tagged = 0;
  for (int n = 1; n <= 24; ++n) {
    WorldLamps* lamp = m->worldLamps[static_cast<std::size_t>(n - 1)].get();
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->gameObject()->name(), LampName(n));
    EXPECT_EQ(lamp->id, n);
    EXPECT_EQ(lamp->lit, kLampPattern[static_cast<std::size_t>(n - 1)]);
    tagged += lamp->lit;
    EXPECT_FALSE(lamp->isOn);
    EXPECT_FALSE(lamp->on->activeSelf());
    EXPECT_TRUE(lamp->off->activeSelf());
    ASSERT_NE(lamp->myLight.get(), nullptr);
    EXPECT_FALSE(lamp->myLight->light->activeSelf());
  }
  EXPECT_EQ(tagged, 13);
  EXPECT_EQ(m->onLamps, -13);
  EXPECT_EQ(m->offLamps, 11);
  EXPECT_EQ(LogCount("can never open"), 0u);
}

TEST_F(WorldLampsSceneTest, EachLampIsHitThroughTheCameraWhenItsBuildingFaces) {
  for (int quarter = 0; quarter < 4; ++quarter) {
    Face(quarter);
    for (int slot = 0; slot < 6; ++slot) {
      ExpectHit("RoomManager/Hub03/Turn/Lamps/" + LampName(quarter * 6 + slot + 1));
    }
  }
}

TEST_F(WorldLampsSceneTest, TheCameraLooksAtTheGateOnlyWhileTheTowerFacesIt) {
  Face(0);
  EXPECT_TRUE(Manager()->lookingCam);
  Face(1);
  EXPECT_FALSE(Manager()->lookingCam);
  Face(3);
  EXPECT_FALSE(Manager()->lookingCam);
  Face(0);
  EXPECT_TRUE(Manager()->lookingCam);
}

}  // namespace
}  // namespace game::testing
