// The script commands that reach into the game: the save file, scenes, objects, rooms
// and texts. Each is parsed from a line and ticked frame by frame as the runner does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/engine_commands.h"
#include "app/script.h"
#include "engine/audio/aurix.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/platform/file_writer.h"
#include "engine/text/typeset.h"
#include "framework/rooms/hub01.h"
#include "framework/rooms/room_manager.h"
#include "framework/save/save_system.h"
#include "interface/main_menu.h"
#include "interface/text_anim/chapter_text_anim.h"
#include "scenes/scene_list.h"
#include "tests/app/script_fixture.h"

namespace {

using app::Script;
using app::ScriptError;
using app::ScriptStep;
using Result = ScriptStep::Result;

// Registers the commands and scenes that the tests below use by name. Refusal gives the parser's
// reason for turning a line down, or an empty string if it accepts it; Play runs a script and
// tells whether it was done or failed.
class ScriptCommandsTest : public test::ScriptFixture {
 protected:
  // Calls the engine fixture's set-up first and registers on top of it. Commands and scenes are
  // looked up by name, so both have to be registered before a test parses its first line.
  void SetUp() override {
    EngineTest::SetUp();
    app::ScriptCommands::RegisterBuiltins();
    app::RegisterSceneCommands();
    app::RegisterGameCommands();
    app::RegisterAudioCommands();
    game::RegisterScenes();
  }
};

// Covers what can be told from the line alone, before any frame is played. A well-formed line that
// doesn't come true is a failure at run time instead, as the later tests show.
TEST_F(ScriptCommandsTest, MalformedLinesAreRefusedWithTheirReason) {
  struct Case {
    std::string line;
    std::string reason;
  };
  // The key decides which values are taken: Brenna and 01.Train want true or false, so 1 is
  // refused, while Level and 01.Dir want a whole number, so true is refused. The number
  // 99999999999 is whole but doesn't fit the 32 bits the save uses. The duration after "within" is
  // checked here too.
  for (const Case& c : std::vector<Case>{
           {"savefile", "takes KEY=VALUE pairs"},
           {"savefile Level", "not 'Level'"},
           {"savefile =1", "not '=1'"},
           {"savefile Attic=true", "'Attic' is not a key of the save file"},
           {"savefile Brenna=yes", "takes true or false, not 'yes'"},
           {"savefile Level=one", "takes a whole number, not 'one'"},
           {"savefile Level=99999999999", "takes a whole number"},
           {"savefile 01.Dir=true", "takes a whole number, not 'true'"},
           {"expect save Level", "takes a save key and its value"},
           {"expect save 01.Train 1", "takes true or false, not '1'"},
           {"expect save Nope 1", "'Nope' is not a key of the save file"},
           {"expect save Level 1 within soon", "malformed duration"},
           {"expect savebytes", "takes the save file's length in bytes"},
           {"expect savebytes 10.5", "takes the save file's length in bytes"},
           {"scene", "takes the name of a scene"},
           {"scene Atlantis", "no scene named 'Atlantis' in the build"},
           {"scene Level1 Level2", "takes the name of a scene"},
           {"activate", "takes an object's name or path"},
           {"activate a b", "takes an object's name or path"},
           {"expect room", "takes a room name"},
           {"expect room Attic", "'Attic' is not a room name"},
           {"expect room _01_Hub within", "within DURATION"},
           {"expect text Year", "takes an object's name or path and the text"},
           {"expect text Year 1927 soon", "within DURATION"},
           {"expect active", "takes an object's name or path"},
           {"expect active Arrow soon", "within DURATION"},
           {"expect chapter", "takes the text ID of a chapter text"},
           {"expect chapter Before_Intro soon", "within DURATION"},
           {"expect rtpc", "takes a parameter name and a value"},
           {"expect rtpc rtpc_options_vol_master", "takes a parameter name and a value"},
           {"expect rtpc rtpc_options_vol_master loud", "takes a parameter name and a value"},
           {"expect rtpc rtpc_options_vol_master 0.5 soon", "within DURATION"},
       }) {
    EXPECT_NE(Refusal(c.line).find(c.reason), std::string::npos)
        << c.line << " -> '" << Refusal(c.line) << "'";
  }
  // Good lines of the same commands, to show that the checks above don't refuse too much. The
  // quoted empty text counts as a word of its own, so a script can expect an object to show
  // nothing.
  for (const char* line :
       {"savefile Brenna=true Level=1 01.Entered=true 01.Train=true",
        "expect save Time 0 within 2s", "scene Level1", "activate Hub01", "expect room PreIntro",
        "expect text Year \"\" within 3", "expect rtpc rtpc_options_vol_master 0.5 within 2s"}) {
    EXPECT_EQ(Refusal(line), "") << line;
  }
}

// Follows a save in both directions: a file written by the script is loaded by the game, then a
// file saved by the game is read by the script.
TEST_F(ScriptCommandsTest, SaveFileIsWhatTheGameLoadsAndExpectSaveReadsWhatItSaves) {
  ASSERT_EQ(Play("savefile Brenna=true Level=1 01.Entered=true 01.Dir=7 01.Train=true\n"
                 "expect save Level 1\n"
                 "expect save Brenna true\n"
                 "expect save 01.Dir 7\n"),
            Result::Done);
  // The expects read the file alone: the game has loaded nothing yet.
  EXPECT_FALSE(game::SaveSystem::LoadedFromFile);

  // Only now do the file's values reach the game's own state, which the lines below read directly.
  game::SaveSystem::Load(false);
  EXPECT_EQ(game::SaveSystem::CurrentLevel, 1);
  EXPECT_TRUE(game::SaveSystem::IsBrenna);
  EXPECT_TRUE(game::Hub01::HasBeenEntered);
  EXPECT_EQ(game::Hub01::FacingDir, 7);
  EXPECT_TRUE(game::SaveSystem::FoundSaveGame());

  // The game's own save, read back by the expect; a wrong value runs out its time.
  game::MainMenu::Load = true;
  // Changed from the 7 that was loaded, so the expects can tell the game's new save from the
  // script's file.
  game::Hub01::FacingDir = 3;
  game::SaveSystem::Save();
  // The savefile line never gave 02.Dir, so finding it shows that the file now on hand is the one
  // the game wrote.
  EXPECT_EQ(Play("expect save 01.Dir 3\nexpect save 02.Dir 0\n"), Result::Done);
  // The old value must be gone. The expect keeps looking for its five frames and then fails.
  EXPECT_EQ(Play("expect save 01.Dir 7 within 5\n"), Result::Fail);
  const std::int32_t* dir = game::SaveSystem::saveInts().Find("01.Dir");
  ASSERT_NE(dir, nullptr);
  EXPECT_EQ(*dir, 3) << "reading the file leaves the game's tables alone";
}

TEST_F(ScriptCommandsTest, ExpectSaveNeverHoldsWithoutTheFileOrTheKey) {
  // There is no save file yet, and a missing file is not taken for a level of 0.
  EXPECT_EQ(Play("expect save Level 0 within 3\n"), Result::Fail);
  ASSERT_EQ(Play("savefile Brenna=false\n"), Result::Done);
  // The file now exists but was given only Brenna. A key that isn't in it doesn't count as 0
  // either, so the expect runs out.
  EXPECT_EQ(Play("expect save Level 0 within 3\n"), Result::Fail);
  EXPECT_EQ(Play("expect save Brenna false\n"), Result::Done);
}

TEST_F(ScriptCommandsTest, ExpectSaveBytesHoldsOnTheFilesLengthOnly) {
  EXPECT_EQ(Play("expect savebytes 1024 within 3\n"), Result::Fail) << "no file yet";
  ASSERT_EQ(Play("savefile Brenna=true\n"), Result::Done);
  // One pair is enough for a file of full length: the size is fixed and doesn't grow with the
  // number of keys.
  EXPECT_EQ(Play("expect savebytes 1024\n"), Result::Done);
  // One byte off is a failure, so the length has to match exactly and isn't just a minimum.
  EXPECT_EQ(Play("expect savebytes 1023 within 3\n"), Result::Fail);
}

TEST_F(ScriptCommandsTest, SceneLoadsAndActivateShowsAHiddenRoom) {
  // The scene is expected within two frames, since a load asked for in one frame need not show in
  // the same one.
  ASSERT_EQ(Play("scene Level1\nexpect scene Level1 within 2\n"), Result::Done);
  EXPECT_EQ(game::RoomManager::ActiveRoom(), game::Room::Name::None) << "level 1 starts hidden";
  // Waiting alone doesn't bring up a room; it takes the activate line below.
  EXPECT_EQ(Play("expect room _01_Hub within 5\n"), Result::Fail);

  // Names the room by its path from the root object, where the next activate uses the bare name.
  ASSERT_EQ(Play("activate RoomManager/Hub01\nexpect room _01_Hub within 2\n"), Result::Done);
  EXPECT_TRUE(engine::GameObject::Find("Hub01"));
  // By name alone, anywhere below a root.
  ASSERT_EQ(Play("activate Well01\nexpect room _01_Well within 2\n"), Result::Done);
  // The line parses, because which objects exist is known only once the scene runs, so it fails
  // when played. An unknown scene name, by contrast, is refused while parsing.
  EXPECT_EQ(Play("activate Attic\n"), Result::Fail);
}

// The expect compares the text the object holds now, and an object that isn't there is treated
// like a wrong text: the time runs out and the script fails.
TEST_F(ScriptCommandsTest, ExpectTextHoldsOnTheShownLineOnly) {
  LoadSceneNow("Demo");
  engine::GameObject* year = Make("Year");
  auto* text = year->AddComponent<engine::Typeset>();
  text->SetText("1927");
  EXPECT_EQ(Play("expect text Year 1927\n"), Result::Done);
  EXPECT_EQ(Play("expect text Year 1932 within 3\n"), Result::Fail);
  EXPECT_EQ(Play("expect text Nowhere 1927 within 3\n"), Result::Fail);
  // A hidden object's text counts too.
  year->SetActive(false);
  // Differs from "expect active", which asks for the object to be shown.
  EXPECT_EQ(Play("expect text Year 1927\n"), Result::Done);
}

// The child stays active itself throughout; only its parent is switched, so the result can change
// only through the parent.
TEST_F(ScriptCommandsTest, ExpectActiveWaitsForTheObjectAndEveryParentShown) {
  LoadSceneNow("Demo");
  engine::GameObject* parent = Make("Panel");
  engine::GameObject* child = Make("Arrow");
  child->transform()->SetParent(parent->transform(), false);
  parent->SetActive(false);
  // The path is written out through the hidden parent, and the expect must wait and fail, not hold
  // on the child's own state.
  EXPECT_EQ(Play("expect active Panel/Arrow within 3\n"), Result::Fail) << "its parent is hidden";
  parent->SetActive(true);
  EXPECT_EQ(Play("expect active Panel/Arrow\n"), Result::Done);
  EXPECT_EQ(Play("expect active Nowhere within 3\n"), Result::Fail);
}

TEST_F(ScriptCommandsTest, ExpectChapterHoldsWhileThatTextIsShown) {
  LoadSceneNow("Level1");
  // Gives the freshly loaded level one frame before the first check, so "no text yet" is tested in
  // a running scene.
  StepFrames(1);
  EXPECT_EQ(Play("expect chapter Before_Intro within 3\n"), Result::Fail) << "no text yet";
  game::ChapterTextAnim::ShowText("Before_Intro", {}, 0);
  EXPECT_EQ(Play("expect chapter Before_Intro within 3\n"), Result::Done);
  // Before_Intro is still the text on show, so a chapter being visible is not enough: the ID has
  // to match.
  EXPECT_EQ(Play("expect chapter Before_World_B within 3\n"), Result::Fail) << "another text";
}

}  // namespace

