/*
 * Checks the sounds and settings that change on entering and leaving a room, and a fireplace that
 * puffs when tapped; each fixture builds its own small scene. Activating the house's object enters
 * the room and Exit() leaves it, while the light angle and swipe distance are read back from
 * shared state. The fire tests press, slip and release through the rig's camera and count the
 * copies added under the fire. ClearCalls() separates the sounds of one stage from those of the
 * next.
 */
#include "levels/level1/house01.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/physics/box_collider.h"
#include "framework/input/controll.h"
#include "framework/input/tap_circles.h"
#include "framework/sound/play_forest_ambience.h"
#include "levels/level1/cage_creak.h"
#include "levels/level1/steam_machine.h"
#include "levels/level1/touch_fire.h"
#include "scenes/support/room_furnishing.h"
#include "tests/puzzles/puzzle_rig.h"

namespace game::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

// The house room alone in a room manager (so its way out names a hub the manager lacks),
// with a machine, the cage and the forest ambience.
class HouseTest : public PuzzleRigTest {
 protected:
  // Only builds the scene for one sister; the room is entered when the test activates the house's
  // object, which lets a test set its starting values in between. The machine hangs under the
  // first sister's furnishing and the cage under the second's.
  void OpenHouse(bool brenna) {
    SisterSet::SetBrenna(brenna);
    Open([this](SceneBuilder& b) {
      RoomShell shell = BuildRoomShell(b);
      RoomFurnishing f = AddFurnishedRoom<House01>(b, shell, "House01");
      house = static_cast<House01*>(f.room);
      house->forAmb = b.Object("Forest").Add<PlayForestAmbience>();
      // Asleep: only its object, where its loops sound, matters here.
      house->sMach = b.Object("Machine", f.brenna).Inactive().Add<SteamMachine>();
      cage = b.Object("Cage", f.isolde).Add<CageCreak>();
      house->cCreak = cage;
    });
  }
  House01* house = nullptr;
  CageCreak* cage = nullptr;
};

