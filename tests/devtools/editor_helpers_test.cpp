// The makers' helpers and test scripts.
#include <gtest/gtest.h>

#include <cmath>

#include "devtools/door_swing_test.h"
#include "devtools/fog_test.h"
#include "devtools/function_calls.h"
#include "devtools/hub_object_placer.h"
#include "devtools/landscape_export_help.h"
#include "devtools/slinky_test.h"
#include "devtools/turn_test.h"
#include "devtools/velocity.h"
#include "devtools/wavecube.h"
#include "engine/audio/aurix.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using namespace engine;
using Placement = HubObjectPlacer::PlacementType;

class EditorHelpersTest : public test::EngineTest {};

// The placer has to do all its hiding during activation, because no frame is stepped between
// SetActive(true) and the first expectation.
TEST_F(EditorHelpersTest, TheHubPlacerHidesItsToolsAndSwitchesTheCollidersOffInTheGame) {
  GameObject* go = Make("Placer");
  GameObject* hill = Make("Hill", go);
  MeshCollider* hillCollider = hill->AddComponent<MeshCollider>();
  GameObject* bare = Make("BareHill", go);  // no collider: skipped
  GameObject* pathes = Make("Pathes", go);
  MeshRenderer* pathMesh = pathes->AddComponent<MeshRenderer>();
  MeshCollider* pathCollider = pathes->AddComponent<MeshCollider>();
  GameObject* marker = Make("Marker", go);
  // The object is switched off before the component is added, so activation comes only after
  // hills, pathes and marker are filled in. Added to an active object, the placer would wake with
  // empty fields. The landscape and slinky tests use the same order.
  go->SetActive(false);
  HubObjectPlacer* p = go->AddComponent<HubObjectPlacer>();
  p->hills = {hill, bare};
  p->pathes = pathes;
  p->marker = marker;
  go->SetActive(true);
  EXPECT_FALSE(marker->activeSelf());
  EXPECT_FALSE(pathMesh->enabled());
  EXPECT_FALSE(p->collidersEnabled);
  EXPECT_FALSE(hillCollider->enabled());
  EXPECT_FALSE(pathCollider->enabled());

  // The collider is switched on behind the placer's back, while collidersEnabled is still false.
  // UpdateColliders(false) then sees no change and returns early, so the collider stays on, which
  // tells a skipped call from one that did the work again.
  hillCollider->SetEnabled(true);
  p->UpdateColliders(false);  // already off: nothing touched
  EXPECT_TRUE(hillCollider->enabled());
  p->UpdateColliders(true);
  EXPECT_TRUE(pathCollider->enabled());

  // The static setter reaches the live placer and writes its spawnType, while the static
  // placementType keeps its own value and stays None.
  EXPECT_EQ(HubObjectPlacer::SpawnType(), Placement::None);
  HubObjectPlacer::SetSpawnType(Placement::Stones);
  EXPECT_EQ(p->spawnType, Placement::Stones);
  EXPECT_EQ(HubObjectPlacer::placementType, Placement::None);
}

TEST_F(EditorHelpersTest, WithoutAPlacerTheSpawnTypeReadsNoneAndWritesNothing) {
  HubObjectPlacer::SetSpawnType(Placement::Path);
  EXPECT_EQ(HubObjectPlacer::SpawnType(), Placement::None);
  // The numbers themselves are pinned. None is 1 and not 0, so a zeroed value is not the same as
  // None.
  EXPECT_EQ(static_cast<int>(Placement::None), 1);
  EXPECT_EQ(static_cast<int>(Placement::Path), 64);
}

// Each channel takes two digits with a leading zero, and alpha is left out: 1, 171, 255 give 01,
// AB, FF, and the alpha of 7 leaves no trace.
TEST(HubObjectPlacerTest, ColoursAreSixUpperCaseHexDigits) {
  struct Case {
    Color32 color;
    const char* hex;
  };
  for (const Case& c : {Case{{255, 255, 255, 255}, "FFFFFF"}, Case{{0, 0, 0, 0}, "000000"},
                        Case{{1, 171, 255, 7}, "01ABFF"}}) {
    EXPECT_EQ(HubObjectPlacer::ColorToHex(c.color), c.hex);
  }
}

