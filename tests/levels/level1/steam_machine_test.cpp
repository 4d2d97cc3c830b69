/*
 * Drives the steam machine with a simulated pointer, from the first touch of its wheel to its
 * steady run. Dragging the wheel fast enough adds up active time; puffs mark each quarter of it,
 * and passing the full time starts the machine, which then saves, raises the text counter, shows
 * the plume and turns the wheel by itself. Build makes a small machine with round numbers, and
 * Grab, Turn and Release play the pointer. Results are read from the machine's fields, the posted
 * sounds, the plume's material and the save file. A machine restored as running skips the drag and
 * its one-time effects.
 */
#include "levels/level1/steam_machine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "framework/save/save_system.h"
#include "interface/main_menu.h"
#include "levels/level1/machine_anim.h"
#include "levels/level1/piston_anim.h"
#include "levels/level1/sm_text_manager.h"
#include "levels/level1/steam_trail.h"
#include "scenes/level1/steam_machine_piece.h"
#include "tests/puzzles/turn_fixture.h"
#include "tests/support/counting_allocator.h"

namespace game::testing {
namespace {

// A machine "Machine" whose wheel (radius 1, on "Default") stands at the origin, straight
// before the camera: 1 second above 180 degrees a second starts it, then it runs at 90.
// Its plume, wobble, counter and a puff template are children.
class SteamMachineTest : public TurnTest {
 protected:
  void SetUp() override {
    TurnTest::SetUp();
    MainMenu::Load = true;  // a game was started: saves are written
  }

  void Build(const std::function<void(SteamMachine&)>& tune = {}) {
    BuildPiece([&](SceneBuilder& b) {
      SceneNode root = b.Object("Machine");
      SceneNode wheel = root.Child("Wheel");
      wheel.Add<SphereCollider>([](SphereCollider& c) { c.radius = 1; });
      SceneNode plume = root.Child("Plume");
      plume.Add<MeshFilter>();
      plume.Add<MeshRenderer>();
      trail = plume.Add<SteamTrail>([](SteamTrail& t) { t.steps = 3; });
      anim = root.Child("Parts").Add<MachineAnim>();
      counter = root.Child("Counter").Add<SMTextManager>();
      SceneNode puff = root.Child("Puff").Inactive();
      machine = root.Add<SteamMachine>([&](SteamMachine& m) {
        m.wheel = wheel->transform();
        m.activationSpeed = 180;
        m.activationTime = 1;
        m.runSpeed = 90;
        m.puffPrefab = puff.get();
        m.textMan = counter;
        m.steamTrail = trail;
        m.anim = anim;
        m.playCrazySound = true;
        // Runs after the defaults, so a test overrides only the fields it cares about; with no
        // function given the defaults stand.
        if (tune) tune(m);
      });
    });
  }

  Transform* Wheel() const { return machine->wheel.get(); }
  float WheelZ() const { return Mathf::DeltaAngle(0, Wheel()->eulerAngles().z); }  // -180..180
  // The machine's posts without the parameter lines.
  std::vector<std::string> Posts() const {
    std::vector<std::string> out;
    for (const std::string& s : SoundsOf("Machine")) {
      // Searching backwards from position 0 can match only at the very start, which makes this a
      // prefix test.
      if (s.rfind("rtpc", 0) != 0) out.push_back(s);
    }
    return out;
  }
  bool Saved() const {
    // The file may still be on its way to disk, so pending writes are waited for before asking
    // whether it exists.
    SaveSystem::WaitForWrites();
    return std::filesystem::exists(dataDir_ / SaveSystem::kFileName);
  }
  float Visibility() const {
    return trail->GetComponent<MeshRenderer>()->material()->GetFloat(SteamTrail::kVisibility);
  }
  // Pressed 60 pixels out at `degrees`, then dragged round by `perFrame` (negative:
  // clockwise on screen) for `frames` frames, still held.
  void Grab(float degrees = 90) { Press(Around(Vector3::zero, degrees)); }
  // The pointer ends at fromDegrees + perFrame x frames: from 90 by -10 for 9 frames it ends at 0.
  // A following Turn has to begin at that angle, or the pointer would jump.
  void Turn(float fromDegrees, float perFrame, int frames) {
    Circle(Vector3::zero, fromDegrees, perFrame, frames);
  }

