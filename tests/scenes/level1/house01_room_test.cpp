/*
 * Loads the whole level as one of the sisters, opens the house with the camera at its close-up,
 * and checks what can be seen, tapped and saved there. EnterHouse prepares each test, so anything
 * that must hold from the start, such as the language or a lamp already lit, is set before it is
 * called. Taps then go in through the pointer, and their outcome is read from the lamp's and the
 * moth's static flags, the scene's objects, the trace and the log.
 */
#include "scenes/level1/house01_room.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/trace.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/screen/screen.h"
#include "engine/text/typeset_base.h"
#include "framework/cameras/zoom_cam.h"
#include "framework/core/sister_set.h"
#include "framework/input/controll.h"
#include "framework/rooms/room_manager.h"
#include "interface/main_menu.h"
#include "interface/text/language_set.h"
#include "interface/text/xml_read.h"
#include "levels/level1/light_bulb_switch.h"
#include "levels/level1/moth.h"
#include "levels/level1/steam_moth_text.h"
#include "levels/level1/touch_fire.h"
#include "scenes/scene_list.h"
#include "tests/support/engine_test.h"
#include "tests/support/pointer_helpers.h"

namespace game::testing {
namespace {

using namespace engine;

// The house of the "Level1" scene shown as the player finds it: the camera rig at the
// house's close-up, the played sister's furnishing active.
class HouseRoomTest : public test::EngineTest {
 protected:
  // A lamp that is not found counts as unlit, so a wrong path shows up as a failed expectation of
  // light and not as a crash. Being active in the hierarchy also requires every parent of the glow
  // to be active.
  static bool GlowLit() {
    const GameObject* glow = GameObject::Find("RoomManager/House01/Brenna/Lamp/Bulb/Glow");
    return glow && glow->activeInHierarchy();
  }
  void SetUp() override {
    EngineTest::SetUp();
    RegisterScenes();
    Screen::UseDesktopDefaults();
  }
  void EnterHouse(bool brenna) {
    SisterSet::SetBrenna(brenna);
    LoadSceneNow("Level1");
    RoomManager::Inst()->ActivateRoom(Room::Name::_01_House);
    GameObject* rig = GameObject::Find("CamRig");
    rig->transform()->SetLocalPosition(
        rig->GetComponent<ZoomCam>()->GetZoom(Room::Name::_01_House).camPos);
    StepSeconds(1.5f);  // past the back button's fade in
  }
};

TEST_F(HouseRoomTest, EveryMothWordArrivesOnceTheMothSitsOnTheBulbInEveryLanguage) {
  for (const Language language :
       {Language::English, Language::Danish, Language::Svenska, Language::German, Language::French,
        Language::Chinese, Language::Japanese, Language::Korean, Language::Spanish,
        Language::BrazilianPortuguese}) {
    SCOPED_TRACE(std::string(LanguageSet::lang_key.at(language)));
    // The language is chosen before the level loads, so the text is laid out in it from the start.
    // Word count and word positions differ between languages, which is why each one gets a fresh
    // load.
    LanguageSet::SetLanguage(language);
    EnterHouse(true);
    auto* text = GameObject::Find("SteamMothText")->GetComponent<SteamMothText>();
    // With at least four words the loop below checks words 0 and 2 or more, so it cannot pass by
    // having nothing to look at.
    ASSERT_GE(text->meshText.wordCount, 4);
    ASSERT_EQ(text->meshText.tmp.get()->text(), XmlRead::GetText("Level1_House_SteamMoth"));
    // Only words nearest to samples 0 to n - 7 are fully shown from the landing on.
    for (int w = 0; w < text->meshText.wordCount; w += 2) {
      // Each even word stores the index of its sample point. If there were 40 spawn points, index
      // 33 would pass and 34 would fail, as that word would not be fully shown once the moth has
      // landed.
      EXPECT_LE(text->mothWordPointIndex[w], text->mothSpawnPoints - 7) << "word " << w;
    }
  }
}

TEST_F(HouseRoomTest, TheFirstSistersLampFireplaceAndTextAreInViewAndPlayThroughTheMainCamera) {
  EnterHouse(true);
  const Camera* cam = Camera::main();
  for (const char* name : {"LampSwitch", "Bulb", "Fireplace", "SteamMothText", "Moth"}) {
    const GameObject* go = GameObject::Find(name);
    ASSERT_NE(go, nullptr) << name;
    const Vector3 s = cam->WorldToScreenPoint(go->transform()->position());
    const bool offScreen = std::string(name) == "Moth";  // it waits beyond the edge
    // The comparison works both ways: the four fixed pieces must be inside the screen, and the
    // moth must be outside it, so a moth waiting in plain sight fails as well.
    EXPECT_EQ(s.x >= 0 && s.x < Screen::width() && s.y >= 0 && s.y < Screen::height(), !offScreen)
        << name << " at " << s.x << ", " << s.y;
  }
  test::TapOn("Fireplace");
  StepFrames(2);
  EXPECT_EQ(GameObject::Find("Fireplace")->transform()->Find("Fire")->childCount(), 4)
      << "a puff copy beside the three flames";

  test::TapOn("LampSwitch");
  StepFrames(2);
  EXPECT_TRUE(LightBulbSwitch::SwitchedOn);
  // The flag is up two frames after the tap and down again five seconds later, so the whole flight
  // has to fit in between.
  EXPECT_TRUE(Moth::NoTapWhileFlying);
  StepSeconds(5);
  EXPECT_FALSE(Moth::NoTapWhileFlying);
  auto* text = GameObject::Find("SteamMothText")->GetComponent<SteamMothText>();
  const MeshText& m = text->meshText;
  for (int w = 0; w < m.wordCount; w += 2) {
    // The range's minimum is the word's first character, and the alpha of that character's first
    // corner stands for the word: 255 is fully opaque.
    EXPECT_EQ(m.LiveColors(m.wordRanges[w].min)[0].a, 255) << "moth word " << w;
  }
  EXPECT_EQ(LogLines(LogType::Warning), std::vector<std::string>{});
  EXPECT_EQ(LogLines(LogType::Error), std::vector<std::string>{});
}

TEST_F(HouseRoomTest, TheLampSavesOnceWhenSwitchedOnAndARestoredLitLampNeverAgain) {
  for (const bool restored : {false, true}) {
    SCOPED_TRACE(restored ? "restored" : "switched here");
    int saves = 0;
    // The sink adds one for each trace entry of the kind "save" and nothing for others. It holds a
    // reference to this pass's counter.
    Trace::SetSink([&](std::string_view kind, const nlohmann::json&) { saves += kind == "save"; });
    MainMenu::Load = true;  // a started game: saving is armed
    // Set before the house is entered, so the lamp starts in this state as it would from a saved
    // game.
    LightBulbSwitch::SwitchedOn = restored;
    EnterHouse(true);
    EXPECT_EQ(GlowLit(), restored);
    test::TapOn("LampSwitch");
    StepSeconds(5);
    EXPECT_TRUE(GlowLit());
    EXPECT_FALSE(Moth::NoTapWhileFlying);
    // The lamp ends up lit on both passes, but only the pass that changed its state may save.
    EXPECT_EQ(saves, restored ? 0 : 1);
    // The sink has to go before the pass ends, because the counter it refers to goes out of scope
    // here.
    Trace::SetSink({});
  }
}

TEST_F(HouseRoomTest, TheSecondSisterFindsTheCageAndAFireplaceButNoLamp) {
  EnterHouse(false);
  EXPECT_EQ(GameObject::Find("LampSwitch"), nullptr);
  EXPECT_EQ(GameObject::Find("SteamMothText"), nullptr);
  GameObject* cage = GameObject::Find("Cage");
  ASSERT_NE(cage, nullptr);
  // The cage answers no tap, but nothing may stand before it either.
  const Vector2 at = test::ScreenPointOf(cage);
  RaycastHit hit;
  // No layer mask is passed, so a collider in front of the cage is caught even when it belongs to
  // some other piece of the room.
  ASSERT_TRUE(Physics::Raycast(Camera::main()->ScreenPointToRay(Vector3(at.x, at.y, 0)), hit));
  EXPECT_EQ(hit.collider, cage->GetComponent<Collider>());
  test::TapOn("Fireplace");
  StepFrames(2);
  EXPECT_EQ(GameObject::Find("Fireplace")->transform()->Find("Fire")->childCount(), 4);
  EXPECT_EQ(LogLines(LogType::Error), std::vector<std::string>{});
}

}  // namespace
}  // namespace game::testing