TEST_F(EditorHelpersTest, TheLandscapeExportMarksEveryActivePlacementWithATallCube) {
  GameObject* group = Make("Group");
  for (int i = 0; i < 3; ++i) {
    GameObject* spot = Make("Spot", group);
    spot->transform()->SetPosition({static_cast<float>(i), 1, 2});
    // Only the middle spot is off, so cubes are expected for x = 0 and x = 2. That makes child 1
    // of the exporter the cube for the third spot, not the second.
    if (i == 1) spot->SetActive(false);
  }
  GameObject* go = Make("Export");
  go->SetActive(false);
  go->AddComponent<LandscapeExportHelp>()->placementGroups = {group->transform()};
  go->SetActive(true);
  ASSERT_EQ(go->transform()->childCount(), 2);
  Transform* second = go->transform()->GetChild(1);
  EXPECT_EQ(second->gameObject()->name(), "Cube");
  // The spot is at height 1 and the cube's centre at 6. The 5 between them is half the cube's
  // height of 10, so the marker rises from the spot instead of being sunk halfway into it.
  EXPECT_EQ(second->position(), Vector3(2, 6, 2));
  EXPECT_EQ(second->lossyScale(), Vector3(2.5f, 10, 2.5f));
  EXPECT_NE(second->gameObject()->GetComponent<MeshRenderer>(), nullptr);
}

TEST(VelocityBandTest, SpeedsFallIntoTheirBandsAndEdgesKeepThePrevious) {
  struct Case {
    float speed;
    float band;
  };
  // 0.42 is none of the band values, so a result of 0.42 can only be the previous band handed
  // back. That happens at exactly 10, 20, 60 and 100. Even 20 keeps the previous band, though 15
  // and 29 on either side of it both give 0.6.
  const float prev = 0.42f;
  for (const Case& c :
       {Case{0, 0}, Case{0.01f, 0.2f}, Case{9.9f, 0.2f}, Case{10, prev}, Case{15, 0.6f},
        Case{20, prev}, Case{29, 0.6f}, Case{35, 0.7f}, Case{55, 0.7f}, Case{60, prev},
        Case{65, 0.8f}, Case{79, 0.8f}, Case{85, 0.9f}, Case{99, 0.9f}, Case{100, prev},
        Case{100.5f, 1}, Case{5000, 1}}) {
    EXPECT_EQ(Velocity::Band(c.speed, prev), c.band) << c.speed;
  }
}

TEST_F(EditorHelpersTest, TheSoundPrototypePostsOnPressAndReleaseAndSendsItsBandWhileHeld) {
  GameObject* go = Make("Prototype");
  Velocity* v = go->AddComponent<Velocity>();
  v->eventAurixStart = "mc_gear_drag_start";
  v->eventAUrixStop = "mc_gear_drag_stop";
  // One frame passes with the object at the origin, so the move that follows is measured over a
  // single frame.
  StepFrames(1);
  InputDriver::Press({100, 100});
  // 0.5 units a frame of 1/32 s: 16 units a second, the 0.6 band.
  go->transform()->SetPosition({0.5f, 0, 0});
  StepFrames(1);
  EXPECT_EQ(Aurix::CountCalls(AurixOp::PostEvent, "mc_gear_drag_start"), 1u);
  EXPECT_EQ(v->percentageVal, 16);
  EXPECT_EQ(v->percentageValNew, 0.6f);
  const AurixCall* rtpc = Aurix::LastCall(AurixOp::SetRTPC, "percentage");
  ASSERT_NE(rtpc, nullptr);
  EXPECT_EQ(rtpc->number, 0.6f);
  // A frame without time keeps the last speed and band.
  go->transform()->SetPosition({5, 0, 0});
  // The object has jumped 4.5 units in a frame of length zero, where distance over time would be
  // infinite. The old speed and band must stand, and the value sent to the sound engine must
  // remain finite.
  StepFrames(1, 0.0f);
  EXPECT_EQ(v->percentageVal, 16);
  EXPECT_EQ(v->percentageValNew, 0.6f);
  EXPECT_TRUE(std::isfinite(Aurix::LastCall(AurixOp::SetRTPC, "percentage")->number));
  // The jump must not be counted late. If the zero-length frame had not stored the new position,
  // this frame would see 4.5 units in 1/32 s, a speed of 144, and land in band 1 instead of 0.
  StepFrames(1);  // at rest
  EXPECT_EQ(v->percentageValNew, 0);
  InputDriver::Release();
  StepFrames(1);
  EXPECT_EQ(Aurix::CountCalls(AurixOp::PostEvent, "mc_gear_drag_stop"), 1u);
}

TEST_F(EditorHelpersTest, TheSoundCheckPostsItsEventParameterAndStateOnce) {
  GameObject* go = Make("Calls");
  go->AddComponent<functionCalls>();
  // Three frames run, so an event posted on every frame would be counted three times.
  StepFrames(3);
  EXPECT_EQ(Aurix::CountCalls(AurixOp::PostEvent, "wob"), 1u);
  const AurixCall* rtpc = Aurix::LastCall(AurixOp::SetRTPC, "my_rtpc");
  ASSERT_NE(rtpc, nullptr);
  EXPECT_EQ(rtpc->number, 4);
  EXPECT_EQ(rtpc->emitterName, "Calls");
  const AurixCall* state = Aurix::LastCall(AurixOp::SetState, "my_state_group");
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state->value, "my_state");
}

