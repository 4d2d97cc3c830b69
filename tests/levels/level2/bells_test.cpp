/*
 * Plays notes on six bells and checks when the melody opens the door beside them. OpenBells builds
 * the scene, Ring turns a list of notes into taps, and the tests then read the recorded sounds,
 * the door's angle and two static flags, BellManager::DoorOpened and OpenDoor::doorIsOpen. Those
 * flags outlive a scene, so tests that open the bells more than once set them beforehand to choose
 * the state the scene is entered in. Other tests cover the door's answer to each sister, the swipe
 * gate and a drag that begins on a solved bell.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/quaternion.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/input/controll.h"
#include "framework/save/save_system.h"
#include "levels/level2/bell_manager.h"
#include "levels/level2/click_bell.h"
#include "levels/level2/open_door.h"
#include "tests/levels/level2/level2_fixture.h"

namespace game::testing {
namespace {

using Bell = ClickBell::Bell;

// Six bells in a row before the camera and the door beside them.
class BellsTest : public Level2PartTest {
 protected:
  // Points manager and door at the newly built scene, so pointers kept from an earlier call must
  // not be used afterwards. The static door flags are left as the caller set them.
  void OpenBells() {
    Open([this](SceneBuilder& b) {
      SceneNode room = b.Object("Basement");
      SceneNode m = b.Object("Bells", room);
      manager = m.Add<BellManager>([](BellManager& bm) {
        // Must stay equal to kMelody below, because the tests play that list and expect this one
        // to be solved.
        bm.secretMelody = {Bell::Bell3, Bell::Bell1, Bell::Bell4, Bell::Bell1,
                           Bell::Bell5, Bell::Bell6, Bell::Bell2, Bell::Bell3};
      });
      SceneNode d = b.Object("Door", room).At({4, -2, 20});
      engine::BoxCollider* dc = Box(d);
      door = d.Add<OpenDoor>([&](OpenDoor& o) { o.coll = dc; });
      for (int i = 1; i <= 6; ++i) {
        // Puts the bells at x = -3 to 2, one unit apart at height 2, clear of the door at x = 4, y
        // = -2.
        SceneNode n = b.Object("Bell" + std::to_string(i), m).At({-4.0f + i, 2, 20}).Tag("Bell");
        Box(n);
        auto* bell = n.Add<ClickBell>([&](ClickBell& c) {
          c.bellMan = manager;
          // Relies on Bell1 to Bell6 having the values 1 to 6; Ring makes the opposite cast to
          // find the object's name.
          c.bell = static_cast<Bell>(i);
          c.sound = "_01basement_bell_" + std::to_string(i);
          // False for bell 6 alone, and only if sixIsDecoy was set before the scene is opened.
          c.isSecretMelody = i != 6 || !sixIsDecoy;
        });
        door->bells.emplace_back(bell);
      }
    });
  }
  void Ring(const std::vector<Bell>& notes) {
    for (Bell n : notes) {
      Tap("Bell" + std::to_string(static_cast<int>(n)));
    }
  }
  bool sixIsDecoy = false;
  BellManager* manager = nullptr;
  OpenDoor* door = nullptr;
};

const std::vector<Bell> kMelody = {Bell::Bell3, Bell::Bell1, Bell::Bell4, Bell::Bell1,
                                   Bell::Bell5, Bell::Bell6, Bell::Bell2, Bell::Bell3};

TEST_F(BellsTest, TheMelodyTable) {
  struct Case {
    const char* what;
    std::vector<Bell> before;  // played before the melody's remaining notes
    int restFrom;              // index into the melody of what follows
    bool opens;
  };
  // In the second row the notes are 3, 1, 2 and then 1, 5, 6, 2, 3: the wrong third note loses the
  // progress, so the remaining five cannot finish the melody. In the last row the wrong 3 already
  // serves as the first note of a new attempt, so 1, 4, 1, 5, 6, 2, 3 completes it.
  const Case cases[] = {
      {"the melody", {}, 0, true},
      {"a wrong note then the rest", {Bell::Bell3, Bell::Bell1, Bell::Bell2}, 3, false},
      {"a wrong note then all eight", {Bell::Bell3, Bell::Bell1, Bell::Bell2}, 0, true},
      {"a wrong Bell3 counts as the first", {Bell::Bell3, Bell::Bell1, Bell::Bell3}, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the previous row left behind; a DoorOpened still true would make the next scene
    // start with the door open.
    BellManager::DoorOpened = false;
    OpenDoor::doorIsOpen = false;
    OpenBells();
    std::vector<Bell> notes = c.before;
    notes.insert(notes.end(), kMelody.begin() + c.restFrom, kMelody.end());
    Ring(notes);
    EXPECT_EQ(BellManager::DoorOpened, c.opens);
    EXPECT_EQ(CountOf("gen_positive@Bells"), c.opens ? 1 : 0);
    // Right or wrong, a tapped bell sounds. The last row expects three rings of Bell3: two from
    // the notes before and one from the melody's end.
    EXPECT_EQ(static_cast<std::size_t>(CountOf("_01basement_bell_3@Bell3")),
              static_cast<std::size_t>(std::count(notes.begin(), notes.end(), Bell::Bell3)));
  }
}

TEST_F(BellsTest, TheSolvedMelodyOpensTheDoorSavesAndMarksEveryBell) {
  OpenBells();
  Ring(kMelody);
  EXPECT_TRUE(SaveSystem::GetBool("02.Bells", false));
  EXPECT_EQ(CountOf("_01house_opening_door@Door"), 1);
  EXPECT_TRUE(OpenDoor::doorIsOpen);
  // Gives the door time to finish turning before its angle is read.
  StepSeconds(2.1f);
  EXPECT_NEAR(Obj("Door")->transform()->localEulerAngles().y, 220, 0.01f);
  EXPECT_FALSE(ColliderOf("Door")->enabled());
  EXPECT_TRUE(Obj("Bell1")->GetComponent<ClickBell>()->solved);
  Ring({Bell::Bell1});
  EXPECT_EQ(CountOf("gen_positive@Bells"), 1) << "later presses only ring";
}

TEST_F(BellsTest, ABellOutsideTheMelodyRingsWithoutCounting) {
  sixIsDecoy = true;
  OpenBells();
  // Bell 6 is the melody's sixth note, so leaving it uncounted keeps the sequence from completing.
  Ring(kMelody);
  EXPECT_EQ(CountOf("_01basement_bell_6@Bell6"), 1);
  EXPECT_FALSE(BellManager::DoorOpened);
}

TEST_F(BellsTest, TheDoorPerSister) {
  for (bool brenna : {true, false}) {
    SCOPED_TRACE(brenna);
    SisterSet::SetBrenna(brenna);
    // The first pass leaves the door open, which would spoil the locked case of the second.
    OpenDoor::doorIsOpen = false;
    OpenBells();
    Tap("Door");
    if (brenna) {
      EXPECT_EQ(CountOf("_01house_opening_door@Door"), 1);
      EXPECT_TRUE(door->clicked);
      EXPECT_TRUE(OpenDoor::doorIsOpen);
    } else {
      EXPECT_EQ(CountOf("door_wood_locked@Door"), 1);
      for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(CountOf("_01basement_bell_" + std::to_string(i) + "@Bell" + std::to_string(i)),
                  1);
      }
      EXPECT_FALSE(OpenDoor::doorIsOpen);
      EXPECT_FALSE(BellManager::DoorOpened) << "the rung bells count no notes";
      EXPECT_EQ(manager->bellCount, 0);
    }
  }
}

TEST_F(BellsTest, TheSwipeGateFollowsTheDoorAndALoadClearsIt) {
  OpenBells();
  Tap("Door");
  ASSERT_TRUE(OpenDoor::doorIsOpen);
  EXPECT_TRUE(door->CanSwipe());
  // A new game in the same run: the load clears it, and the shut door keeps it clear.
  SaveSystem::Load(true);
  EXPECT_FALSE(OpenDoor::doorIsOpen);
  OpenBells();
  EXPECT_FALSE(door->CanSwipe());
  EXPECT_FALSE(door->clicked) << "the first sister's opening is not kept";
  EXPECT_NEAR(Obj("Door")->transform()->localEulerAngles().y, 0, 0.01f);
  // A saved melody opens the door at once on entry, without its sound.
  BellManager::DoorOpened = true;
  OpenBells();
  EXPECT_TRUE(OpenDoor::doorIsOpen);
  EXPECT_NEAR(Obj("Door")->transform()->localEulerAngles().y, 220, 0.01f);
  EXPECT_EQ(CountOf("_01house_opening_door@Door"), 0);
  EXPECT_TRUE(Obj("Bell2")->GetComponent<ClickBell>()->solved);
}

TEST_F(BellsTest, ADragFromASolvedBellRingsNothingAndGivesTheSwipeBack) {
  BellManager::DoorOpened = true;
  OpenBells();
  VerticalSwipeCam* swipe = engine::Camera::main()->gameObject()->AddComponent<VerticalSwipeCam>();
  // The swipe camera was added after the bells were opened, so the bell's enabling is run again
  // with the camera in place.
  Obj("Bell1")->GetComponent<ClickBell>()->OnEnable();
  const engine::Vector2 from = test::ScreenPointOf("Bell1");
  Press(from);
  EXPECT_FALSE(swipe->enabled()) << "held while the solved bell is pressed";
  // A plain tap on a solved bell still rings, as the melody test shows, so the silence expected
  // here comes from the drag.
  Hold(3, {from.x, from.y + 60});
  Release();
  EXPECT_EQ(CountOf("_01basement_bell_1@Bell1"), 0);
  EXPECT_TRUE(swipe->enabled());
}

}  // namespace
}  // namespace game::testing
