// The title scene as built: every button is hit, at its point on screen, by the cast that
// takes its taps through the camera that draws it; and a language choice and a volume
// drag reach the title's texts, its logo and the stored preferences.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/engine_commands.h"
#include "engine/audio/aurix.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/platform/player_prefs.h"
#include "engine/render/sprite_renderer.h"
#include "engine/screen/screen.h"
#include "engine/text/typeset.h"
#include "framework/input/controll.h"
#include "interface/experience_anim.h"
#include "interface/language_screen.h"
#include "interface/logo_switch.h"
#include "interface/settings.h"
#include "interface/text/language_set.h"
#include "interface/volume_slider.h"
#include "scenes/scene_list.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using namespace engine;

constexpr float kCast = 10000;

class TitleSceneTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterScenes();
    Screen::UseDesktopDefaults();
  }

  // Loads the title and waits for its gear to fade in.
  void OpenTitle() {
    LoadSceneNow("TitleScreen_New");
    StepSeconds(1.5f);
  }

  static Camera* MenuCam() {
    return app::FindObjectIncludingHidden("SettingsCam")->GetComponent<Camera>();
  }

  // The object's pixel through the camera that shows it, as the scripts aim.
  static Vector2 PixelOf(const char* name) {
    Vector2 p;
    GameObject* go = GameObject::Find(name);
    EXPECT_TRUE(go && app::AimThroughOwnCamera(go, p)) << name << " is not in view";
    return p;
  }
  void TapThrough(const char* name) {
    InputDriver::Tap(PixelOf(name));
    StepFrames(2);
  }

  static Collider* Cast(Camera* cam, Vector2 p, int mask) {
    RaycastHit hit;
    if (!Physics::Raycast(cam->ScreenPointToRay(Vector3(p.x, p.y, 0)), hit, kCast, mask))
      return nullptr;
    return hit.collider;
  }
  // What the input service takes a tap for: the first cast layer with a hit decides.
  static Collider* ControllHit(Vector2 p) {
    for (const char* name : Controll::castLayers) {
      const int layer = LayerMask::NameToLayer(name);
      if (layer < 0) continue;
      if (Collider* c = Cast(Camera::main(), p, LayerMask::MaskOf(layer))) return c;
    }
    return nullptr;
  }

  static void ExpectOnScreen(Vector2 p, const std::string& what) {
    EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x < Screen::width() && p.y < Screen::height())
        << what << " is off screen at " << p.x << ", " << p.y;
  }
  // A button of the title's pages: the input service's cast through the main camera.
  static void ExpectTitleButton(const char* name) {
    GameObject* go = GameObject::Find(name);
    ASSERT_NE(go, nullptr) << name;
    Collider* own = go->GetComponent<Collider>();
    ASSERT_NE(own, nullptr) << name;
    const Vector2 p = PixelOf(name);
    ExpectOnScreen(p, name);
    EXPECT_EQ(ControllHit(p), own) << name;
    // Nothing of another layer stands before it either.
    EXPECT_EQ(Cast(Camera::main(), p, -1), own) << name;
  }
  // A button of the settings menu: its own cast on "Menu" through the menu camera.
  static void ExpectMenuButton(const char* name) {
    GameObject* go = GameObject::Find(name);
    ASSERT_NE(go, nullptr) << name;
    Collider* own = go->GetComponent<Collider>();
    ASSERT_NE(own, nullptr) << name;
    const Vector3 s = MenuCam()->WorldToScreenPoint(own->bounds().center);
    const Vector2 p(s.x, s.y);
    ExpectOnScreen(p, name);
    EXPECT_EQ(Cast(MenuCam(), p, LayerMask::GetMask({"Menu"})), own) << name;
  }
  static void Show(const char* path, bool show) {
    app::FindObjectIncludingHidden(path)->SetActive(show);
  }
};

