/*
 * Follows the taking of a button from a chest through its stages: no tap accepted until the
 * machine has opened, a rise during which input is held off, a show in the overlay, and at last
 * the button marked as found and saved. The static flags that choose the starting stage are set
 * before OpenWell(), so the room starts up in the state under test.
 */
#include "levels/level1/get_ticket_key.h"

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "framework/input/cut_scene.h"
#include "framework/save/save_system.h"
#include "interface/local_ui_anchor.h"
#include "levels/level1/machine_listener.h"
#include "tests/levels/level1/well_fixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

TEST_F(WellRoomTest, TheChestButtonTakesNoTapBeforeTheMachineOpens) {
  OpenWell();
  Tap("ChestButton");
  // Longer than a whole rise, which is over by 1.1 s in the next test, so a tap accepted by
  // mistake would have left its traces by now.
  StepSeconds(2);
  EXPECT_FALSE(ColliderOf("ChestButton")->enabled());
  EXPECT_EQ(CountOf("well_push_button_clicked@ChestButton"), 0);
  EXPECT_FALSE(CutScene::IsPlaying);
}

TEST_F(WellRoomTest, TheButtonRisesUnderABlockShowsOnceAndIsFoundWhenTheOverlayIsDone) {
  MachineListener::OpenedUp = true;
  OpenWell();
  const Vector3 start = InRoom("ChestButton/TicketButton")->transform()->localPosition();
  Tap("ChestButton");
  // The release reaches the input service's listeners before the frame's updates.
  EXPECT_EQ(Events(), (std::vector<std::string>{
                          "well_bubbles_start@WellBubbles", "well_push_button_clicked@ChestButton",
                          "intr_press_bre@ChestButton", "well_bubbles_stop@WellBubbles"}));
  EXPECT_TRUE(CutScene::IsPlaying) << "input waits while it rises";
  // The rise is sampled at 0.5 s, where it must be more than 0.5 units away from both ends, and
  // again at 1.1 s, when it must be over.
  StepSeconds(0.5f);
  const float halfway = InRoom("ChestButton/TicketButton")->transform()->localPosition().y;
  EXPECT_GT(halfway, start.y + 0.5f);
  EXPECT_LT(halfway, start.y + GetTicketKey::kRise - 0.5f);
  StepSeconds(0.6f);
  EXPECT_FALSE(CutScene::IsPlaying);
  EXPECT_TRUE(LocalUIAnchor::ItemVisible);
  EXPECT_EQ(
      InRoom("ChestButton/TicketButton")->GetComponent<engine::SpriteRenderer>()->sortingOrder(),
      GetTicketKey::kOverlayOrder);

  StepSeconds(0.6f);  // in the overlay, waiting for the press
  EXPECT_FALSE(GetTicketKey::FoundTicketBoothButton) << "not found while it is only shown";
  // The press that puts it away lands on the chest's collider too.
  Tap("ChestButton");
  StepSeconds(1);
  EXPECT_EQ(CountOf("well_push_button_clicked@ChestButton"), 1) << "one show for the two taps";
  EXPECT_EQ(CountOf("gen_positive@TicketButton"), 1);
  EXPECT_TRUE(GetTicketKey::FoundTicketBoothButton);
  EXPECT_TRUE(SaveSystem::GetBool("01.GotButton", false));
  EXPECT_FALSE(InRoom("ChestButton")->activeSelf());
  EXPECT_FALSE(LocalUIAnchor::ItemVisible);
}

TEST_F(WellRoomTest, CutOffMidRiseTheButtonGivesInputBack) {
  for (bool wholeObject : {false, true}) {
    SCOPED_TRACE(wholeObject);
    // The flag is static and outlives the scene, so the second pass must not begin with a value
    // from the first.
    CutScene::IsPlaying = false;
    MachineListener::OpenedUp = true;
    OpenWell();
    const Vector3 start = InRoom("ChestButton/TicketButton")->transform()->localPosition();
    Tap("ChestButton");
    StepFrames(5);
    ASSERT_TRUE(CutScene::IsPlaying);
    GetTicketKey* key = InRoom("ChestButton")->GetComponent<GetTicketKey>();
    // The rise can be cut off by disabling the component alone or by deactivating the object that
    // carries it; both must give input back at once, before another frame is stepped.
    if (wholeObject) {
      InRoom("ChestButton")->SetActive(false);
    } else {
      key->SetEnabled(false);
    }
    EXPECT_FALSE(CutScene::IsPlaying);
    StepSeconds(2);
    EXPECT_FALSE(CutScene::IsPlaying);
    EXPECT_FALSE(LocalUIAnchor::ItemVisible) << "no show after the cut";
    // Compared exactly, so a button left even slightly raised by the five frames fails here.
    EXPECT_TRUE(
        InRoom("ChestButton/TicketButton")->transform()->localPosition().EqualsExact(start));
    EXPECT_FALSE(key->taking()) << "a later tap starts afresh";
  }
}

TEST_F(WellRoomTest, AButtonTakenInAnEarlierSessionIsGoneFromTheChest) {
  MachineListener::OpenedUp = true;
  GetTicketKey::FoundTicketBoothButton = true;
  OpenWell();
  StepFrames(2);
  EXPECT_EQ(well.room->transform()->Find("ChestButton"), nullptr);
}

}  // namespace
}  // namespace game::testing
