/*
 * Tests what a level's hub room does when it is entered, left and turned. Each test builds a small
 * scene with one hub and one hidden house, enters the hub by loading the scene, and then reads the
 * static state the hub leaves behind: current level, facing, light angle, fade colour and the
 * saved integers. That state survives from one load to the next, so the tests set it themselves
 * before checking it. Going to the house and back covers the camera's return zoom.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/scene.h"
#include "framework/cameras/zoom_cam.h"
#include "framework/input/tap_circles.h"
#include "framework/rooms/hub01.h"
#include "framework/rooms/hub02.h"
#include "framework/rooms/hub03.h"
#include "framework/rooms/room_manager.h"
#include "framework/save/save_system.h"
#include "framework/story/enter_the_clock_world.h"
#include "interface/main_menu.h"
#include "scenes/support/rigs.h"
#include "scenes/support/scene_builder.h"
#include "tests/framework/fade/effect_rig.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using namespace engine;
using N = Room::Name;

// A building of level 2 that goes back to its hub.
class House02 : public Room {
 public:
  // Asks for no zoom itself, so the zoom seen after coming back belongs to the hub.
  void Exit(Name toRoom) override { RoomManager::ChangeRoom(RoomName(), toRoom); }
};

// Counts arrivals instead of playing them.
class CountingArrival : public EnterTheClockWorld {
 public:
  // Static, so it can be read without the instance that the scene builds; each case has to reset
  // it.
  static inline int count = 0;
  void EnterTheWorld() override { ++count; }
};

// Gives -1 for a key that was never saved, which keeps a missing key apart from a saved 0.
int SavedInt(const char* key) {
  const std::int32_t* v = SaveSystem::saveInts().Find(key);
  return v ? *v : -1;
}

class HubTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MainMenu::Load = true;  // saving is on once a game was started from the title
    SceneManager::ClearRegistry();
  }

  // A level scene whose hub (of type H) is shown and whose house is hidden.
  template <typename H>
  H* LoadLevel(const std::function<void(H*)>& setUp = nullptr) {
    // Filled in by the scene's builder during LoadSceneNow. The builder holds references to this
    // local and to setUp, so the registered scene must not be loaded again after this function
    // returns; call LoadLevel again instead.
    H* made = nullptr;
    SceneManager::Register("Level", [&](Scene&) {
      effects.Build();
      SceneBuilder b;
      CameraRig cams = BuildCameraRig(
          b, {{N::None, {0, 0, 0}, {0, 0, 0}}, {N::_02_House, {0, 0, 4}, {0, 0, 0}}});
      rig = cams.root;
      zoom = cams.zoom;
      RoomShell shell = BuildRoomShell(b);
      manager = shell.manager;
      made = shell.AddRoom<H>(b, "Hub");
      SCENE_LINK(b, made, zoom, "CamRig");
      // Without fade times a room change is over within a few frames, which is why the tests need
      // to step so few.
      made->fadeTiming = {0, 0, 0, 0};
      house = shell.AddRoom<House02>(b, "House", false);
      house->fadeTiming = {0, 0, 0, 0};
      // Runs while the scene is still being built, so a component it adds is in place when the hub
      // is first entered.
      if (setUp) setUp(made);
    });
    LoadSceneNow("Level");
    return made;
  }

  EffectRig effects;
  GameObject* rig = nullptr;
  ZoomCam* zoom = nullptr;
  RoomManager* manager = nullptr;
  Room* house = nullptr;
};

TEST_F(HubTest, EnteringALaterHubStoresTheLevelAndSetsTheOutdoorEffects) {
  struct Case {
    const char* hub;
    int level;
  };
  for (Case c : {Case{"Hub02", 1}, Case{"Hub03", 2}}) {
    // Every value starts out different from the expected one, so a match can only come from
    // entering the hub.
    SaveSystem::CurrentLevel = 0;
    TapCircles::LightAngle = 0;
    EffectCam::SetGradientColor(Color::red);
    Fade::color = Color::red;
    Fade::multiply = false;
    if (std::string(c.hub) == "Hub02") {
      LoadLevel<Hub02>();
    } else {
      LoadLevel<Hub03>();
    }
    EXPECT_EQ(SaveSystem::CurrentLevel, c.level) << c.hub;
    EXPECT_EQ(SavedInt("Level"), c.level) << c.hub << ": saved at once";
    EXPECT_EQ(TapCircles::LightAngle, 55.0f);
    EXPECT_EQ(Fade::color, Color::black) << "outdoors: black, multiplied";
    EXPECT_TRUE(Fade::multiply);
    EXPECT_EQ(effects.sprite->sharedMaterial(), effects.fadeMulti);
    EXPECT_FALSE(ZoomCam::Zooming) << "the first entry of a scene makes no zoom";
  }
}

TEST_F(HubTest, LevelOneHubPlaysTheArrivalOnlyOnItsVeryFirstEntry) {
  struct Case {
    bool entered;
    int arrivals;
  };
  for (Case c : {Case{false, 1}, Case{true, 0}}) {
    Hub01::HasBeenEntered = c.entered;
    CountingArrival::count = 0;
    // A marker value: a hub that stored a level of its own would overwrite the 5.
    SaveSystem::CurrentLevel = 5;
    LoadLevel<Hub01>([](Hub01* hub) {
      hub->enterTheWorld = hub->gameObject()->AddComponent<CountingArrival>();
    });
    EXPECT_EQ(CountingArrival::count, c.arrivals) << c.entered;
    EXPECT_EQ(SaveSystem::CurrentLevel, 5) << "level 1's hub leaves the level alone";
  }
}

TEST_F(HubTest, ReturningZoomsBackOutFromWhereTheCameraStandsAndSavesAgain) {
  Hub02* hub = LoadLevel<Hub02>();
  hub->Exit(N::_02_House);
  EXPECT_EQ(hub->exitTo, N::_02_House);
  StepFrames(4);
  ASSERT_TRUE(house->gameObject()->activeSelf());
  EXPECT_FALSE(ZoomCam::Zooming) << "leaving makes no zoom of its own";

  // Not the house's camera position, which is at z = 4. The zoom must start from where the rig
  // stands, so two frames later z lies between 3 and 0.
  rig->transform()->SetLocalPosition({0, 0, 3});  // where a zoom in left it
  SaveSystem::CurrentLevel = 0;
  house->Exit(N::_02_Hub);
  StepFrames(2);
  ASSERT_TRUE(hub->gameObject()->activeSelf());
  EXPECT_TRUE(ZoomCam::Zooming);
  EXPECT_EQ(SavedInt("Level"), 1) << "every return saves";
  float z = rig->transform()->localPosition().z;
  EXPECT_LT(z, 3.0f);
  EXPECT_GT(z, 0.0f);
  // Long enough for the zoom to finish at the hub's view, z = 0.
  StepSeconds(0.5f);
  EXPECT_FALSE(ZoomCam::Zooming);
  EXPECT_NEAR(rig->transform()->localPosition().z, 0.0f, 0.01f) << "the outside view";
}

TEST_F(HubTest, FacingDirectionIsStoredAndSavedEveryTime) {
  struct Case {
    const char* key;
    // Loading is put off until the case's turn, since each load replaces the scene. The pointer to
    // the static reads the facing without going through the hub.
    std::function<Hub*()> load;
    int* facing;
  };
  const Case table[] = {
      {"01.Dir", [&] { return LoadLevel<Hub01>(); }, &Hub01::FacingDir},
      {"02.Dir", [&] { return LoadLevel<Hub02>(); }, &Hub02::FacingDir},
      {"03.Dir", [&] { return LoadLevel<Hub03>(); }, &Hub03::FacingDir},
  };
  // Keeps the level-1 hub from playing its arrival, for which no component is linked here.
  Hub01::HasBeenEntered = true;
  for (const Case& c : table) {
    Hub* hub = c.load();
    hub->SetFacingDir(13);
    EXPECT_EQ(*c.facing, 13) << c.key;
    EXPECT_EQ(hub->GetFacingDir(), 13) << c.key;
    EXPECT_EQ(SavedInt(c.key), 13) << c.key;
    // The direction doesn't change on the second call, so only a save that runs regardless can
    // carry the new level into the saved data.
    SaveSystem::CurrentLevel = 2;  // changed behind the save's back
    hub->SetFacingDir(13);
    EXPECT_EQ(SavedInt("Level"), 2) << c.key << ": the same direction still saves";
  }
}

// The later hubs share their code but not their facing: each level's is its own save key.
TEST_F(HubTest, EachLaterHubKeepsItsOwnFacing) {
  LoadLevel<Hub02>()->SetFacingDir(7);
  EXPECT_EQ(Hub02::FacingDir, 7);
  EXPECT_EQ(Hub03::FacingDir, 0);
  EXPECT_EQ(SavedInt("02.Dir"), 7);
  // 0 and not -1: the save made from the level-2 hub also writes the other hub's facing, at its
  // default.
  EXPECT_EQ(SavedInt("03.Dir"), 0);
  LoadLevel<Hub03>()->SetFacingDir(21);
  EXPECT_EQ(Hub02::FacingDir, 7);
  EXPECT_EQ(SavedInt("02.Dir"), 7);
  EXPECT_EQ(SavedInt("03.Dir"), 21);
}

}  // namespace
}  // namespace game::testing