TEST_F(TitleSceneTest, EveryTitleButtonIsHitThroughItsCamera) {
  OpenTitle();
  for (const char* name : {"Start", "Beta"}) ExpectTitleButton(name);
  for (const char* name : {"Gear", "SpeechBubble"}) ExpectMenuButton(name);

  TapThrough("Gear");
  StepSeconds(1.5f);
  for (const char* name : {"Close", "HowToPlay", "Volume", "Exit", "TitleBack"})
    ExpectMenuButton(name);
  TapThrough("Volume");
  for (const char* name : {"Knob", "VolumeReturn"}) ExpectMenuButton(name);
  TapThrough("VolumeReturn");
  TapThrough("Close");
  StepSeconds(1.5f);

  // The language grid, cast on "Default" through the main camera.
  TapThrough("SpeechBubble");
  StepSeconds(1.5f);
  ASSERT_EQ(LanguageScreen::buttons.size(), 10u);
  for (const LanguageScreen::Button& b : LanguageScreen::buttons) {
    Collider* own = b.collider.get();
    ASSERT_NE(own, nullptr);
    const std::string what(LanguageSet::Name.at(b.language));
    EXPECT_TRUE(own->gameObject()->activeInHierarchy()) << what;
    const Vector3 s = Camera::main()->WorldToScreenPoint(own->bounds().center);
    ExpectOnScreen({s.x, s.y}, what);
    EXPECT_EQ(Cast(Camera::main(), {s.x, s.y}, LayerMask::GetMask({"Default"})), own) << what;
  }
  TapThrough("SpeechBubble");
  StepSeconds(1.5f);

  // The pages a start leads to, and the buttons a saved game offers.
  struct Page {
    std::function<void()> show;
    std::vector<const char*> buttons;
  };
  for (const Page& page : std::vector<Page>{
           {[] {
              Show("Menu/Step1", false);
              Show("Menu/Step2", true);
            },
            {"Brenna", "Isolde", "Back"}},
           {[] {
              Show("Menu/Step2", false);
              Show("Menu/AreYouSure", true);
            },
            {"Yes", "No"}},
           {[] {
              Show("Menu/AreYouSure", false);
              Show("Menu/Step1", true);
              Show("Menu/Step1/Start", false);
              Show("Menu/Step1/Resume", true);
              Show("Menu/Step1/NewGame", true);
            },
            {"Resume", "NewGame"}},
       }) {
    page.show();
    StepFrames(2);
    for (const char* name : page.buttons) ExpectTitleButton(name);
  }
  EXPECT_EQ(LogLines(LogType::Warning), std::vector<std::string>{});
  EXPECT_EQ(LogLines(LogType::Error), std::vector<std::string>{});
}

TEST_F(TitleSceneTest, GermanFromTheBubbleChangesTheTitlesTextsAndItsLogo) {
  OpenTitle();
  auto* logo = GameObject::Find("Logo")->GetComponent<LogoSwitch>();
  ASSERT_EQ(GameObject::Find("Logo")->GetComponent<SpriteRenderer>()->sprite, logo->defaultLogo);
  TapThrough("SpeechBubble");
  StepSeconds(1.5f);
  const LanguageScreen::Button* german = nullptr;
  for (const LanguageScreen::Button& b : LanguageScreen::buttons) {
    if (b.language == Language::German) german = &b;
  }
  ASSERT_NE(german, nullptr);
  const Vector3 s = Camera::main()->WorldToScreenPoint(german->collider.get()->bounds().center);
  InputDriver::Tap({s.x, s.y});
  StepSeconds(1.5f);

  EXPECT_EQ(LanguageSet::GetLanguage(), Language::German);
  EXPECT_EQ(GameObject::Find("Start")->GetComponent<Typeset>()->text(), "Starten");
  EXPECT_EQ(GameObject::Find("Beta")->GetComponent<Typeset>()->text(), "Sag uns deine Meinung");
  EXPECT_EQ(GameObject::Find("SpeechBubble/Text")->GetComponent<Typeset>()->text(), "Deutsch");
  std::shared_ptr<Sprite> germanLogo;
  for (const LogoSwitch::LanguageLogo& l : logo->logos) {
    if (l.language == Language::German) germanLogo = l.logo;
  }
  ASSERT_NE(germanLogo, nullptr);
  SpriteRenderer* shown = GameObject::Find("Logo")->GetComponent<SpriteRenderer>();
  EXPECT_EQ(shown->sprite, germanLogo);
  EXPECT_FLOAT_EQ(shown->color.a, 1) << "the crossfade has ended";
  EXPECT_FALSE(GameObject::Find("Languages")) << "the screen closes after a choice";
  EXPECT_TRUE(GameObject::Find("Start")) << "and the menu's buttons are back";
}

