/*
 * Tests the trigger that leaves a room when a listed collider is tapped. The first tests raise the
 * tap event by hand, which isolates the trigger's own conditions and its choice of destination.
 * The last one taps through the real input and follows the whole change: exit, fade out with zoom,
 * the held black, arrival and fade in. The log of room calls shows how often and in what order the
 * rooms were told.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/aurix.h"
#include "tests/framework/rooms/room_fixture.h"
#include "tests/support/pointer_helpers.h"

namespace game::testing {
namespace {

using namespace engine;
using N = Room::Name;
using Strings = std::vector<std::string>;

// Counts exits of the starting room in the shared call log. The number is a running total, not one
// per tap.
int Exits() {
  return static_cast<int>(std::count(RoomCalls().begin(), RoomCalls().end(), "Exit _01_Clockshop"));
}

TEST_F(RoomSceneTest, OnlyAReleaseAfterAShortPressOnAListedColliderLeaves) {
  Load();
  // Lets the scene's opening fade pass first.
  SettleStartUp();
  // Belongs to the room but is never added to the trigger's list.
  GameObject* wallGo = Make("Wall", shop->gameObject());
  auto* wall = wallGo->AddComponent<BoxCollider>();
  struct Case {
    const char* what;
    Collider* collider;
    bool tapStart, swipedALot;
    int exits;
  };
  // The order matters: the rows share one scene, and the short tap comes last because it starts a
  // room change that stays under way.
  const std::vector<Case> table{{"press", door, true, false, 0},
                                {"release after a long drag", door, false, true, 0},
                                {"release on an unlisted collider", wall, false, false, 0},
                                {"short tap", door, false, false, 1}};
  for (const Case& c : table) {
    Controll::SwipedALot = c.swipedALot;
    Controll::onTappedCollider.Invoke(c.collider, c.tapStart);
    EXPECT_EQ(Exits(), c.exits) << c.what;
    EXPECT_EQ(RoomManager::IsChanging, c.exits > 0) << c.what;
  }
}

TEST_F(RoomSceneTest, TheFirstEntryOfAColliderDecidesTheDestination) {
  Load();
  SettleStartUp();
  // The door is listed twice; the second entry, which names the room being left, must never be
  // reached.
  trigger->colliders = {{door, N::_01_House}, {door, N::_01_Clockshop}};
  SetTiming(shop, 0, 0, 0, 0);
  Controll::onTappedCollider.Invoke(door, false);
  StepFrames(5);
  EXPECT_TRUE(house->gameObject()->activeSelf());
}

TEST_F(RoomSceneTest, DisabledTriggerHearsNoTaps) {
  Load();
  SettleStartUp();
  trigger->SetEnabled(false);
  Controll::onTappedCollider.Invoke(door, false);
  EXPECT_EQ(Exits(), 0);
}

// The whole change on the real frame: input service, trigger, zoom, fade and vignette.
TEST_F(RoomSceneTest, TappingTheDoorZoomsAndChangesRoomWhileTapsAreBlocked) {
  Load();
  StepFrames(1);
  test::TapOn("Door");  // in the scene's first fade-in moments
  StepFrames(3);
  EXPECT_EQ(Exits(), 0) << "Fade::Fading blocks the start-up's first twentieth";
  SettleStartUp();
  // Drops the sounds of the start-up, so the post found below comes from this tap.
  Aurix::ClearCalls();

  SetTiming(shop, 0.5f, 0.25f, 0.25f, 0.5f);
  test::TapOn("Door");
  StepFrames(2);
  ASSERT_EQ(Exits(), 1);
  EXPECT_TRUE(RoomManager::IsChanging);
  EXPECT_TRUE(ZoomCam::Zooming) << "the zoom runs with the fade out";
  float z = camRig->transform()->localPosition().z;
  EXPECT_GT(z, 0.0f);
  bool posted = false;
  for (const AurixCall& c : Aurix::calls()) {
    // All three parts must match in a single call, and one such call is enough.
    posted |=
        c.op == AurixOp::PostEvent && c.name == "world_zoom_movement" && c.emitterName == "CamRig";
  }
  EXPECT_TRUE(posted);

  test::TapOn("Door");  // during the fade out: blocked
  StepFrames(4);
  EXPECT_EQ(Exits(), 1);
  // The refused tap doesn't stop or restart the zoom already running.
  EXPECT_GT(camRig->transform()->localPosition().z, z);

  // Together with the six frames already stepped this goes past the 1.0 s of fade out and hold,
  // but not past the 0.5 s fade in that follows. Arrival is therefore checked with the fade object
  // still active.
  StepSeconds(1.0f);  // 0.5 s out, 0.25 s and 0.25 s held
  EXPECT_TRUE(house->gameObject()->activeSelf());
  EXPECT_FALSE(shop->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(camRig->transform()->localPosition().z, 4.0f) << "arrived at the close-up";
  EXPECT_FALSE(ZoomCam::Zooming);
  EXPECT_FALSE(RoomManager::IsChanging) << "open again once the fade in begins";
  EXPECT_TRUE(effects.fadeObject->activeSelf());
  EXPECT_EQ(effects.vignette->centerSize, 0.8f);
  // Longer than the 0.5 s fade in, so the fade object must be off by now.
  StepSeconds(0.6f);
  EXPECT_FALSE(effects.fadeObject->activeSelf());
  // One exit in the whole log, so neither blocked tap got through. The new room is entered while
  // the change is still marked as running.
  EXPECT_EQ(RoomCalls(), (Strings{"Exit _01_Clockshop", "FadedOut _01_Clockshop", "event _01_House",
                                  "Enter _01_House active=_01_House changing"}));
}

}  // namespace
}  // namespace game::testing