namespace {

TEST_F(ScriptCommandsTest, ExpectRtpcHoldsOnTheLatestSetOfTheParameterOnly) {
  LoadSceneNow("Demo");
  // A parameter that was never set matches no value, so the expect fails instead of comparing with
  // a default.
  EXPECT_EQ(Play("expect rtpc rtpc_options_vol_master 0.5 within 3\n"), Result::Fail)
      << "never set";
  engine::Aurix::SetRTPCValue("rtpc_options_vol_master", 0.5f);
  engine::Aurix::SetRTPCValue("rtpc_other", 0.25f);
  // The other parameter was set after this one, so "latest" is meant per name and not over all
  // calls.
  EXPECT_EQ(Play("expect rtpc rtpc_options_vol_master 0.5\n"), Result::Done);
  // A difference of 0.0004 still counts as equal, which allows for values that can't be written
  // exactly as a float.
  EXPECT_EQ(Play("expect rtpc rtpc_options_vol_master 0.5004\n"), Result::Done) << "rounding";
  EXPECT_EQ(Play("expect rtpc rtpc_other 0.5 within 3\n"), Result::Fail);
  // A later value replaces the earlier one.
  engine::Aurix::SetRTPCValue("rtpc_options_vol_master", 0.75f);
  // The value 0.5 was set earlier but has been replaced by 0.75. Past values don't count, or a
  // script could pass on a setting that is no longer in force.
  EXPECT_EQ(Play("expect rtpc rtpc_options_vol_master 0.5 within 3\n"), Result::Fail);
  EXPECT_EQ(Play("expect rtpc rtpc_options_vol_master 0.75\n"), Result::Done);
}

// Sets up two cameras that show different parts of the world. Each object has to be aimed at
// through the camera that shows it, and aiming has to fail where neither does.
TEST_F(ScriptCommandsTest, AimedCommandsAimThroughTheCameraThatShowsTheObject) {
  game::ApplyProjectSettings();
  LoadSceneNow("Demo");
  using engine::Camera;
  using engine::Vector2;
  using engine::Vector3;
  engine::GameObject* mainObject = Make("Main");
  mainObject->SetTag("MainCamera");
  mainObject->transform()->SetPosition({0, 0, -10});
  auto* main = mainObject->AddComponent<Camera>();
  // A menu camera far above, drawing only its own layer.
  engine::GameObject* menuObject = Make("MenuCam");
  menuObject->transform()->SetPosition({0, 1000, 0});
  auto* menu = menuObject->AddComponent<Camera>();
  menu->SetOrthographic(true);
  menu->SetOrthographicSize(5);
  menu->SetDepth(10);
  // Restricts this camera to one layer, so an object on the Default layer isn't drawn by it even
  // when it lies in its view.
  menu->cullingMask = engine::LayerMask::GetMask({"Menu"});
  // Makes an object with a collider on the given layer, centred on the given point. That centre is
  // what the expected pixels below are worked out from.
  auto box = [this](const char* name, const Vector3& at, const char* layer) {
    engine::GameObject* go = Make(name);
    go->SetLayer(engine::LayerMask::NameToLayer(layer));
    go->transform()->SetPosition(at);
    go->AddComponent<engine::BoxCollider>();
    return go;
  };
  // The button stands in front of the main camera, near its axis. The knob is on the menu layer,
  // two units right and one up from the menu camera. The last box lies halfway between the two
  // cameras' heights, out of both views.
  engine::GameObject* button = box("Button", {1, 1, 0}, "Default");
  engine::GameObject* knob = box("Knob", {2, 1001, 24}, "Menu");
  engine::GameObject* away = box("Away", {0, 500, 0}, "Default");
  StepFrames(1);

  // The pixel at which a camera shows a world point, asked of the camera directly so the aim is
  // checked against a separate calculation.
  auto pixel = [](Camera* cam, const Vector3& world) {
    const Vector3 s = cam->WorldToScreenPoint(world);
    return Vector2(s.x, s.y);
  };
  Vector2 p;
  ASSERT_TRUE(app::AimThroughOwnCamera(button, p));
  Vector2 want = pixel(main, {1, 1, 0});
  EXPECT_NEAR(p.x, want.x, 0.01f);
  EXPECT_NEAR(p.y, want.y, 0.01f);
  // The same variable is filled again, this time through the menu camera; the main camera near the
  // origin can't see something a thousand units up.
  ASSERT_TRUE(app::AimThroughOwnCamera(knob, p));
  want = pixel(menu, {2, 1001, 24});
  EXPECT_NEAR(p.x, want.x, 0.01f);
  EXPECT_NEAR(p.y, want.y, 0.01f);
  EXPECT_GT(p.x, 960) << "right of the menu camera's centre";
  EXPECT_FALSE(app::AimThroughOwnCamera(away, p)) << "in no camera's view";
}

}  // namespace