TEST_F(TitleSceneTest, TheKnobDraggedSetsTheMasterVolumeAndItsStoredPreference) {
  OpenTitle();
  TapThrough("Gear");
  StepSeconds(1.5f);
  TapThrough("Volume");
  // The menu camera shows ten units over the screen's height: the knob goes one unit
  // left, from 0.75 to the middle of the four-unit track.
  const float unit = static_cast<float>(Screen::height()) / 10;
  const Vector2 from = PixelOf("Knob");
  InputDriver::Press(from);
  StepFrames(2);
  InputDriver::Move({from.x - unit, from.y});
  StepFrames(2);
  InputDriver::Release();
  StepFrames(2);

  EXPECT_NEAR(VolumeSlider::GetVolume(), 0.5f, 1e-3f);
  EXPECT_NEAR(PlayerPrefs::GetFloat(VolumeSlider::kPrefKey), -0.25f, 1e-3f);
  float last = -1;
  for (const AurixCall& call : Aurix::calls()) {
    if (call.op == AurixOp::SetRTPC && call.name == VolumeSlider::kRtpc) last = call.number;
  }
  EXPECT_NEAR(last, 0.5f, 1e-3f);

  // The next title start finds the knob where it was left.
  OpenTitle();
  TapThrough("Gear");
  StepSeconds(1.5f);
  TapThrough("Volume");
  EXPECT_NEAR(GameObject::Find("Knob")->transform()->localPosition().x, 0, 1e-3f);
}

TEST_F(TitleSceneTest, TapsDuringTheSlideAndPressesDraggedAwayLeaveTheTitleUsable) {
  OpenTitle();
  const Vector2 start = PixelOf("Start");
  const Vector2 bubble = PixelOf("SpeechBubble");
  const Vector2 beta = PixelOf("Beta");
  InputDriver::Tap(PixelOf("Gear"));
  StepFrames(3);
  ASSERT_TRUE(Controll::IsBlocked()) << "the settings slide blocks input";
  // The start button's place and the bubble while the picture slides aside.
  InputDriver::Tap(start);
  StepFrames(2);
  InputDriver::Tap(bubble);
  StepFrames(2);
  StepSeconds(1.5f);
  EXPECT_FALSE(Controll::IsBlocked());
  EXPECT_TRUE(Settings::AreVisible);
  EXPECT_TRUE(ExperienceAnim::ShowingSettings);
  EXPECT_FALSE(ExperienceAnim::ShowingLanguages) << "the bubble is off during the slide";
  EXPECT_FALSE(ExperienceAnim::AnimatedOut) << "start is off during the slide";

  TapThrough("Close");
  StepSeconds(1.5f);
  ASSERT_FALSE(Controll::IsBlocked());
  ASSERT_TRUE(GameObject::Find("Start"));
  // Pressed on start, released on the survey link: neither acts.
  InputDriver::Press(start);
  StepFrames(2);
  InputDriver::Move(beta);
  StepFrames(1);
  InputDriver::Release(beta);
  StepFrames(2);
  EXPECT_FALSE(ExperienceAnim::AnimatedOut);
  EXPECT_TRUE(GameObject::Find("Start"));
  EXPECT_FALSE(Controll::IsBlocked());

  TapThrough("Start");
  StepFrames(2);
  EXPECT_TRUE(ExperienceAnim::AnimatedOut) << "a plain tap still starts";
  EXPECT_FALSE(GameObject::Find("Start"));
}

}  // namespace
}  // namespace game::testing
