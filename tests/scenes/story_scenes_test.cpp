// The story's scenes as a player meets them: what the title offers and where its
// buttons lead, and that every collider a script taps is what the input service's cast
// through the main camera hits at that collider's point on screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/engine_commands.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/physics/pointer_target.h"
#include "engine/screen/screen.h"
#include "framework/clock/clock.h"
#include "framework/core/sister_set.h"
#include "framework/input/controll.h"
#include "framework/rooms/hub01.h"
#include "framework/rooms/room_manager.h"
#include "framework/save/save_system.h"
#include "interface/main_menu.h"
#include "puzzles/grid_manager.h"
#include "scenes/scene_list.h"
#include "tests/support/engine_test.h"
#include "tests/support/pointer_helpers.h"

namespace game::testing {
namespace {

using namespace engine;

class StorySceneTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterScenes();
    Screen::UseDesktopDefaults();
  }
  bool Shown(const char* name) { return GameObject::Find(name) != nullptr; }
  std::string ActiveScene() {
    Scene* s = SceneManager::GetActiveScene();
    return s ? std::string(s->name()) : "";
  }
  // The how-to pages a start button opens, each closed by a tap once it shows.
  void PageThrough() {
    const Vector2 middle(Screen::width() / 2.0f, Screen::height() / 2.0f);
    for (const char* page : {"Page1", "Page3", "Page2", "Page4"}) {
      for (int i = 0; i < 150 && !Shown(page); ++i) StepFrames(1);
      ASSERT_TRUE(Shown(page)) << page;
      StepSeconds(1);
      InputDriver::Tap(middle);
      StepFrames(2);
    }
    StepSeconds(1);
  }
  // Writes a save as a finished game of that level would have.
  void SaveAGame(int level, bool brenna) {
    MainMenu::Load = true;
    SaveSystem::Load(true);
    SaveSystem::CurrentLevel = level;
    Hub01::HasBeenEntered = true;
    SisterSet::SetBrenna(brenna);
    SaveSystem::Save();
    MainMenu::Load = false;
    SaveSystem::LoadedFromFile = false;
  }
};

TEST_F(StorySceneTest, AFirstTitleOffersStartAndLeadsThroughTheSisterChoiceToLevelOne) {
  LoadSceneNow("TitleScreen_New");
  StepFrames(2);
  EXPECT_TRUE(SaveSystem::LoadedFromFile) << "the title loads the save before its first frame";
  EXPECT_TRUE(Shown("Start"));
  EXPECT_FALSE(Shown("Resume"));
  EXPECT_FALSE(Shown("NewGame"));

  test::TapOn("Start");
  PageThrough();
  ASSERT_TRUE(Shown("Isolde")) << "the sister choice follows the pages";
  EXPECT_FALSE(Shown("Start"));
  SisterSet::SetBrenna(true);
  test::TapOn("Isolde");
  StepFrames(3);
  EXPECT_FALSE(SisterSet::Brenna());
  EXPECT_FALSE(Shown("Brenna")) << "the choice hides the pair";
  ASSERT_TRUE(Shown("Yes"));
  EXPECT_EQ(ActiveScene(), "TitleScreen_New") << "nothing starts before yes";

  test::TapOn("Yes");
  StepSeconds(2);
  EXPECT_TRUE(MainMenu::Load);
  EXPECT_EQ(ActiveScene(), "Level1");
  EXPECT_FALSE(SisterSet::Brenna()) << "a new game keeps the chosen sister";
}

TEST_F(StorySceneTest, ASavedGameIsResumedInItsLevelWithItsSister) {
  struct Case {
    int level;
    bool brenna;
    const char* scene;
  };
  for (const Case& c :
       {Case{0, true, "Level1"}, Case{1, false, "Level2"}, Case{2, true, "Level3"}}) {
    SaveAGame(c.level, c.brenna);
    SisterSet::SetBrenna(!c.brenna);
    LoadSceneNow("TitleScreen_New");
    StepFrames(2);
    EXPECT_TRUE(Shown("Resume")) << c.scene;
    EXPECT_TRUE(Shown("NewGame")) << c.scene;
    EXPECT_FALSE(Shown("Start")) << c.scene;
    test::TapOn("Resume");
    StepSeconds(2);
    EXPECT_EQ(ActiveScene(), c.scene);
    EXPECT_EQ(SisterSet::Brenna(), c.brenna) << c.scene;
  }
}