  SteamMachine* machine = nullptr;
  SteamTrail* trail = nullptr;
  MachineAnim* anim = nullptr;
  SMTextManager* counter = nullptr;
};

TEST_F(SteamMachineTest, ATapWigglesTheWheelTenDegreesAndBackAndAddsNoTurn) {
  Build();
  Grab();
  Release();
  EXPECT_EQ(Posts(),
            (std::vector<std::string>{"steam_wheel_turn_start@Machine", "intr_press_bre@Machine",
                                      "steam_wheel_turn_stop@Machine"}));
  float lowest = 0;
  // Sixteen frames are half a second, enough for the whole 0.4 second wiggle. The lowest angle is
  // kept because the turning point falls in the middle of it.
  for (int i = 0; i < 16; ++i) {
    StepFrames(1);
    lowest = Mathf::Min(lowest, WheelZ());
  }
  EXPECT_NEAR(lowest, -10, 0.01f) << "clockwise, the way a drag turns it";
  // Back after 0.4 seconds; the way back ends as it reaches 0, before writing it, so the
  // last pose is one frame's share short of the rest.
  EXPECT_NEAR(WheelZ(), -10 * kFrame / 0.2f, 1e-3f);
  EXPECT_EQ(machine->rot, Quaternion::identity) << "the wiggle writes the wheel only";
  EXPECT_EQ(machine->activeTime, 0);
  EXPECT_FALSE(machine->touching);
}

TEST_F(SteamMachineTest, TheWheelFollowsAClockwiseDragButNeverTurnsBack) {
  // A speed no drag can reach keeps the machine from starting, so the wheel stays under the
  // pointer's control for the whole test.
  Build([](SteamMachine& m) { m.activationSpeed = 1e6f; });
  Grab(90);
  Turn(90, -10, 9);
  const float forward = WheelZ();
  EXPECT_NEAR(forward, -90, 1) << "it lags the pointer a little, never more";

  // The pointer goes back from 0 to 90 while the wheel stays near -90. The next 30 degrees
  // clockwise must therefore bring it to about -120, counted from where the wheel stood.
  Turn(0, 10, 9);  // back to the top
  EXPECT_NEAR(WheelZ(), forward, 1e-3f) << "held still";

  Turn(90, -10, 3);
  EXPECT_NEAR(WheelZ(), forward - 30, 1)
      << "on from where it stood, without jumping to the pointer";
  Release();
  EXPECT_EQ(Posts().back(), "steam_wheel_turn_stop@Machine");
}

TEST_F(SteamMachineTest, EnoughTimeAboveTheSpeedShowsFourPuffsThenStartsSavesAndCounts) {
  Build();
  Grab(90);
  std::vector<float> puffTimes;  // activeTime at each new puff
  float startTime = -1;
  // The cap of 90 frames ends the loop if the machine never starts; the assertion after it then
  // reports the failure.
  for (int i = 1; i <= 90 && !machine->running; ++i) {
    // One frame at a time, comparing the counter before and after, ties each puff to the active
    // time of the frame that released it.
    const int before = machine->puffCounter;
    Turn(90 - 12.0f * static_cast<float>(i - 1), -12, 1);  // 384 degrees a second
    if (machine->puffCounter != before) puffTimes.push_back(machine->activeTime);
    if (machine->running) startTime = machine->activeTime;
  }
  ASSERT_TRUE(machine->running);
  ASSERT_EQ(puffTimes.size(), 4u);
  for (std::size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_GE(puffTimes[k], 0.25f * static_cast<float>(k + 1));
    // A puff comes in the first frame at or past its quarter, so it can be late by less than one
    // frame, 1/32 of a second.
    EXPECT_LT(puffTimes[k], 0.25f * static_cast<float>(k + 1) + 1.0f / 32);
  }
  // Exact equality holds because 1/32 has an exact binary form, so whole frames add up to 1
  // without rounding. The start needs more than 1 and so comes later than the last puff.
  EXPECT_EQ(puffTimes[3], 1.0f) << "the last puff when the time reaches activationTime";
  EXPECT_GT(startTime, 1.0f) << "the start in the frame it passes it";
  EXPECT_TRUE(SteamMachine::IsRunning);
  EXPECT_TRUE(Saved());
  const bool* saved = SaveSystem::saveBools().Find("01.SteamMachine");
  // The key must be present before its value is read; a missing one gives a null pointer here.
  ASSERT_NE(saved, nullptr);
  EXPECT_TRUE(*saved);
  EXPECT_EQ(counter->allText, 1);
  EXPECT_TRUE(trail->active);

  std::vector<std::string> posts = Posts();
  EXPECT_EQ(std::count(posts.begin(), posts.end(), "steam_puffing@Machine"), 4);
  EXPECT_EQ(posts.back(), "steam_machine_run_start@Machine");
  for (const Ref<GameObject>& puff : machine->puffs) EXPECT_TRUE(puff->activeSelf());

  // The plume fades in over about 3.3 seconds; the wheel runs by itself.
  Release();
  StepFrames(8);
  EXPECT_GT(Visibility(), -1);
  EXPECT_LT(Visibility(), 2);
  const float z = WheelZ();
  StepFrames(8);
  // Eight frames are a quarter of a second, and 90 x 0.25 = 22.5 degrees, negative because the
  // wheel runs clockwise. DeltaAngle keeps the difference right if the angle wraps in between.
  EXPECT_NEAR(Mathf::DeltaAngle(z, WheelZ()), -22.5f, 0.01f) << "90 degrees a second";
  StepSeconds(3.5f);
  EXPECT_EQ(Visibility(), 2);
  EXPECT_EQ(Posts().back(), "steam_machine_run_start@Machine") << "no drag sounds after the start";
}

TEST_F(SteamMachineTest, TwoDragsOfHalfTheTimeStartItBetweenThem) {
  Build();
  Grab(90);
  for (int i = 0; i < 30 && machine->activeTime < 0.5f; ++i) Turn(90 - 12.0f * i, -12, 1);
  Release();
  // A second without the pointer lets the speed fall below 180, so the time stops growing and the
  // second drag starts from a settled value.
  StepSeconds(1);
  const float first = machine->activeTime;
  EXPECT_GT(first, 0.5f) << "still counting while the speed decays after the release";
  EXPECT_LT(first, 1.0f);
  EXPECT_FALSE(machine->running);
  EXPECT_LT(machine->currentSpeedRead, 180);

  Grab(90);
  for (int i = 0; i < 60 && !machine->running; ++i) Turn(90 - 12.0f * i, -12, 1);
  EXPECT_TRUE(machine->running) << "the times add up over the drags";
}

TEST_F(SteamMachineTest, ARestoredMachineRunsAtOnceWithoutSavingCountingOrPuffing) {
  // Set before Build, because the checks straight after it already expect a running machine with
  // its plume shown.
  SteamMachine::IsRunning = true;
  Build();
  EXPECT_TRUE(machine->running);
  EXPECT_TRUE(trail->active);
  EXPECT_EQ(Visibility(), 2) << "the plume shows whole at once";
  const float z = WheelZ();
  StepFrames(16);
  // Sixteen frames are half a second, so 45 degrees at 90 a second. The wobble is the speed over
  // 1000, here 0.09.
  EXPECT_NEAR(Mathf::DeltaAngle(z, WheelZ()), -45, 0.01f);
  EXPECT_NEAR(anim->animSpeed, 0.09f, 1e-6f);
  EXPECT_FALSE(Saved());
  EXPECT_EQ(counter->allText, 0);
  for (const Ref<GameObject>& puff : machine->puffs) EXPECT_FALSE(puff->activeSelf());

  Grab(90);
  Release();
  EXPECT_TRUE(Posts().empty()) << "a running machine ignores presses";

  // Each entry of the room resumes the running sound.
  GameObject* root = machine->gameObject();
  root->SetActive(false);
  root->SetActive(true);
  EXPECT_EQ(Posts(), std::vector<std::string>{"steam_machine_run_start@Machine"});
}

TEST_F(SteamMachineTest, APointerOnTheCentreTurnsNothingUntilItLeavesIt) {
  Build();
  Press(ScreenOf(Vector3::zero));
  ASSERT_TRUE(machine->touching);
  ASSERT_EQ(machine->GetTouchDir().sqrMagnitude(), 0) << "the fixture's premise";
  // At the centre the pointer has no direction, so an angle taken from it would mean nothing.
  // Three frames there must leave the rotation untouched and its numbers valid.
  Hold(3, ScreenOf(Vector3::zero));
  const Quaternion r = Wheel()->rotation();
  // A NaN in one of the four parts makes the sum NaN, so one test covers the whole quaternion.
  EXPECT_FALSE(std::isnan(r.x + r.y + r.z + r.w));
  EXPECT_EQ(machine->rot, Quaternion::identity);

  // Out to the right: a grab taken at the centre would make the wheel jump a quarter turn.
  Hold(1, Around(Vector3::zero, 0));
  EXPECT_EQ(machine->rot, Quaternion::identity) << "taking hold, not jumping to the pointer";
  Turn(0, -10, 3);
  EXPECT_NEAR(WheelZ(), -30, 1);
  EXPECT_FALSE(std::isnan(machine->currentSpeedRead));
}

TEST_F(SteamMachineTest, TheSpeedParameterPassesOneAndTheWobbleIsCappedBeforeTheStart) {
  struct Case {
    float perFrame;         // degrees, clockwise
    float mapLow, mapHigh;  // "drag_speed"
    float wobble;           // anim speed, NaN: currentSpeedRead / 1000
  };
  // At 32 frames a second, -5 a frame is 160 degrees a second and -42 is 1344. The second puts the
  // sound parameter past 1, and its wobble would be about 1.34 if it were not held at 1.25.
  for (Case c : {Case{-5, 0.14f, 0.17f, std::nanf("")}, Case{-42, 1.3f, 1.4f, 1.25f}}) {
    SCOPED_TRACE(c.perFrame);
    Build([](SteamMachine& m) { m.activationSpeed = 1e6f; });
    Grab(90);
    // Two seconds of even dragging give the measured speed time to settle, which the narrow
    // brackets below rely on.
    Turn(90, c.perFrame, 64);
    EXPECT_EQ(LastRtpc("drag_speed", "Machine"), machine->mapSpeed);
    EXPECT_GT(machine->mapSpeed, c.mapLow);
    EXPECT_LT(machine->mapSpeed, c.mapHigh);
    // NaN is not equal even to itself, so the marker has to be recognised with isnan.
    const float wobble = std::isnan(c.wobble) ? machine->currentSpeedRead / 1000 : c.wobble;
    EXPECT_FLOAT_EQ(anim->animSpeed, wobble);
    Release();
    // The old machine is gone before the next pass builds another of the same name; sounds and
    // parameters are looked up by that name.
    Destroy(machine->gameObject());
    StepFrames(1);
  }
}

TEST_F(SteamMachineTest, LeavingDuringAPuffsRiseFinishesItAndLetsTheDragGo) {
  Build();
  Grab(90);
  for (int i = 0; i < 30 && machine->puffCounter < 1; ++i) Turn(90 - 12.0f * i, -12, 1);
  ASSERT_EQ(machine->puffCounter, 1);
  // The second puff may or may not have begun by now, so its value is noted before leaving: one
  // that has begun is finished at 1, one that has not stays at 0.
  const float second = machine->puffLerps[1];
  ASSERT_GT(machine->puffLerps[0], 0);
  ASSERT_LT(machine->puffLerps[0], 1);
  machine->gameObject()->SetActive(false);
  EXPECT_EQ(machine->puffLerps[0], 1);
  EXPECT_EQ(machine->puffLerps[1], second > 0 ? 1 : 0);
  EXPECT_EQ(machine->puffLerps[2], 0) << "a puff not yet shown stays unshown";
  EXPECT_FALSE(machine->touching);
}

TEST_F(SteamMachineTest, ThePerFrameTracesAreDebugLines) {
  for (bool debug : {false, true}) {
    SCOPED_TRACE(debug);
    Debug::SetDebugMessages(debug);
    // Entries of the pass before are dropped, so each pass judges only the lines written under its
    // own setting.
    Debug::ClearEntries();
    Build();
    Grab(90);
    Release();
    // The release starts the wiggle, and these frames let it play, since one of the two traces
    // comes from it.
    StepFrames(16);
    EXPECT_EQ(LogContains("Touching "), debug);
    EXPECT_EQ(LogContains("Animating Wheel "), debug);
    Destroy(machine->gameObject());
    StepFrames(1);
  }
}

TEST_F(SteamMachineTest, ADragBreaksOffPastTheBreakDistance) {
  Build([](SteamMachine& m) {
    m.fingerDistanceBreak = true;
    m.breakDistance = 2;
  });
  Grab(90);
  Turn(90, -10, 2);
  ASSERT_TRUE(machine->touching);
  const float z = WheelZ();
  // The pointer keeps the angle it had reached, 90 - 20 = 70, and only moves outwards, so distance
  // alone breaks the drag. The usual 60 pixels are about 0.64 units, well inside the limit of 2.
  Hold(1, Around(Vector3::zero, 70, 300));  // about 3.2 units out
  EXPECT_FALSE(machine->touching);
  EXPECT_EQ(Posts().back(), "steam_wheel_turn_stop@Machine");
  EXPECT_EQ(WheelZ(), z) << "that frame turns nothing";
}

// The house's machine (pistons, wobble, puffs, plume) turned, then running: warm frames
// allocate nothing.
TEST_F(SteamMachineTest, SteadyFramesOfTheTurnedAndTheRunningMachineDoNotAllocate) {
  SteamMachinePiece piece;
  BuildPiece([&](SceneBuilder& b) {
    GameObject* room =
        b.Object("Room").At({-SteamMachinePiece::kAt.x, 0, -SteamMachinePiece::kDepth});
    piece = BuildSteamMachinePiece(b, room, nullptr);
  });
  machine = piece.machine;
  // The centre is read from the built piece, as its wheel need not stand at the origin like the
  // one from Build.
  const Vector3 centre = Wheel()->position();
  Press(Around(centre, 90));
  std::size_t allocations = 0;
  int counted = 0;
  for (int i = 1; i <= 100; ++i) {
    // The pointer is moved outside the counting scope, so only what the frame itself allocates is
    // measured.
    engine::InputDriver::Move(Around(centre, 90 - 12.0f * static_cast<float>(i)));
    const int puffs = machine->puffCounter;
    test::AllocationScope scope;
    StepFrames(1);
    // A puff's first rise and the start (the save, the fade) are not steady frames.
    if (i > 20 && puffs == machine->puffCounter && !machine->running) {
      // The first 20 frames are left out as warm-up, in which buffers may still grow to their
      // lasting size.
      allocations += scope.count();
      ++counted;
    }
  }
  ASSERT_TRUE(machine->running) << "started within the drag";
  // Guards against an empty result: zero allocations would prove nothing if hardly any frames had
  // been counted.
  EXPECT_GT(counted, 30);
  Release();
  StepSeconds(4);  // the rises and the fade-in over
  for (int i = 0; i < 60; ++i) {
    test::AllocationScope scope;
    StepFrames(1);
    allocations += scope.count();
  }
  EXPECT_EQ(allocations, 0u);
}

}  // namespace
}  // namespace game::testing
