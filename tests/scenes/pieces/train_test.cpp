/*
 * Checks when a level's train appears and how it takes the player out of the hub. A cut-down
 * station is built with the real pieces: the solved flag of the level's grid decides whether the
 * train shows, and a release on it starts the sound, the zoom and the change to the room between
 * levels. The flags are static and are read as the scene wakes, so each test sets them before it
 * calls Open.
 */
#include "scenes/pieces/train.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/physics/layer_mask.h"
#include "framework/cameras/zoom_cam.h"
#include "framework/rooms/hub01.h"
#include "framework/rooms/hub02.h"
#include "framework/rooms/room_manager.h"
#include "framework/story/end_text.h"
#include "framework/story/exit_clock_world.h"
#include "puzzles/grid_manager.h"
#include "scenes/pieces/end_text_room.h"
#include "scenes/pieces/ticket_booth_piece.h"
#include "scenes/support/rigs.h"
#include "tests/framework/fade/effect_rig.h"
#include "tests/framework/story/story_fixture.h"
#include "tests/support/pointer_helpers.h"

namespace game::testing {
namespace {

using engine::Vector3;

// A level's station cut down to the train and the booth whose grid shows it: input, the
// camera rig with the station's close-up, the effect camera, and the hub (shown) with
// the room between levels (hidden).
class TrainTest : public StoryTest {
 protected:
  // H is the hub class of the level under test. The build function is stored first and LoadRig
  // then runs it, so zoom, hub and train are set only after this returns.
  template <typename H>
  void Open() {
    build = [this](SceneBuilder& b) {
      BuildInputService(b);
      // The order below matters: the rig yields the zoom camera, the shell yields the hub, the
      // train needs the hub as its parent, and the booth is handed both the zoom and the finished
      // train.
      CameraRig cams = BuildCameraRig(b, {{Room::Name::None, {0, 0, 0}, {0, 0, 0}},
                                          {Room::Name::_01_TicketBooth, {0, 0, 6}, {0, 0, 0}}});
      zoom = cams.zoom;
      effects.Build();
      RoomShell shell = BuildRoomShell(b);
      hub = shell.AddRoom<H>(b, "Hub");
      BuildEndTextRoom(b, shell, 0);
      train = BuildTrain(b, hub, hub->gameObject(), Room::Name::_01_TicketBooth, {0, 0, 0});
      TicketBoothSettings booth;
      // Settled by the type: false for Hub01 and true for Hub02, so the booth's grid always
      // belongs to the hub that was opened.
      booth.isLevel2 = std::is_same_v<H, Hub02>;
      booth.zoom = zoom;
      booth.localPosition = {6, 0, 0};
      booth.train = train;
      booth.trainPosition = {0, 0, 0};
      BuildTicketBoothPiece(b, hub->gameObject(), booth);
    };
    LoadRig();
  }

  EffectRig effects;
  ZoomCam* zoom = nullptr;
  Hub* hub = nullptr;
  engine::GameObject* train = nullptr;
};

class TrainShownTest : public TrainTest,
                       public ::testing::WithParamInterface<std::tuple<int, bool, bool>> {};

// The expected state is the flag of the opened level. With {1, false, true} the train stays hidden
// although the grid of level 2 is solved.
TEST_P(TrainShownTest, TheTrainShowsOnlyOnceItsLevelsGridIsSolved) {
  // A loaded flag: the level's grid replays its route when the hub wakes.
  const auto [level, solved1, solved2] = GetParam();
  GridManager::SolvedLevel1 = solved1;
  GridManager::SolvedLevel2 = solved2;
  Hub01::HasBeenEntered = true;
  if (level == 1) {
    Open<Hub01>();
  } else {
    Open<Hub02>();
  }
  ASSERT_NE(train, nullptr);
  EXPECT_EQ(train->transform()->parent(), hub->transform());
  EXPECT_EQ(train->layer(), engine::LayerMask::NameToLayer("CastOrder0"));
  StepFrames(1);
  EXPECT_EQ(train->activeSelf(), level == 1 ? solved1 : solved2);
}

// Each case solves exactly one grid, so a train that listened to the other level's flag would fail
// in all four.
INSTANTIATE_TEST_SUITE_P(LevelsAndGrids, TrainShownTest,
                         ::testing::Values(std::tuple{1, false, true}, std::tuple{1, true, false},
                                           std::tuple{2, true, false}, std::tuple{2, false, true}));

TEST_F(TrainTest, AReleaseOnTheTrainZoomsInAndLeavesForTheRoomBetweenLevels) {
  GridManager::SolvedLevel1 = true;
  Hub01::HasBeenEntered = true;
  Open<Hub01>();
  StepSeconds(4.25f);  // the scene's own fade in
  auto* exit = hub->GetComponent<ExitClockWorld>();
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->zoomCam.get(), zoom) << "on the main camera's rig";
  EXPECT_EQ(exit->myRoom.get(), hub);
  // Drops the sound calls made during loading, so the event lists below hold only what the press
  // and release cause.
  engine::Aurix::ClearCalls();

  // A press alone does nothing.
  test::PressOn("Train");
  StepFrames(3);
  EXPECT_TRUE(Events("Hub").empty());
  EXPECT_FALSE(ZoomCam::Zooming);

  test::ReleaseOn("Train");
  // One frame is enough for the sound, the zoom and the room change to begin; the arrival is
  // checked after the next wait.
  StepFrames(1);
  EXPECT_EQ(Events("Hub"), std::vector<std::string>{"_01trainstation_train_choo@Hub"});
  EXPECT_TRUE(ZoomCam::Zooming);
  EXPECT_TRUE(RoomManager::IsChanging);
  // The cast is valid because this test opened the station with Hub01.
  EXPECT_EQ(static_cast<Hub01*>(hub)->exitTo, Room::Name::EndText);

  StepSeconds(2.1f);
  EXPECT_EQ(RoomManager::ActiveRoom(), Room::Name::EndText);
  EXPECT_FALSE(hub->gameObject()->activeSelf());
  EXPECT_EQ(Events("EndText"), std::vector<std::string>{"train_interior_start@EndText"});
}

TEST_F(TrainTest, AReleaseElsewhereOrWhileTheTrainHidesLeavesTheHub) {
  GridManager::SolvedLevel1 = false;
  Hub01::HasBeenEntered = true;
  Open<Hub01>();
  StepSeconds(4.25f);
  ASSERT_FALSE(train->activeSelf());
  // The train is built at {0, 0, 0} under the hub, so the hub's own screen point is where it would
  // stand. A tap there must do nothing while it is hidden.
  engine::InputDriver::Tap(test::ScreenPointOf(hub->gameObject()));
  StepFrames(3);
  EXPECT_FALSE(RoomManager::IsChanging);
  EXPECT_EQ(RoomManager::ActiveRoom(), Room::Name::_01_Hub);
}

}  // namespace
}  // namespace game::testing