TEST_F(StorySceneTest, NewGameOverASavedGameResetsTheSaveOnlyOnYes) {
  SaveAGame(2, true);
  LoadSceneNow("TitleScreen_New");
  StepFrames(2);
  test::TapOn("NewGame");
  PageThrough();
  test::TapOn("Brenna");
  StepFrames(3);
  test::TapOn("No");
  StepFrames(3);
  EXPECT_TRUE(Shown("Brenna")) << "no goes back to the choice";
  EXPECT_EQ(SaveSystem::CurrentLevel, 2) << "no keeps the save";
  test::TapOn("Brenna");
  StepFrames(3);
  test::TapOn("Yes");
  StepSeconds(2);
  EXPECT_EQ(ActiveScene(), "Level1");
  EXPECT_EQ(SaveSystem::CurrentLevel, 0);
  EXPECT_FALSE(Hub01::HasBeenEntered);
  EXPECT_FALSE(SaveSystem::FoundSaveGame());
}

TEST_F(StorySceneTest, TheLevelOneHubLeadsIntoEachRoomAndItsBackButtonBack) {
  Hub01::HasBeenEntered = true;  // the arrival is the intro's
  LoadSceneNow("Level1");
  RoomManager::Inst()->ActivateRoom(Room::Name::_01_Hub);
  StepSeconds(3);
  ASSERT_EQ(RoomManager::ActiveRoom(), Room::Name::_01_Hub);
  struct Door {
    const char* object;
    int quarter;
    Room::Name room;
  };
  for (const Door& d :
       {Door{"Clockshop", 3, Room::Name::_01_Clockshop}, Door{"House", 1, Room::Name::_01_House},
        Door{"Well", 2, Room::Name::_01_Well}}) {
    GameObject::Find("HubClock")->GetComponent<Clock>()->minuteAngle =
        90.0f * static_cast<float>((4 - d.quarter) % 4);
    StepFrames(2);
    test::TapOn(d.object);
    StepSeconds(5);
    EXPECT_EQ(RoomManager::ActiveRoom(), d.room) << d.object;
    EXPECT_GT(GameObject::Find("CamRig")->transform()->localPosition().z, 0) << "zoomed in";
    // The back arrow, 120 canvas units in from the top left corner.
    InputDriver::Tap(Vector2(120, static_cast<float>(Screen::height()) - 120));
    StepSeconds(5);
    EXPECT_EQ(RoomManager::ActiveRoom(), Room::Name::_01_Hub) << d.object;
    EXPECT_TRUE(GameObject::Find("CamRig")->transform()->localPosition().EqualsExact(Vector3::zero))
        << d.object << ": the hub zooms back out";
  }
  EXPECT_EQ(LogLines(LogType::Warning), std::vector<std::string>{});
  EXPECT_EQ(LogLines(LogType::Error), std::vector<std::string>{});
}

// The collider the input service hits through the main camera at `screen`: the first
// cast layer with a 3D hit decides, as in its tap.
Collider* CastHit(Vector2 screen) {
  Ray ray = Camera::main()->ScreenPointToRay(Vector3(screen.x, screen.y, 0));
  for (const char* name : Controll::castLayers) {
    const int layer = LayerMask::NameToLayer(name);
    if (layer < 0) continue;
    RaycastHit hit;
    if (Physics::Raycast(ray, hit, 10000.0f, LayerMask::MaskOf(layer))) return hit.collider;
  }
  return nullptr;
}