namespace {

// Uses all three forms of the command, so a misspelt key is caught while parsing whether it is
// pressed, held down or let go.
TEST_F(ScriptCommandsTest, AKeyTheInputHasNoNameForIsRefused) {
  for (const char* line : {"key nosuchkey", "key down Escpe", "key up shiftt"}) {
    EXPECT_NE(Refusal(line).find("is not a key name"), std::string::npos) << line;
  }
  // Letters, function keys and named keys are taken, in small letters or with a capital.
  for (const char* line : {"key space", "key Escape", "key down a", "key up F1", "key enter"}) {
    EXPECT_EQ(Refusal(line), "") << line;
  }
}

// Saves are written in the background, so a script could look at the disk before the newest one
// has arrived. The expects must see the save as soon as the game has made it.
TEST_F(ScriptCommandsTest, SaveChecksSeeTheNewestSaveOnTheWay) {
  game::MainMenu::Load = true;
  game::SaveSystem::Load(false);
  // Set after Load, which fills this flag itself and could overwrite a value set earlier.
  game::Hub01::HasBeenEntered = true;
  engine::FileWriter::Testing::Hold();  // the save is still on its way when the line runs
  game::SaveSystem::Save();
  // With "within 0" there are no frames to wait in, and the write is held back, so the expects can
  // hold only by looking at the save still on its way.
  EXPECT_EQ(Play("expect savebytes 1024 within 0\nexpect save 01.Entered true within 0\n"),
            Result::Done);
}

}  // namespace
