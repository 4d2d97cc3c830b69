// The world lamps of 1937 and the tower gate: the counts, the chime, the gate's condition
// and opening, the taps, and the looks a saved game restores.
#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/trace.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/application.h"
#include "framework/save/save_system.h"
#include "interface/main_menu.h"
#include "levels/level3/gate_lights.h"
#include "levels/level3/open_tower_gate.h"
#include "levels/level3/world_lamp_manager.h"
#include "levels/level3/world_lamps.h"
#include "scenes/level3/tower_gate_piece.h"
#include "scenes/level3/world_lamps_piece.h"
#include "tests/puzzles/puzzle_rig.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

// 24 lamps in a grid before the camera, tagged by kLampPattern (or `pattern`), and the
// gate off to the side.
class WorldLampsTest : public PuzzleRigTest {
 protected:
  // Lamp i stands in column i % 6 and row i / 6, 1.5 units apart. Index 7, which is lamp 8, is in
  // column 1 and row 1, at x = -2.25 and y = -0.75. The boxes are 1 unit wide, so neighbours leave
  // half a unit between them and a tap meets one lamp.
  void OpenLamps(const std::array<bool, 24>& pattern = kLampPattern) {
    lamps.clear();
    Open([this, pattern](SceneBuilder& b) {
      SceneNode tower = b.Object("Tower").At({30, 0, 0});
      // The gate comes before the lamps because each lamp's GateLights takes its pointer from
      // `lights`.
      TowerGatePiece g = BuildTowerGatePiece(b, tower, 24);
      gate = g.gate;
      door = g.towerDoor;
      lights = g.lights;
      SceneNode root = b.Object("Lamps");
      manager = root.Add<WorldLampManager>([&](WorldLampManager& m) { m.oGate = gate; });
      for (int i = 0; i < 24; ++i) {
        SceneNode lamp = root.Child("Lamp" + std::to_string(i + 1))
                             .At({-3.75f + 1.5f * static_cast<float>(i % 6),
                                  -2.25f + 1.5f * static_cast<float>(i / 6), 0})
                             .Layer("CastOrder0");
        if (pattern[static_cast<std::size_t>(i)]) lamp.Tag("On");
        lamp.Add<engine::BoxCollider>([](engine::BoxCollider& c) { c.size = {1, 1, 0.2f}; });
        // The children start in the unlit look: LampOn inactive, LampOff active.
        GameObject* on = lamp.Child("LampOn").Inactive();
        GameObject* off = lamp.Child("LampOff");
        GameObject* light = lights[static_cast<std::size_t>(i)];
        lamp.Add<GateLights>([light](GateLights& l) { l.light = light; });
        lamps.push_back(lamp.Add<WorldLamps>([&](WorldLamps& w) {
          w.on = on;
          w.off = off;
          w.woMan = manager;
        }));
      }
      // The manager gets its list once the loop has made the last lamp, still inside the set-up of
      // the scene.
      manager->worldLamps.assign(lamps.begin(), lamps.end());
    });
  }
  // `number` counts from 1 as the lamps' names do. The pointer moves sideways by `moveBy` pixels
  // before the release, so 0 gives a still tap.
  void Tap(int number, float moveBy = 0) {
    const engine::Vector2 p =
        At(lamps[static_cast<std::size_t>(number - 1)]->transform()->position());
    Press(p);
    Hold(1, {p.x + moveBy, p.y});
    Release();
  }
  // Switches just the lamps that differ from `want`, in rising order, then steps one frame. The
  // manager therefore sees the finished pattern and not the states in between.
  void SetPattern(const std::array<bool, 24>& want) {
    for (int i = 0; i < 24; ++i) {
      WorldLamps* l = lamps[static_cast<std::size_t>(i)];
      if (l->isOn != want[static_cast<std::size_t>(i)]) l->SwitchIt(!l->isOn, true);
    }
    StepFrames(1);
  }
  int Count(const std::string& event) const {
    int n = 0;
    // Matches the event name up to the "@" at the start of the entry, whichever object posted it.
    // With the "@" included, "lightbulb_on" cannot also match a longer name that begins the same
    // way.
    for (const std::string& e : Events()) n += e.rfind(event + "@", 0) == 0;
    return n;
  }
  bool LightOn(int number) const {
    return lights[static_cast<std::size_t>(number - 1)]->activeSelf();
  }