TEST_F(StorySceneTest, EveryColliderAScriptTapsIsHitThroughTheMainCamera) {
  struct Target {
    const char* scene;
    const char* object;
    std::function<void()> setUp;  // shows the object where the player would see it
  };
  // The level-1 hub turned to the quarter that faces the building at `quarter`.
  auto hubFacing = [](int quarter) {
    return [quarter] {
      // Arrived before, so the hub's camera rests where the player stands.
      Hub01::HasBeenEntered = true;
      GridManager::SolvedLevel1 = true;
      GameObject* hub = app::FindObjectIncludingHidden("RoomManager/Hub01");
      hub->SetActive(true);
      const int dir = (4 - quarter) % 4;
      GameObject::Find("HubClock")->GetComponent<Clock>()->minuteAngle = 90.0f * dir;
    };
  };
  // The station with one sister's furnishing shown, as her device shows it.
  auto stationOf = [hubFacing](bool brenna) {
    return [hubFacing, brenna] {
      hubFacing(0)();
      app::FindObjectIncludingHidden("RoomManager/Hub01/Turn/Station/Brenna")->SetActive(brenna);
      app::FindObjectIncludingHidden("RoomManager/Hub01/Turn/Station/Isolde")->SetActive(!brenna);
    };
  };
  // As after a saved game was found.
  auto showResume = [] {
    app::FindObjectIncludingHidden("Menu/Step1/Start")->SetActive(false);
    app::FindObjectIncludingHidden("Menu/Step1/Resume")->SetActive(true);
    app::FindObjectIncludingHidden("Menu/Step1/NewGame")->SetActive(true);
  };
  // The title's second page, or the are-you-sure step after it.
  auto showPage = [](const char* page) {
    return [page] {
      app::FindObjectIncludingHidden("Menu/Step1")->SetActive(false);
      app::FindObjectIncludingHidden(page)->SetActive(true);
    };
  };
  auto showArrow = [] { app::FindObjectIncludingHidden("ChapterText/Arrow")->SetActive(true); };
  // The intro room as a new game shows it, the opening pan over.
  auto showIntro = [this] {
    MainMenu::Load = true;
    RoomManager::Inst()->ActivateRoom(Room::Name::Intro);
    StepSeconds(17);
  };
  auto showLinks = [] { app::FindObjectIncludingHidden("FinalScreen/Links")->SetActive(true); };
  const std::vector<Target> targets{
      {"TitleScreen_New", "Start", {}},
      {"TitleScreen_New", "Brenna", showPage("Menu/Step2")},
      {"TitleScreen_New", "Isolde", showPage("Menu/Step2")},
      {"TitleScreen_New", "Yes", showPage("Menu/AreYouSure")},
      {"TitleScreen_New", "No", showPage("Menu/AreYouSure")},
      {"TitleScreen_New", "Resume", showResume},
      {"TitleScreen_New", "NewGame", showResume},
      {"Level1", "Clockshop", hubFacing(3)},
      {"Level1", "House", hubFacing(1)},
      {"Level1", "Well", hubFacing(2)},
      {"Level1", "Train", hubFacing(0)},
      {"Level1", "TicketBooth", hubFacing(0)},
      {"Level1", "TicketBrenna", stationOf(true)},
      {"Level1", "TicketIsolde", stationOf(false)},
      {"Level2", "TicketBooth", {}},
      {"Level1", "Lid", showIntro},
      {"Level1", "WindUp", showIntro},
      {"Level1", "Arrow", showArrow},
      {"Level2", "Arrow", showArrow},
      {"Level3", "Arrow", showArrow},
      {"TheEnd", "Credits", showLinks},
  };
  for (const Target& t : targets) {
    LoadSceneNow(t.scene);
    StepFrames(2);
    if (t.setUp) t.setUp();
    StepFrames(2);
    GameObject* go = GameObject::Find(t.object);
    ASSERT_NE(go, nullptr) << t.scene << ": " << t.object;
    Collider* own = go->GetComponent<Collider>();
    ASSERT_NE(own, nullptr) << t.object;
    Vector2 p;
    ASSERT_TRUE(PointerTarget::ScreenPointOf(go, p)) << t.object;
    EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x < Screen::width() && p.y < Screen::height())
        << t.scene << ": " << t.object << " is off screen at " << p.x << ", " << p.y;
    EXPECT_EQ(CastHit(p), own) << t.scene << ": " << t.object;
    // The chapter text casts over every layer: nothing may stand before a target there.
    RaycastHit nearest;
    ASSERT_TRUE(Physics::Raycast(Camera::main()->ScreenPointToRay(Vector3(p.x, p.y, 0)), nearest))
        << t.object;
    EXPECT_EQ(nearest.collider, own) << t.scene << ": " << t.object;
  }
}

}  // namespace
}  // namespace game::testing