TEST_F(EditorHelpersTest, TheWaveRaisesEachCubeByItsShareOfTheRow) {
  GameObject* go = Make("Wave");
  wavecube* w = go->AddComponent<wavecube>();
  w->speed = 1;
  w->timeShift = 0;
  w->amount = 2;
  for (int i = 0; i < 4; ++i) {
    GameObject* cube = Make("Cube", go);
    // The cubes start with 9 in y and z, so it shows that the wave overwrites both: y with the
    // wave and z with 0. Only x is kept.
    cube->transform()->SetLocalPosition({static_cast<float>(i), 9, 9});
    w->cubes.emplace_back(cube->transform());
  }
  StepFrames(1);
  const float s = std::sin(kFrame);
  for (int i = 0; i < 4; ++i) {
    const Vector3 p = w->cubes[i]->localPosition();
    EXPECT_EQ(p.x, static_cast<float>(i));
    // A cube's share is its index over the number of cubes, taken as a fraction. Cube 2 of 4 gets
    // 2 * 0.5 * sin(1/32), about 0.031, and cube 0 never leaves 0. Whole-number division would
    // make every share 0.
    EXPECT_NEAR(p.y, 2 * (i / 4.0f) * s, 1e-6f) << i;
    EXPECT_EQ(p.z, 0);
  }
  EXPECT_GT(w->cubes[2]->localPosition().y, 0);  // not only the last cube moves
}

TEST_F(EditorHelpersTest, TheSlinkyStretchesItsJointsFromTheirFirstHeights) {
  GameObject* go = Make("Slinky");
  std::vector<Ref<Transform>> joints;
  for (float y : {0.5f, 1.0f}) {
    GameObject* j = Make("Joint", go);
    j->transform()->SetLocalPosition({1, y, 0});
    joints.emplace_back(j->transform());
  }
  go->SetActive(false);
  SlinkyTest* s = go->AddComponent<SlinkyTest>();
  s->joints = joints;
  s->amount = 0.5f;
  s->speed = 16;
  go->SetActive(true);
  // The first heights are recorded on activation, before any frame has moved a joint. Later
  // stretching works from these and not from the current heights, so it does not build up from
  // frame to frame.
  EXPECT_EQ(s->yValues, (std::vector<float>{0.5f, 1.0f}));
  EXPECT_TRUE(LogContains("0.5"));
  StepFrames(1);
  // Speed 16 over a frame of 1/32 s is an angle of 0.5. Its sine, 0.479, times the amount 0.5 plus
  // 1 gives 1.24, which is the height itself for a joint that began at 1.
  const float stretch = std::sin(0.5f) * 0.5f + 1;
  EXPECT_NEAR(joints[1]->localPosition().y, stretch, 1e-5f);
  EXPECT_EQ(joints[1]->localPosition().x, 0);
}

TEST_F(EditorHelpersTest, FogTurnsItsThingsOffAndOnEveryTenSeconds) {
  GameObject* thing = Make("Fog");
  FogTest* f = Make("FogTest")->AddComponent<FogTest>();
  f->things.emplace_back(thing);
  // Ten seconds end exactly on the mark and the thing is still on; the switch comes one frame
  // later. The next ten seconds then end one frame past the second mark, so no extra frame is
  // needed there.
  StepSeconds(10);
  EXPECT_TRUE(thing->activeSelf());
  StepFrames(1);
  EXPECT_FALSE(thing->activeSelf());
  EXPECT_FALSE(f->visible);
  StepSeconds(10);
  EXPECT_TRUE(thing->activeSelf());
}

TEST_F(EditorHelpersTest, TheTurnAndTheDoorSwingAboutTheUpAxis) {
  GameObject* turn = Make("Turn");
  turn->transform()->SetLocalEulerAngles({0, 20, 0});
  TurnTest* t = turn->AddComponent<TurnTest>();
  t->amount = 30;
  t->speed = 16;  // half a radian a frame
  // The start angle is already taken when the component is added, since no frame has run yet. The
  // swing is laid on top of it: 20 + 30 * sin(0.5) is about 34.4 degrees.
  EXPECT_NEAR(t->startAngle, 20, 1e-4f);
  StepFrames(1);
  EXPECT_NEAR(turn->transform()->eulerAngles().y, 20 + std::sin(0.5f) * 30, 1e-3f);

  GameObject* door = Make("Door");
  door->AddComponent<DoorSwingTest>();
  StepSeconds(1);  // real time 1: fully open
  EXPECT_NEAR(door->transform()->eulerAngles().y, 240, 0.5f);
  StepSeconds(1);  // and closed again
  // A closed door may read just under 360 as well as just over 0. DeltaAngle takes the short way
  // round, so 359.9 counts as 0.1 away.
  EXPECT_NEAR(Mathf::DeltaAngle(door->transform()->eulerAngles().y, 0), 0, 0.5f);
}

}  // namespace
}  // namespace game