  WorldLampManager* manager = nullptr;
  OpenTowerGate* gate = nullptr;
  engine::Collider* door = nullptr;
  std::vector<GameObject*> lights;
  std::vector<WorldLamps*> lamps;
};

TEST_F(WorldLampsTest, ThePatternChimesOnceAndTheGateOpensOnlyInView) {
  OpenLamps();
  // The counts start from the dark state: minus the 13 tagged lamps, and the 11 untagged ones.
  // Lighting a tagged lamp adds 1 to the first, and lighting an untagged one takes 1 from the
  // second, so the right pattern stands at 0 and 11.
  EXPECT_EQ(manager->onLamps, -13);
  EXPECT_EQ(manager->offLamps, 11);
  SetPattern(kLampPattern);
  EXPECT_TRUE(manager->PatternRight());
  StepFrames(10);
  EXPECT_EQ(Count("event_chimes"), 1);
  EXPECT_FALSE(WorldLampManager::GateOpened) << "the camera looks elsewhere";
  // Breaking the pattern and restoring it chimes again.
  lamps[2]->SwitchIt(true, false);
  StepFrames(1);
  EXPECT_EQ(manager->offLamps, 10);
  // Lamp 3 is untagged. Lighting it took offLamps to 10 and putting it out brings back 11, which
  // makes the pattern right a second time.
  lamps[2]->SwitchIt(false, false);
  StepFrames(1);
  EXPECT_EQ(Count("event_chimes"), 2);

  // The pattern has been right for some frames by now; the view was the one condition still open.
  manager->CamLooksAtTower();
  StepFrames(1);
  EXPECT_TRUE(WorldLampManager::GateOpened);
  EXPECT_EQ(Count("door_metal_open"), 1);
  EXPECT_FALSE(gate->myself->enabled());
  EXPECT_TRUE(door->enabled());
  StepSeconds(gate->timeToOpen + 0.1f);
  // The left wing turns to minus openAngle, which Euler angles report as 360 - openAngle.
  EXPECT_NEAR(gate->left->transform()->localEulerAngles().y, 360 - gate->openAngle, 0.05f);
  EXPECT_NEAR(gate->right->transform()->localEulerAngles().y, gate->openAngle, 0.05f);
  StepFrames(5);
  EXPECT_EQ(Count("door_metal_open"), 1) << "opens once";
}

TEST_F(WorldLampsTest, ACameraAlreadyInViewOpensTheGateWhenThePatternComesRight) {
  OpenLamps();
  manager->CamLooksAtTower();
  std::array<bool, 24> almost = kLampPattern;
  // Without lamp 1 the counts are -1 and 11, one short on the tagged side.
  almost[0] = false;
  SetPattern(almost);
  StepFrames(3);
  EXPECT_FALSE(WorldLampManager::GateOpened);
  EXPECT_EQ(Count("event_chimes"), 0);
  // A wrong extra lamp keeps it shut too.
  std::array<bool, 24> extra = kLampPattern;
  extra[2] = true;
  // Lamp 1 is lit before lamp 3 within this call, so for a moment between frames the pattern is
  // right. The gate staying shut shows that a passing state between two switches does not open it.
  SetPattern(extra);
  StepFrames(3);
  EXPECT_FALSE(WorldLampManager::GateOpened);
  SetPattern(kLampPattern);
  EXPECT_TRUE(WorldLampManager::GateOpened);
}

