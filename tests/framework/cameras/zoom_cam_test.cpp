/*
 * Flies a camera rig between the poses of a small table and checks where it stands after an exact
 * number of frames. Zoom takes its first step inside the call, frame stepping supplies the others,
 * and the static Zooming flag drops one frame after the last pose. The chosen easing decides both
 * the halfway point and what happens when the last step overshoots. The tests also cover a zoom
 * overtaken by its opposite, a rig switched off in mid-flight and an empty table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/aurix.h"
#include "framework/cameras/zoom_cam.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using namespace engine;
using Type = ZoomCam::ZoomType;
using N = Room::Name;

// A rig whose close-up of the house lies 10 units ahead on z (and turned a quarter),
// the ticket booth 4 units to the side; entry 0 is the origin.
class ZoomCamTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    rig = Make("Rig");
    zoom = rig->AddComponent<ZoomCam>();
    // Progress per frame is 2 / 32 = 1/16, so 16 steps land exactly on 1 with no overshoot.
    zoom->speed = 2;  // half a second: 16 steps
    // Entry 0 doubles as the target for zooming out and as the fallback for a room that has no
    // entry.
    zoom->zooms = {{N::None, {0, 0, 0}, {0, 0, 0}},
                   {N::_01_House, {0, 0, 10}, {0, 90, 0}},
                   {N::_01_TicketBooth, {0, 0, 10}, {0, 0, 0}}};
    StepFrames(1);
  }
  float Z() const { return rig->transform()->localPosition().z; }
  std::vector<std::string> Posted() const {
    std::vector<std::string> out;
    for (const AurixCall& c : Aurix::calls()) {
      if (c.op == AurixOp::PostEvent) out.push_back(c.name + "@" + c.emitterName);
    }
    return out;
  }

  GameObject* rig = nullptr;
  ZoomCam* zoom = nullptr;
};

TEST_F(ZoomCamTest, EasingsDoNotClamp) {
  struct Case {
    float lerp, in, out;
  };
  // SineIn squares its input and SineOut is 1 - (1 - x)^2. At 1.5 they give 2.25 and 0.75: past
  // the end, one runs on and the other turns back.
  for (Case c :
       {Case{0, 0, 0}, Case{0.5f, 0.25f, 0.75f}, Case{1, 1, 1}, Case{1.5f, 2.25f, 0.75f}}) {
    EXPECT_FLOAT_EQ(ZoomCam::SineIn(c.lerp), c.in) << c.lerp;
    EXPECT_FLOAT_EQ(ZoomCam::SineOut(c.lerp), c.out) << c.lerp;
  }
}

TEST_F(ZoomCamTest, EachEasingShapesTheFlightAndItsEnd) {
  struct Case {
    const char* what;
    bool zoomIn;
    Type type;
    float halfWay;  // share of the way done after 8 of 16 steps
  };
  for (Case c :
       {Case{"house in", true, Type::ToHouse, 0.25f},
        Case{"house out", false, Type::ToHouse, 0.75f}, Case{"smooth in", true, Type::Smooth, 0.5f},
        Case{"smooth out", false, Type::Smooth, 0.5f}}) {
    float from = c.zoomIn ? 0.0f : 10.0f;
    float to = 10.0f - from;
    rig->transform()->SetLocalPosition({0, 0, from});
    zoom->Zoom(N::_01_House, c.zoomIn, c.type);
    EXPECT_TRUE(ZoomCam::Zooming);
    EXPECT_EQ(zoom->zoomedIn, c.zoomIn);
    // Seven frames and the step made in the call are 8 of 16, so the progress is 0.5. The house
    // easing turns that into 0.25 going in and 0.75 going out.
    StepFrames(7);
    EXPECT_FLOAT_EQ(Z(), from + (to - from) * c.halfWay) << c.what;
    StepFrames(8);
    EXPECT_FLOAT_EQ(Z(), to) << c.what;
    EXPECT_TRUE(ZoomCam::Zooming) << c.what << ": ends on the frame after its last pose";
    StepFrames(1);
    EXPECT_FALSE(ZoomCam::Zooming) << c.what;
  }
  // One movement sound per zoom, whichever direction or type.
  EXPECT_EQ(Posted().size(), 4u);
  EXPECT_EQ(Posted().front(), "world_zoom_movement@Rig");
}

TEST_F(ZoomCamTest, OvershootingHouseZoomOutStopsAHairShort) {
  zoom->speed = 3;  // 11 steps of 3/32 pass 1 at 1.03125
  struct Case {
    bool zoomIn;
    Type type;
    float end;
  };
  // At 1.03125 the outward house easing gives 1 - 0.03125^2 = 0.9990234375, which leaves
  // 0.0009765625 of the 10 units. The other three cases reach their end exactly.
  for (Case c :
       {Case{true, Type::ToHouse, 10.0f}, Case{true, Type::Smooth, 10.0f},
        Case{false, Type::Smooth, 0.0f}, Case{false, Type::ToHouse, 10.0f * 0.0009765625f}}) {
    rig->transform()->SetLocalPosition({0, 0, c.zoomIn ? 0.0f : 10.0f});
    zoom->Zoom(N::_01_House, c.zoomIn, c.type);
    StepFrames(12);
    EXPECT_FALSE(ZoomCam::Zooming);
    EXPECT_FLOAT_EQ(Z(), c.end) << c.zoomIn << " " << static_cast<int>(c.type);
  }
}

TEST_F(ZoomCamTest, ZoomTargetsComeFromTheTable) {
  zoom->Zoom(N::_01_House, true, Type::Smooth);
  StepFrames(16);
  EXPECT_NEAR(rig->transform()->localEulerAngles().y, 90.0f, 1e-3f) << "rotation from camEuler";

  zoom->Zoom(N::_02_House, true, Type::Smooth);  // no entry: the outside view
  StepFrames(16);
  EXPECT_FLOAT_EQ(Z(), 0.0f);
  EXPECT_EQ(zoom->GetZoom(N::_03_Tower).room, N::None);

  rig->transform()->SetLocalPosition({0, 0, 10});
  // The room's own pose is ignored when zooming out.
  zoom->Zoom(N::_01_TicketBooth, false, Type::Smooth);  // out: always entry 0
  StepFrames(16);
  EXPECT_FLOAT_EQ(Z(), 0.0f);
}

TEST_F(ZoomCamTest, CamZoomEasesTheTicketBoothAtBothEnds) {
  struct Case {
    N room;
    float halfWay;
  };
  // The booth is halfway at 5, the smooth curve, and the house at 2.5, the ToHouse curve: CamZoom
  // picks the type from the room.
  for (Case c : {Case{N::_01_TicketBooth, 5.0f}, Case{N::_01_House, 2.5f}}) {
    rig->transform()->SetLocalPosition({0, 0, 0});
    zoom->CamZoom(c.room);
    EXPECT_TRUE(zoom->zoomedIn);
    StepFrames(7);
    EXPECT_FLOAT_EQ(Z(), c.halfWay) << static_cast<int>(c.room);
    // The zoom ends on the ninth of these frames, so the next case starts with none running.
    StepFrames(10);
  }
}

TEST_F(ZoomCamTest, AZoomTheOtherWayTakesOverFromWhereTheFirstStands) {
  zoom->Zoom(N::_01_House, true, Type::ToHouse);
  StepFrames(7);
  float reached = Z();
  ASSERT_FLOAT_EQ(reached, 2.5f);
  zoom->Zoom(N::_01_House, false, Type::ToHouse);
  // The new zoom's first step has already run: SineOut(1/16) is about 0.12, so the rig has gone
  // from 2.5 to about 2.2.
  EXPECT_GT(Z(), 0.0f);
  EXPECT_LT(Z(), reached) << "starts from the pose reached so far";
  float previous = Z();
  // The overtaken zoom would have ended on the ninth frame of this loop, so a leftover routine
  // would show up either in the flag or as a move away from 0.
  for (int i = 0; i < 15; ++i) {
    StepFrames(1);
    EXPECT_TRUE(ZoomCam::Zooming) << "the overtaken zoom in does not clear it";
    EXPECT_LE(Z(), previous) << "only the zoom out moves the rig";
    previous = Z();
  }
  StepFrames(1);
  EXPECT_FALSE(ZoomCam::Zooming);
  EXPECT_FLOAT_EQ(Z(), 0.0f);
}

TEST_F(ZoomCamTest, DeactivatingTheRigStopsTheZoomWhereItIs) {
  zoom->Zoom(N::_01_House, true, Type::Smooth);
  StepFrames(4);
  float stopped = Z();
  rig->SetActive(false);
  EXPECT_FALSE(ZoomCam::Zooming);
  rig->SetActive(true);
  // Longer than a whole zoom, so a routine that resumed on reactivation would have moved the rig.
  StepFrames(20);
  EXPECT_FLOAT_EQ(Z(), stopped);
  EXPECT_FALSE(ZoomCam::Zooming);
}

TEST_F(ZoomCamTest, ARigWithoutZoomsStaysAndSaysSo) {
  zoom->zooms.clear();
  zoom->CamZoom(N::_01_House);
  EXPECT_FALSE(ZoomCam::Zooming);
  // The empty table is noticed before the sound is posted, so a refused zoom is silent.
  EXPECT_TRUE(Posted().empty());
  EXPECT_TRUE(LogContains("no zoom entries"));
}

}  // namespace
}  // namespace game::testing
