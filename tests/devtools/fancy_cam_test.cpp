/*
 * Drives the free camera with simulated keys, one frame at a time, and checks its pose, settings,
 * help text and save copies. A test loads a scene first, because the scene supplies the main
 * camera, then adds the free camera and steps a frame so that it can find and mimic that main
 * camera. From there C switches between riding along and free flight, 1 and 2 store the two ends
 * of a move, and space plays or stops it. The mode, the stored ends and the text switch are static
 * members, so they belong to no single instance.
 */
#include "devtools/fancy_cam.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/platform/file.h"
#include "engine/render/immediate_draw.h"
#include "framework/save/save_system.h"
#include "interface/back_button.h"
#include "interface/main_menu.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using namespace engine;

// Scene 0 stands for the title; "Other" for any later scene. Each has a main camera.
class FancyCamTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneManager::ClearRegistry();
    for (const char* name : {"TitleScreen_New", "Other"}) {
      // The callback runs on each load, so every scene gets a fresh main camera. Its settings are
      // deliberately uneven, which lets the mimic test tell copied values from ones the free
      // camera had already.
      SceneManager::Register(name, [](Scene&) {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        Camera* c = go->AddComponent<Camera>();
        c->SetFieldOfView(50);
        c->SetNearClipPlane(0.5f);
        c->SetFarClipPlane(300);
        c->SetDepth(-1);
        c->cullingMask = 0x55;
        c->clearFlags = CameraClearFlags::SolidColor;
        go->transform()->SetPosition({1, 2, -10});
      });
    }
  }

  FancyCam* MakeFancyCam() {
    GameObject* go = Make("FancyCam");
    Camera* own = go->AddComponent<Camera>();
    FancyCam* f = go->AddComponent<FancyCam>();
    // The camera is handed over after the component is added but before the first frame, so
    // callers must step a frame before they look at mimicked values.
    f->cam = own;
    return f;
  }

  // Two frames pass with each key. Anything the key starts, such as a move, has already been
  // running for a moment when the caller looks.
  void Press(const char* key) {
    InputDriver::Key(key);
    StepFrames(2);
  }

  std::string SaveFile() const { return (dataDir_ / "savegame.hvk").string(); }
  std::string CopyFile() const { return (dataDir_ / "savegameCopy.hvk").string(); }
};

TEST(FancyCamStringTest, DropsDecimalsAndBracketsAndSeparatesWithBars) {
  struct Case {
    Vector3 v;
    const char* text;
  };
  // Parts are rounded and not cut off: -2.6 becomes -3. A small negative such as -0.3 prints as 0
  // without a sign, and 359.6 becomes 360 without wrapping round to 0.
  for (const Case& c : {Case{{0, 0, 0}, "0| 0| 0"}, Case{{1.4f, -2.6f, 3}, "1| -3| 3"},
                        Case{{-0.3f, 359.6f, 1000.5f}, "0| 360| 1001"}}) {
    EXPECT_EQ(FancyCam::String(c.v), c.text);
  }
}

TEST_F(FancyCamTest, RidesAlongCopyingTheMainCamerasSettingsAndPose) {
  LoadSceneNow("Other");
  FancyCam* f = MakeFancyCam();
  StepFrames(1);
  Camera* main = Camera::main();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(f->mimicCam.get(), main);
  EXPECT_FALSE(FancyCam::freeMove);
  Camera* own = f->cam.get();
  // Depth is not copied as it stands: the main camera has -1 and the free camera ends at 0.
  EXPECT_EQ(own->depth(), 0);
  EXPECT_EQ(own->fieldOfView(), 50);
  EXPECT_EQ(own->nearClipPlane(), 0.5f);
  EXPECT_EQ(own->farClipPlane(), 300);
  EXPECT_EQ(own->cullingMask, 0x55);
  EXPECT_EQ(own->clearFlags, CameraClearFlags::SolidColor);
  EXPECT_EQ(f->transform()->position(), Vector3(1, 2, -10));
}

