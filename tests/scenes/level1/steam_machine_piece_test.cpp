// The steam machine where the first sister meets it: in the level-1 house, seen through
// the main camera once the hub's door has zoomed in.
#include "scenes/level1/steam_machine_piece.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/engine_commands.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/renderer.h"
#include "engine/screen/screen.h"
#include "framework/clock/clock.h"
#include "framework/core/sister_set.h"
#include "framework/input/controll.h"
#include "framework/rooms/hub01.h"
#include "framework/rooms/room_manager.h"
#include "levels/level1/steam_machine.h"
#include "scenes/scene_list.h"
#include "tests/support/engine_test.h"
#include "tests/support/pointer_helpers.h"

namespace game::testing {
namespace {

using namespace engine;

constexpr const char* kMachine = "RoomManager/House01/Brenna/SteamMachine";

// Level 1 entered from the hub's house door by the first sister.
class SteamMachinePieceTest : public test::EngineTest {
 protected:
  // Goes in through the hub's door as a player would, instead of activating the house directly, so
  // the camera ends where that zoom leaves it. A failed ASSERT in here keeps the test body from
  // running, so the tests can rely on machine being set.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterScenes();
    Screen::UseDesktopDefaults();
    // The sister and the hub flag are set before the load, so the scene is built with both already
    // in place.
    SisterSet::SetBrenna(true);
    Hub01::HasBeenEntered = true;
    LoadSceneNow("Level1");
    RoomManager::Inst()->ActivateRoom(Room::Name::_01_Hub);
    // The hub gets time to settle before its clock is turned; the five seconds after the tap cover
    // the zoom and the room change, and ActiveRoom is read only then.
    StepSeconds(3);
    GameObject::Find("HubClock")->GetComponent<Clock>()->minuteAngle = 270;  // the house
    StepFrames(2);
    test::TapOn("House");
    StepSeconds(5);
    ASSERT_EQ(RoomManager::ActiveRoom(), Room::Name::_01_House);
    machine = app::FindObjectIncludingHidden(kMachine)->GetComponent<SteamMachine>();
    ASSERT_NE(machine, nullptr);
  }
  static Vector2 OnScreen(const Vector3& world) {
    const Vector3 s = Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }

  SteamMachine* machine = nullptr;
};

TEST_F(SteamMachinePieceTest, TheMachineFillsTheLeftHalfOfTheViewAndItsWheelTakesTheCast) {
  ASSERT_TRUE(machine->gameObject()->activeInHierarchy());
  std::vector<Renderer*> parts = machine->gameObject()->GetComponentsInChildren<Renderer>();
  ASSERT_FALSE(parts.empty());
  const float half = static_cast<float>(Screen::width()) / 2;
  // Judges each renderer by its transform's position, not its extent, so a part may still reach
  // over the middle. On a screen 1000 wide, a position at x 499 passes and one at 500 fails.
  for (Renderer* r : parts) {
    const Vector2 p = OnScreen(r->transform()->position());
    EXPECT_GT(p.x, 0) << r->gameObject()->name();
    EXPECT_LT(p.x, half) << r->gameObject()->name() << ": the right half is the lamp's";
    EXPECT_GT(p.y, 0) << r->gameObject()->name();
    EXPECT_LT(p.y, static_cast<float>(Screen::height())) << r->gameObject()->name();
  }

  // The wheel is what the input service's first cast layer hits, all round its centre.
  Transform* wheel = machine->wheel.get();
  Collider* own = wheel->gameObject()->GetComponent<SphereCollider>();
  EXPECT_EQ(wheel->gameObject()->layer(), LayerMask::NameToLayer("CastOrder0"));
  // Probes four points 60 pixels from the wheel's centre: 0 degrees gives an offset of (60, 0), 90
  // gives (0, 60). The mask holds only CastOrder0, so colliders on other layers cannot block the
  // ray, but a nearer one on that layer fails the test.
  for (float degrees : {0.0f, 90.0f, 180.0f, 270.0f}) {
    const float r = degrees * Mathf::Deg2Rad;
    const Vector2 at = OnScreen(wheel->position()) + Vector2(std::cos(r), std::sin(r)) * 60;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Camera::main()->ScreenPointToRay(Vector3(at.x, at.y, 0)), hit,
                                 10000.0f, LayerMask::MaskOf(LayerMask::NameToLayer("CastOrder0"))))
        << degrees;
    EXPECT_EQ(hit.collider, own) << degrees;
  }
}

TEST_F(SteamMachinePieceTest, ADragRoundTheWheelThroughTheHouseCameraStartsTheMachine) {
  const Vector2 centre = OnScreen(machine->wheel->position());
  auto around = [&](float degrees) {
    const float r = degrees * Mathf::Deg2Rad;
    return centre + Vector2(std::cos(r), std::sin(r)) * 80;
  };
  InputDriver::Press(around(90));
  StepFrames(1);
  ASSERT_TRUE(machine->touching);
  // The pointer starts at 90 degrees and its angle falls by 12 a frame: 78 at i = 1, and a full
  // turn after 30 moves. The limit of 399 moves, a little over 13 turns, ends the test even if the
  // machine does not start.
  for (int i = 1; i < 400 && !SteamMachine::IsRunning; ++i) {
    InputDriver::Move(around(90 - 12.0f * static_cast<float>(i)));
    StepFrames(1);
  }
  InputDriver::Release();
  StepFrames(1);
  EXPECT_TRUE(SteamMachine::IsRunning);
  EXPECT_TRUE(machine->running);
  // The count can be exact because the loop stops at the first frame after which IsRunning is
  // seen, and just one more frame follows the release.
  EXPECT_EQ(machine->puffCounter, 3);
}

}  // namespace
}  // namespace game::testing