TEST_F(WorldLampsTest, TheGateLightsMirrorTheLampsUntilTheGateOpens) {
  OpenLamps();
  Tap(3);
  EXPECT_TRUE(lamps[2]->isOn);
  // The two children swap, so exactly one of the looks shows at a time.
  EXPECT_TRUE(lamps[2]->on->activeSelf());
  EXPECT_FALSE(lamps[2]->off->activeSelf());
  EXPECT_TRUE(LightOn(3));
  // The static flag follows the lamp at each switch; it is what a later start reads to light the
  // lamp again.
  EXPECT_TRUE(WorldLamps::On03);
  EXPECT_EQ(Count("intr_press_bre"), 1);
  EXPECT_EQ(Count("lightbulb_on"), 1);
  Tap(3);
  EXPECT_FALSE(LightOn(3));
  EXPECT_FALSE(WorldLamps::On03);
  EXPECT_EQ(Count("lightbulb_off"), 1);
}

TEST_F(WorldLampsTest, APressThatMovesFortyFivePixelsSwitchesNothing) {
  OpenLamps();
  // A move of exactly kTapPixels is too far and one pixel less is still a tap. The press sound is
  // posted in both cases, since it comes before the move is known.
  Tap(1, WorldLamps::kTapPixels);
  EXPECT_FALSE(lamps[0]->isOn);
  EXPECT_EQ(Count("intr_press_bre"), 1);
  EXPECT_EQ(Count("lightbulb_on"), 0);
  Tap(1, WorldLamps::kTapPixels - 1);
  EXPECT_TRUE(lamps[0]->isOn);
}

TEST_F(WorldLampsTest, ASwitchSoundsEvenWhenTheStateStays) {
  OpenLamps();
  // Lamp 5 is already dark, so this asks for the state it has. The sound plays, but counting it
  // again would take offLamps away from the 11 dark untagged lamps.
  lamps[4]->SwitchIt(false, true);
  EXPECT_EQ(Count("lightbulb_off"), 1);
  EXPECT_EQ(manager->offLamps, 11) << "no count moved";
}

TEST_F(WorldLampsTest, ASavedGameRestoresItsLitLampsSilentlyWithMatchingCounts) {
  // Three of the pattern's and two others.
  MainMenu::Load = true;
  // The flags are set after this call, so those five hold true whatever the load has put into
  // them.
  SaveSystem::Load(false);
  for (bool* s : {&WorldLamps::On01, &WorldLamps::On02, &WorldLamps::On04, &WorldLamps::On03,
                  &WorldLamps::On05})
    *s = true;
  // The start saves once for each lamp it lights again.
  int saves = 0;
  engine::Trace::SetSink(
      [&](std::string_view kind, const nlohmann::json&) { saves += kind == "save"; });
  OpenLamps();
  // The sink holds a reference to the local `saves`, so it is taken off before the test ends.
  engine::Trace::SetSink({});
  EXPECT_EQ(saves, 5);
  int lit = 0;
  for (WorldLamps* l : lamps) lit += l->isOn;
  EXPECT_EQ(lit, 5);
  EXPECT_TRUE(lamps[4]->on->activeSelf());
  EXPECT_TRUE(LightOn(5));
  // Three tagged lamps lit give -13 + 3 = -10, and two untagged ones give 11 - 2 = 9.
  EXPECT_EQ(manager->onLamps, -10);
  EXPECT_EQ(manager->offLamps, 9);
  EXPECT_EQ(Count("lightbulb_on"), 0);
  EXPECT_TRUE(SaveSystem::GetBool("On05", false)) << "the start saves what it restored";
}