TEST_F(FancyCamTest, SpaceWhileRidingFliesAndPlaysAtOnceAndASecondSpaceStopsWhereItIs) {
  LoadSceneNow("Other");
  FancyCam* f = MakeFancyCam();
  StepFrames(1);
  FancyCam::posA = {0, 0, 0};
  FancyCam::posB = {10, 0, 0};
  // The back button is showing when the flight starts, and buttonWasVisible must remember that.
  BackButton::visible = true;
  Press("space");
  EXPECT_TRUE(FancyCam::freeMove);
  EXPECT_TRUE(FancyCam::animating);
  EXPECT_TRUE(FancyCam::buttonWasVisible);
  // The default duration is 5 seconds, so after 2 the camera is strictly between the ends and the
  // second space interrupts a move that is still running.
  StepSeconds(2);
  Press("space");
  EXPECT_FALSE(FancyCam::animating);
  EXPECT_TRUE(FancyCam::freeMove);
  const Vector3 stopped = f->transform()->position();
  EXPECT_GT(stopped.x, 0);
  EXPECT_LT(stopped.x, 10);
  // More frames must not move it: stopping leaves the camera in free flight, not back on the main
  // camera.
  StepFrames(5);
  EXPECT_EQ(f->transform()->position(), stopped);
}

TEST_F(FancyCamTest, TheMoveRunsFromStartToEndOverItsDurationAndEndsThere) {
  LoadSceneNow("Other");
  FancyCam* f = MakeFancyCam();
  f->animDuration = 1;
  StepFrames(1);
  Press("c");
  ASSERT_TRUE(FancyCam::freeMove);
  // Fly forward one unit (speed 1) and store both ends.
  f->transform()->SetPosition({0, 0, 0});
  Press("1");
  EXPECT_EQ(FancyCam::posA, Vector3(0, 0, 0));
  f->transform()->SetPosition({0, 4, 8});
  f->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
  Press("2");
  EXPECT_EQ(FancyCam::posB, Vector3(0, 4, 8));
  Press("space");
  ASSERT_TRUE(FancyCam::animating);
  StepSeconds(0.5f);
  // The two frames inside Press count towards the move. At an even pace it would be 18/32 of the
  // way, at height 2.25, hence the wide tolerance around 2.
  EXPECT_NEAR(f->transform()->position().y, 2, 0.5f);
  // This takes the total past the duration of 1 second, so the move must have ended by itself,
  // exactly on the stored end and not beyond it.
  StepSeconds(0.6f);
  EXPECT_FALSE(FancyCam::animating);
  EXPECT_EQ(FancyCam::String(f->transform()->position()), "0| 4| 8");
  EXPECT_NEAR(f->transform()->eulerAngles().y, 90, 0.01f);
  EXPECT_TRUE(LogContains("FancyCam: the move ended at 0| 4| 8"));
}

TEST_F(FancyCamTest, FlightMovesAlongItsAxesAndRAndFGoUpAndDown) {
  LoadSceneNow("Other");
  FancyCam* f = MakeFancyCam();
  f->moveSpeed = 4;
  StepFrames(1);
  Press("c");
  // The position is set only after C has started free flight. While riding along, the camera would
  // take the main camera's pose again and lose it.
  f->transform()->SetPosition({0, 0, 0});
  InputDriver::Axis("Vertical", 1, 8);
  InputDriver::KeyDown("r");
  StepFrames(8);
  InputDriver::KeyUp("r");
  // With the key up and the axis run out, this extra frame must add nothing. Both distances stay
  // at 4 * 8 / 32 = 1 unit.
  StepFrames(1);
  const Vector3 p = f->transform()->position();
  EXPECT_NEAR(p.z, 4 * 8 * kFrame, 1e-4f);
  EXPECT_NEAR(p.y, 4 * 8 * kFrame, 1e-4f);
  // C again: riding along, back on the main camera.
  Press("c");
  EXPECT_FALSE(FancyCam::freeMove);
  EXPECT_EQ(f->transform()->position(), Vector3(1, 2, -10));
}

