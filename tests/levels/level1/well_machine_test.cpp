/*
 * Plays the well's puzzle through its buttons, chest lid and lever, and also sets the machine's
 * state directly for cases that are awkward to reach by hand. A button press runs its shutters and
 * turns its pyramid by one of six faces; MachineListener holds the count of right symbols and the
 * lever's state, and opens when both fit. The result lives in the static OpenedUp, which outlasts
 * a rebuilt room, so loops that may set it clear it before the next OpenWell. Opening is then seen
 * in the missing works, dead button colliders, the raised chest lid and the save.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "framework/input/tap_circles.h"
#include "framework/save/save_system.h"
#include "levels/level1/click_well_button.h"
#include "levels/level1/machine_listener.h"
#include "levels/level1/well01.h"
#include "tests/levels/level1/well_fixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// Null once the machine has opened, because its works can no longer be found; callers that expect
// it closed may dereference the result.
MachineListener* Machine() {
  GameObject* works = GameObject::Find("MachineWorks");
  return works ? works->GetComponent<MachineListener>() : nullptr;
}

Quaternion RotationOf(const std::string& name) {
  return GameObject::Find(name)->transform()->rotation();
}

TEST_F(WellRoomTest, TheRightFacesOpenTheMachineOnlyOnceTheLeverIsDown) {
  OpenWell();
  SetAllRightFaces();
  ASSERT_NE(Machine(), nullptr);
  EXPECT_EQ(Machine()->currentMachineNumber, 3);
  EXPECT_FALSE(MachineListener::OpenedUp) << "the lever is still up";

  // The lid has to be slid away first, since it lies in the lever's way.
  SlideLidAside();
  // Drops the sounds of the button presses and the lid, so the counts below cover the lever and
  // the opening alone.
  engine::Aurix::ClearCalls();
  PullLeverDown();
  EXPECT_TRUE(MachineListener::OpenedUp) << "opened while the lever is held down";
  EXPECT_TRUE(SaveSystem::GetBool("01.Well", false)) << "saved";
  const std::vector<std::string> events = Events();
  EXPECT_EQ(CountOf("_01well_chest_lever_impact@(singleton) AudioManager"), 1);
  EXPECT_EQ(CountOf("well_treasure_open@MachineWorks"), 1);
  Release();
  StepSeconds(1);

  EXPECT_EQ(GameObject::Find("MachineWorks"), nullptr) << "the machine's works went with it";
  EXPECT_EQ(GameObject::Find("Shutters"), nullptr);
  EXPECT_EQ(GameObject::Find("Pressed"), nullptr);
  EXPECT_EQ(GameObject::Find("ChestSeal"), nullptr);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_FALSE(ColliderOf("WellButton" + std::to_string(i))->enabled()) << i;
  }
  EXPECT_TRUE(ColliderOf("ChestLid")->enabled());
  EXPECT_TRUE(Obj("ChestLid")
                  ->transform()
                  ->position()
                  .EqualsExact(Obj("ChestLidOpen")->transform()->position()));
  EXPECT_TRUE(Obj("TrumpetWell") != nullptr) << "the horn shows while the lid stands open";
  EXPECT_TRUE(ColliderOf("ChestButton")->enabled()) << "the button can be taken";
  // Counted again after a second, in case the open state posted its sound more than once.
  EXPECT_EQ(CountOf("well_treasure_open@MachineWorks"), 1) << "once";
}

TEST_F(WellRoomTest, APressTurnsItsPyramidByOneFaceUnlessItBecameADrag) {
  struct Case {
    float moved;  // pixels between press and release
    bool turns;
  };
  // The cases pin the limit on both sides: at this rig's 96 dpi a move of 14 pixels is still a
  // press, 15 is a drag.
  for (Case c : {Case{0, true}, Case{14, true}, Case{15, false}, Case{60, false}}) {
    SCOPED_TRACE(c.moved);
    OpenWell();
    const Quaternion before = RotationOf("Pyramid1");
    const Vector2 p = test::ScreenPointOf("WellButton1");
    Press(p);
    Hold(1, {p.x + c.moved, p.y});
    Release();
    StepSeconds(0.6f);
    // Six faces make 60 degrees each, and multiplying on the right turns the pyramid about its own
    // z axis.
    const Quaternion expected = c.turns ? before * Quaternion::Euler(0, 0, 60) : before;
    EXPECT_LT(Quaternion::Angle(RotationOf("Pyramid1"), expected), 0.01f);
    EXPECT_EQ(CountOf("well_treasure_mechanic@WellButton1"), c.turns ? 1 : 0);
  }
}

TEST_F(WellRoomTest, SixPressesBringAPyramidRoundWithItsColliderOffWhileTheShuttersRun) {
  OpenWell();
  const Quaternion start = RotationOf("Pyramid2");
  const Vector3 closed = InRoom("WellButton2/Shutters/ShutterUp")->transform()->position();
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(k);
    // Cleared on each round so that the exact event list below belongs to one press.
    engine::Aurix::ClearCalls();
    Tap("WellButton2");
    EXPECT_FALSE(ColliderOf("WellButton2")->enabled());
    EXPECT_FALSE(InRoom("WellButton2/ButtonOn")->activeSelf());
    StepFrames(5);  // 0.156 s out of the 0.2 s opening
    EXPECT_GT(InRoom("WellButton2/Shutters/ShutterUp")->transform()->position().y, closed.y + 0.2f)
        << "the shutters stand open while it turns";
    StepSeconds(0.6f);
    EXPECT_TRUE(ColliderOf("WellButton2")->enabled());
    EXPECT_TRUE(InRoom("WellButton2/ButtonOn")->activeSelf());
    // The whole list in order: the bubbles answer the press and release as well, because they
    // follow any held finger.
    EXPECT_EQ(Events(), (std::vector<std::string>{
                            "well_bubbles_start@WellBubbles", "well_bubbles_stop@WellBubbles",
                            "well_treasure_mechanic@WellButton2", "intr_press_bre@WellButton2"}));
    // Compared with the starting rotation, not the previous one, so small errors would add up and
    // show; the sixth press reaches 360 degrees.
    EXPECT_LT(Quaternion::Angle(RotationOf("Pyramid2"), start * Quaternion::Euler(0, 0, 60.0f * k)),
              0.01f);
  }
  EXPECT_LT(Quaternion::Angle(RotationOf("Pyramid2"), start), 0.01f) << "round again";
}

TEST_F(WellRoomTest, AShutterRunEndsWithoutItsColliderOnceTheMachineIsOpenOrItsShuttersGo) {
  for (bool opened : {true, false}) {
    SCOPED_TRACE(opened);
    // The first round leaves the flag set, and the second would otherwise start with an open
    // machine.
    MachineListener::OpenedUp = false;
    OpenWell();
    Tap("WellButton3");
    StepFrames(2);
    if (opened) {
      MachineListener::OpenedUp = true;
    } else {
      // Immediate destruction, so the shutters are already gone when the running press takes its
      // next step.
      engine::DestroyImmediate(InRoom("WellButton3/Shutters"));
    }
    engine::Aurix::ClearCalls();
    StepSeconds(1);
    EXPECT_FALSE(ColliderOf("WellButton3")->enabled());
    EXPECT_FALSE(InRoom("WellButton3/ButtonOn")->activeSelf());
    EXPECT_EQ(CountOf("intr_press_bre@WellButton3"), 0);
    // The run must have finished by itself; one still waiting on the lost shutters would report
    // true.
    EXPECT_FALSE(Obj("WellButton3")->GetComponent<ClickWellButton>()->running());
  }
}

TEST_F(WellRoomTest, LeavingTheWellMidPressLeavesTheButtonReadyForTheReturn) {
  OpenWell();
  Tap("WellButton1");
  StepFrames(2);
  GameObject* room = well.room->gameObject();
  // Four frames after the tap, about 0.125 seconds, the shutters are still within their 0.2 second
  // opening, so the run is cut off halfway.
  room->SetActive(false);
  StepFrames(2);
  room->SetActive(true);
  StepFrames(2);
  EXPECT_TRUE(ColliderOf("WellButton1")->enabled());
  EXPECT_TRUE(InRoom("WellButton1/ButtonOn")->activeSelf());
  // Exact position: the shutter is put back in its closed place, not left where the run stopped.
  EXPECT_TRUE(InRoom("WellButton1/Shutters/ShutterUp")
                  ->transform()
                  ->position()
                  .EqualsExact(InRoom("WellButton1/TopClosed")->transform()->position()));
  // Measured afresh, since the interrupted press may or may not have turned the pyramid; what
  // counts is that the next one turns it by one face.
  const Quaternion before = RotationOf("Pyramid1");
  PressButton(1);
  EXPECT_LT(Quaternion::Angle(RotationOf("Pyramid1"), before * Quaternion::Euler(0, 0, 60)), 0.01f);
}

TEST_F(WellRoomTest, ItOpensOnExactlyThreeSymbolsWithTheLeverDown) {
  struct Case {
    int symbols;
    bool lever;
    bool opens;
  };
  // Four symbols with the lever down must not open it, so the count is compared for equality and
  // not as a minimum.
  for (Case c :
       {Case{3, false, false}, Case{2, true, false}, Case{4, true, false}, Case{3, true, true}}) {
    SCOPED_TRACE(c.symbols);
    MachineListener::OpenedUp = false;
    OpenWell();
    MachineListener* m = Machine();
    // Written straight into the listener, which looks at both values on its next frame without a
    // press or a pull.
    m->currentMachineNumber = c.symbols;
    m->leverDown = c.lever;
    StepFrames(1);
    EXPECT_EQ(MachineListener::OpenedUp, c.opens);
  }
}

TEST_F(WellRoomTest, RestoredFromTheSaveTheMachineStandsOpenWithoutItsSound) {
  // Must be set before the room is built, as a loaded save would have it.
  MachineListener::OpenedUp = true;
  OpenWell();
  StepFrames(3);
  EXPECT_EQ(CountOf("well_treasure_open@MachineWorks"), 0);
  EXPECT_EQ(GameObject::Find("MachineWorks"), nullptr);
  for (int i = 0; i < 3; ++i) {
    const WellPyramid& p = WellPyramids()[static_cast<std::size_t>(i)];
    const std::string name = "Pyramid" + std::to_string(i + 1);
    // The solved pose is derived from the table: a pyramid whose right face is 2 stands at 2 * 60
    // = 120 degrees about z, on top of the fixed -90 about x.
    EXPECT_LT(Quaternion::Angle(Obj(name)->transform()->localRotation(),
                                Quaternion::Euler(-90, 0, 60.0f * static_cast<float>(p.right))),
              0.01f)
        << name;
    EXPECT_FALSE(ColliderOf("WellButton" + std::to_string(i + 1))->enabled());
  }
  EXPECT_TRUE(Obj("ChestLid")
                  ->transform()
                  ->position()
                  .EqualsExact(Obj("ChestLidOpen")->transform()->position()));
  EXPECT_NE(Obj("TrumpetWell"), nullptr);
  EXPECT_TRUE(ColliderOf("ChestButton")->enabled());
}

TEST_F(WellRoomTest, EnteringAndLeavingPostTheWellsSoundsForEitherSister) {
  for (bool brenna : {true, false}) {
    SCOPED_TRACE(brenna);
    SisterSet::SetBrenna(brenna);
    // Opened without OpenWell, which clears the recorded calls after activating the room and would
    // wipe the entry sounds checked here.
    Open([this](SceneBuilder& b) { well = BuildWell01Room(b, rig); });
    // Any value other than zero will do; it makes the reset on entry visible.
    TapCircles::LightAngle = 55;
    RoomManager::Inst()->ActivateRoom(Room::Name::_01_Well);
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"well_enter_bre@Well01", "amb_underwater@Well01"}));
    EXPECT_EQ(TapCircles::LightAngle, 0);
    // Obj returns null for a hidden note, so this asks whether the note is showing.
    EXPECT_EQ(Obj(brenna ? "WellNoteBrenna" : "WellNoteIsolde") != nullptr, true);
    EXPECT_EQ(Obj(brenna ? "WellNoteIsolde" : "WellNoteBrenna"), nullptr) << "the other's clue";
    engine::Aurix::ClearCalls();
    well.room->Exit(Room::Name::_01_Hub);
    EXPECT_EQ(Events(), std::vector<std::string>{"well_exit_bre@Well01"});
  }
}

}  // namespace
}  // namespace game::testing