TEST_F(WorldLampsTest, AnOpenGateStandsOpenAtTheStartAndItsLightsShowTheSolution) {
  WorldLampManager::GateOpened = true;
  WorldLamps::On03 = true;  // a wrong lamp left lit after the opening
  OpenLamps();
  // No time is stepped for the opening here: a gate opened in an earlier game takes its final
  // angles at the start without turning.
  EXPECT_NEAR(gate->right->transform()->localEulerAngles().y, gate->openAngle, 0.05f);
  EXPECT_NEAR(gate->left->transform()->localEulerAngles().y, 360 - gate->openAngle, 0.05f);
  EXPECT_FALSE(gate->myself->enabled());
  EXPECT_TRUE(door->enabled());
  // Lamp 3 is lit but not part of the solution, so its gate light must be dark; n counts from 1
  // and the pattern from 0.
  for (int n = 1; n <= 24; ++n) EXPECT_EQ(LightOn(n), kLampPattern[n - 1]) << n;
  // Puts out one lamp of the solution. While the gate was shut its light would have gone out with
  // it.
  lamps[0]->SwitchIt(false, false);
  lamps[1]->SwitchIt(true, false);
  EXPECT_TRUE(LightOn(1)) << "the lights stay at the solution";
  EXPECT_TRUE(lamps[2]->isOn);
}

TEST_F(WorldLampsTest, AShutGateKeepsTheTowerDoorOff) {
  OpenLamps();
  EXPECT_FALSE(door->enabled());
  EXPECT_TRUE(gate->myself->enabled());
  EXPECT_FLOAT_EQ(gate->right->transform()->localEulerAngles().y, 0);
}

TEST_F(WorldLampsTest, AnUnsolvableTaggingIsSaidOnceAtSetUp) {
  std::array<bool, 24> twelve = kLampPattern;
  // Untagging lamp 1 leaves 12 tagged lamps instead of 13, a count the manager reports as
  // unsolvable. Further frames must not repeat the message.
  twelve[0] = false;
  OpenLamps(twelve);
  EXPECT_EQ(LogCount("can never open"), 1u);
  StepFrames(3);
  EXPECT_EQ(LogCount("can never open"), 1u);
}

TEST_F(WorldLampsTest, TheScenesTaggingIsSolvableAndSaysNothing) {
  OpenLamps();
  EXPECT_EQ(LogCount("can never open"), 0u);
  int tagged = 0;
  for (bool b : kLampPattern) tagged += b;
  EXPECT_EQ(tagged, 13);
}

// The editor's shortcuts: Left Shift at the release sets a lamp to its solution state, G
// opens the gate at once; outside the editor both do nothing.
TEST_F(WorldLampsTest, TheEditorShortcutsWorkInTheEditorOnly) {
  for (const bool editor : {false, true}) {
    SCOPED_TRACE(editor ? "editor" : "player");
    // Each pass needs a fresh rig, since the first one leaves lamps, key states and posted sounds
    // behind. The editor flag is set after SetUp so that the new rig cannot reset it.
    TearDown();
    SetUp();
    engine::Application::SetIsEditor(editor);
    OpenLamps();
    // From the dark state a plain tap and the shortcut would both light lamp 1. Starting lit
    // separates them: the tap puts it out, the shortcut leaves it on.
    lamps[0]->SwitchIt(true, false);  // lit, as the solution wants it
    engine::InputDriver::KeyDown(engine::KeyCode::LeftShift);
    StepFrames(1);
    Tap(1);
    engine::InputDriver::KeyUp(engine::KeyCode::LeftShift);
    StepFrames(1);
    EXPECT_EQ(lamps[0]->isOn, editor) << "a plain tap puts it out";
    engine::InputDriver::Key(engine::KeyCode::G);
    StepFrames(2);
    // Just one lamp is lit at most, so the pattern cannot have opened the gate; an enabled door is
    // the work of the G key.
    EXPECT_EQ(door->enabled(), editor);
    EXPECT_EQ(Count("door_metal_open"), editor ? 1 : 0);
  }
}

// The slots are numbered from 1 to 24, and both neighbours of that range give null, so a caller
// has to check the pointer before using it.
TEST(WorldLampsSaved, ANumberOutsideOneToTwentyFourHasNoSlot) {
  EXPECT_EQ(WorldLamps::Saved(0), nullptr);
  EXPECT_EQ(WorldLamps::Saved(25), nullptr);
  EXPECT_EQ(WorldLamps::Saved(1), &WorldLamps::On01);
  EXPECT_EQ(WorldLamps::Saved(24), &WorldLamps::On24);
}

}  // namespace
}  // namespace game::testing