TEST_F(FancyCamTest, SpeedAndDurationChangeOnlyWhileTheirKeyIsHeldInWholeStepsWithinBounds) {
  LoadSceneNow("Other");
  FancyCam* f = MakeFancyCam();
  StepFrames(1);
  InputDriver::Scroll(1);  // no key held: nothing changes
  StepFrames(1);
  EXPECT_EQ(f->moveSpeed, 1);
  EXPECT_EQ(f->animDuration, 5);

  InputDriver::KeyDown("5");
  InputDriver::Scroll(1);
  StepFrames(1);
  // One notch of the wheel is worth 10 for the speed, so 1 becomes 11.
  EXPECT_EQ(f->moveSpeed, 11);
  // 120 more notches would add 1200, but the speed stops at its upper bound of 1000.
  for (int i = 0; i < 120; ++i) {
    InputDriver::Scroll(1);
    StepFrames(1);
  }
  EXPECT_EQ(f->moveSpeed, 1000);
  // 200 notches down would reach -1000; the lower bound holds the speed at 1, so it can't become
  // zero or turn the controls round.
  InputDriver::Scroll(-200);
  StepFrames(1);
  EXPECT_EQ(f->moveSpeed, 1);
  InputDriver::KeyUp("5");
  StepFrames(1);

  InputDriver::KeyDown("6");
  InputDriver::Scroll(1);
  StepFrames(1);
  // A notch is worth only 1 here, so 5 becomes 6. The larger turns that follow hit the bounds of
  // 30 and 1.
  EXPECT_EQ(f->animDuration, 6);
  InputDriver::Scroll(100);
  StepFrames(1);
  EXPECT_EQ(f->animDuration, 30);
  InputDriver::Scroll(-100);
  StepFrames(1);
  EXPECT_EQ(f->animDuration, 1);
  // The speed is still 1 after all this scrolling, so key 6 does not touch it.
  EXPECT_EQ(f->moveSpeed, 1);
}

TEST_F(FancyCamTest, LevelKeysActOnlyOnTheTitleAndTheirLinesShowOnlyThere) {
  LoadSceneNow("Other");
  FancyCam* f = MakeFancyCam();
  StepFrames(1);
  Press("f3");
  EXPECT_EQ(MainMenu::LevelToLoad, 0);
  // Away from the title the three level lines are left out, 13 instead of 16.
  EXPECT_EQ(f->helpLines().size(), 13u);

  LoadSceneNow("TitleScreen_New");
  StepFrames(1);
  ASSERT_EQ(FancyCam::Inst(), f);  // it survived the load
  Press("f3");
  // Levels count from 0, so F3 picks 2. F1 is pressed last because its 0 is also the starting
  // value, and only after a change does it prove that the key wrote it.
  EXPECT_EQ(MainMenu::LevelToLoad, 2);
  Press("f2");
  EXPECT_EQ(MainMenu::LevelToLoad, 1);
  Press("f1");
  EXPECT_EQ(MainMenu::LevelToLoad, 0);
  EXPECT_EQ(f->helpLines().size(), 16u);
}

TEST_F(FancyCamTest, TheHelpOverlayHasItsSixteenLinesFromTenFiveWithTheirGapsAndColours) {
  LoadSceneNow("TitleScreen_New");
  FancyCam* f = MakeFancyCam();
  // The start is set before the frame is stepped, because the text is built during the frame and
  // would otherwise still show zeros.
  FancyCam::posA = {1, 2, 3};
  StepFrames(1);
  const std::vector<FancyCam::HelpLine>& lines = f->helpLines();
  ASSERT_EQ(lines.size(), 16u);
  // y of each line: 5 + 15 per line, one more line after a gap.
  const float ys[16] = {5, 20, 35, 65, 95, 110, 125, 140, 170, 200, 215, 245, 260, 290, 305, 320};
  // Fifteen steps of 15 lead from 5 to 230, and six gaps of 15 add 90, which puts the last line at
  // 320.
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(lines[i].pos, Vector2(10, ys[i])) << lines[i].text;
  }
  EXPECT_EQ(lines[0].text, "\"T\" - Toggle This Text");
  EXPECT_EQ(lines[0].color, Color::yellow);
  EXPECT_EQ(lines[1].color, Color::white);
  EXPECT_EQ(lines[2].text, "\"C\" - Toggle between Default Camera and Anim Camera - Cam: Default");
  EXPECT_EQ(lines[3].text, "Movement: WASD - \"R\" Up - \"F\" Down");
  EXPECT_EQ(lines[4].text, "\"1\" - Save Start - Pos: 1| 2| 3 - Rot: 0| 0| 0");
  EXPECT_EQ(lines[5].text, "\"2\" - Save End  - Pos: 0| 0| 0 - Rot: 0| 0| 0");
  EXPECT_EQ(lines[8].color, Color::yellow);
  EXPECT_EQ(lines[9].text, "\"5\" - Hold + ScrollWheel - Change Movement Speed: 1");
  EXPECT_EQ(lines[10].text, "\"6\" - Hold + ScrollWheel - Change Animation Duration: 5");
  EXPECT_EQ(lines[11].color, Color::magenta);
  EXPECT_EQ(lines[12].text, "\"F12\" - Load Game State");
  EXPECT_EQ(lines[15].text, "\"F3\" - Start In Level 3");
  // The label pass drew the same, and left the colour white.
  EXPECT_EQ(GuiLabels::labels().size(), 16u);
  EXPECT_EQ(GuiLabels::color(), Color::white);

  Press("c");
  EXPECT_EQ(f->helpLines()[2].text,
            "\"C\" - Toggle between Default Camera and Anim Camera - Cam: Anim");
  Press("t");
  EXPECT_FALSE(FancyCam::textVisible);
  // Hiding the text empties the list itself, so helpLines() has no first line to read while
  // textVisible is false.
  EXPECT_TRUE(f->helpLines().empty());
}