TEST_F(HouseTest, EnteringAndLeavingFollowTheRoomPatternForEachSister) {
  struct Case {
    bool brenna;
    std::vector<std::string> enter;
    std::vector<std::string> exit;
  };
  // The sisters differ in what they start and stop: the first one's exit stops two machine loops,
  // while the second's entry starts the cage squeak and her exit stops it. The change to the
  // forest ambience comes last for both.
  const Case cases[] = {
      {true,
       {"door_wood_enter_bre@House01", "amb_house_windy@House01"},
       {"door_wood_exit_bre@House01", "steam_machine_run_stop@Machine",
        "steam_wheel_turn_stop@Machine", "amb_to_forest@Forest"}},
      {false,
       {"door_wood_enter_iso@House01", "amb_house_windy@House01",
        "jib_bird_cage_squeak_start@Cage"},
       {"door_wood_exit_iso@House01", "jib_bird_cage_squeak_stop@Cage", "amb_to_forest@Forest"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.brenna ? "first sister" : "second sister");
    OpenHouse(c.brenna);
    // Static, so it would still hold 55 from the first pass; the zero proves that each entry sets
    // it.
    TapCircles::LightAngle = 0;
    house->gameObject()->SetActive(true);
    StepFrames(1);
    EXPECT_EQ(Events(), c.enter);
    EXPECT_EQ(TapCircles::LightAngle, 55.0f);
    EXPECT_EQ(Controll::Inst()->swipeActivationMillimeter, 10.0f);

    engine::Aurix::ClearCalls();
    // The transition is refused with a log line because the hub is missing, yet the exit sounds
    // are posted and the swipe distance goes back from 10 to 5.
    house->Exit(Room::Name::_01_Hub);
    EXPECT_EQ(Events(), c.exit);
    EXPECT_EQ(Controll::Inst()->swipeActivationMillimeter, 5.0f);
    EXPECT_TRUE(LogContains("Can't transition from '_01_House' to '_01_Hub'"));
  }
}

TEST_F(HouseTest, TheCageSqueaksOnlyTheFirstTimeTheSecondSisterComesIn) {
  OpenHouse(false);
  house->gameObject()->SetActive(true);
  StepFrames(1);
  house->Exit(Room::Name::_01_Hub);
  // Switching the object off and on makes a second entry within the same scene. The calls are
  // cleared in between, so the squeak of the first entry cannot be mistaken for a new one.
  house->gameObject()->SetActive(false);
  StepFrames(1);
  engine::Aurix::ClearCalls();
  house->gameObject()->SetActive(true);
  StepFrames(2);
  for (const std::string& e : Events()) EXPECT_NE(e, "jib_bird_cage_squeak_start@Cage");
}

// A fireplace before the rig's camera with its three animators, puff and fire.
class FireTest : public PuzzleRigTest {
 protected:
  void OpenFire() {
    Open([this](SceneBuilder& b) {
      SceneNode place = b.Object("Fireplace").At({0, 0, 2}).Layer("Default");
      place.Add<engine::BoxCollider>([](engine::BoxCollider& c) { c.size = {2, 2, 0.2f}; });
      auto controller = std::make_shared<engine::AnimatorController>("Fire");
      controller->AddState("Burn", std::make_shared<engine::AnimationClip>("Burn"));
      controller->AddTrigger("isPressed");
      SceneNode fire = place.Child("Fire");
      SceneNode puff = place.Child("Puff");
      fireplace = place.Add<TouchFire>([&](TouchFire& t) {
        t.puff = puff.get();
        t.fire = fire.get();
        engine::Ref<engine::Animator>* slots[] = {&t.anim, &t.anim2, &t.anim3};
        for (auto* slot : slots) {
          *slot = fire.Child("Flame").Add<engine::Animator>(
              [&](engine::Animator& a) { a.SetController(controller); });
        }
      });
    });
  }
  // The three Flame children from OpenFire() are always there, so they are taken off: four
  // children mean one copy.
  int Copies() const { return fireplace->fire.get()->transform()->childCount() - 3; }
  TouchFire* fireplace = nullptr;
};

TEST_F(FireTest, ATapPuffsWhereItIsReleasedAndADragDoesNot) {
  OpenFire();
  struct Case {
    const char* what;
    float slip;  // pixels between press and release
    bool puffs;
  };
  // The last two cases stand on either side of the limit: 14 pixels still count as a tap, 15 do
  // not.
  const Case cases[] = {
      {"a tap", 0, true}, {"a slip of 14 pixels", 14, true}, {"a drag of 15 pixels", 15, false}};
  // A running total, since all cases share one scene and copies stay under the fire: 1 after the
  // tap, 2 after the short slip, still 2 after the drag.
  int copies = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Aurix::ClearCalls();
    const Vector2 at = At({0.3f, 0.2f, 2});
    Press(at);
    Hold(1, at + Vector2(c.slip, 0));
    Release();
    copies += c.puffs ? 1 : 0;
    EXPECT_EQ(Copies(), copies);
    EXPECT_EQ(Events(), c.puffs ? std::vector<std::string>{"_01house_fire_puff@Fireplace"}
                                : std::vector<std::string>{});
    EXPECT_FALSE(fireplace->isActive);
  }
  // The copy stands where the puff was at the release, the puff at the pointer's depth.
  const engine::Transform* copy = fireplace->fire.get()->transform()->GetChild(3);
  // Children 0 to 2 are the flames, so child 3 is the first copy. It comes from the case without a
  // slip, which is why x is the 0.3 that was pressed.
  EXPECT_NEAR(copy->position().z, 2.0f, 1e-4f);
  EXPECT_NEAR(copy->position().x, 0.3f, 1e-3f);
}

TEST_F(FireTest, AReleaseWithoutAPressOnTheFireplaceDoesNothing) {
  OpenFire();
  // The collider is 2 units wide and high, so it reaches 1 unit from the centre and this press
  // misses it. The pointer then slides to the middle, so only the release is over the fireplace.
  Press(At({6, 3, 2}));
  Hold(1, At({0, 0, 2}));
  Release();
  EXPECT_EQ(Copies(), 0);
  EXPECT_EQ(Events(), std::vector<std::string>{});
}

}  // namespace
}  // namespace game::testing