TEST_F(FancyCamTest, ASecondInstanceRemovesItself) {
  LoadSceneNow("Other");
  FancyCam* first = MakeFancyCam();
  MakeFancyCam();
  StepFrames(1);
  EXPECT_EQ(FindObjectsOfType<FancyCam>().size(), 1u);
  // The newcomer is the one that goes, so pointers to the first instance stay good.
  EXPECT_EQ(FancyCam::Inst(), first);
}

TEST_F(FancyCamTest, F11CopiesTheSaveAndF12BringsItBackAndReloadsTheTitle) {
  LoadSceneNow("Other");
  MakeFancyCam();
  SaveSystem::SetInt("Level", 2);
  SaveSystem::SaveToFile();
  SaveSystem::WaitForWrites();  // saves reach the disk off the frame
  const auto saved = File::ReadAllBytes(SaveFile());
  // A reset save is an empty file, so the full size is checked first; otherwise the later
  // comparisons could match two empty files.
  ASSERT_TRUE(saved && saved->size() == SaveSystem::kFileSize);
  Press("f11");
  EXPECT_TRUE(LogContains("Saving State"));
  SaveSystem::WaitForWrites();
  EXPECT_EQ(File::ReadAllBytes(CopyFile()), saved);

  // Emptying the save makes sure that the bytes found after F12 can only have come from the copy.
  SaveSystem::Load(true);  // the save is reset: an empty file
  SaveSystem::WaitForWrites();
  ASSERT_EQ(File::ReadAllBytes(SaveFile())->size(), 0u);
  Press("f12");
  EXPECT_TRUE(LogContains("Loading State"));
  SaveSystem::WaitForWrites();
  EXPECT_EQ(File::ReadAllBytes(SaveFile()), saved);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "TitleScreen_New");
}

TEST_F(FancyCamTest, F12WithAMissingOrBrokenCopyChangesNothingAndReloadsNothing) {
  LoadSceneNow("Other");
  MakeFancyCam();
  SaveSystem::SetInt("Level", 1);
  SaveSystem::SaveToFile();
  SaveSystem::WaitForWrites();
  const auto saved = File::ReadAllBytes(SaveFile());

  Press("f12");
  EXPECT_TRUE(LogContains("No save copy at"));
  // Waiting before the comparison matters even though no write is expected: one still under way
  // would otherwise go unnoticed.
  SaveSystem::WaitForWrites();
  EXPECT_EQ(File::ReadAllBytes(SaveFile()), saved);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Other");

  for (std::size_t size : {std::size_t{100}, std::size_t{2048}}) {
    // The stream is a temporary, so it is closed and the file complete before the key is pressed.
    // Opening it also cuts the file to nothing, so the second round replaces the first copy.
    std::ofstream(CopyFile(), std::ios::binary) << std::string(size, 'x');
    Press("f12");
    SaveSystem::WaitForWrites();
    EXPECT_EQ(File::ReadAllBytes(SaveFile()), saved) << size;
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Other");
  }
  // One message for each broken copy. The missing copy was reported with a different text and is
  // not counted here.
  EXPECT_EQ(LogCount("is no save"), 2u);
}

}  // namespace
}  // namespace game
