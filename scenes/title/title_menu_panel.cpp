#include <string>
#include <utility>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/font_asset.h"
#include "engine/text/typeset.h"
#include "framework/scenes/load_sister_level.h"
#include "interface/back_to_experience_piece.h"
#include "interface/beta_survey_link.h"
#include "interface/confirm_choice.h"
#include "interface/continue_title.h"
#include "interface/experience_anim.h"
#include "interface/logo_switch.h"
#include "interface/main_menu.h"
#include "interface/main_menu_gear.h"
#include "interface/menu_fade.h"
#include "interface/menu_hover.h"
#include "interface/mouse_hover.h"
#include "interface/start_title.h"
#include "scenes/title/title_screen_pieces.h"

namespace game::title {

using namespace engine;

namespace {

// The press sound of the title's big buttons; the bank has no menu events of its own.
constexpr const char* kPressSound = "intr_press_bre";
constexpr const char* kHoverSound = "touch_hard_wood";

// A sprite of `size` units (100 pixels to the unit).
SceneNode Sheet(SceneNode parent, std::string name, const char* sprite, const Vector3& at,
                const Vector3& size, Color color, int order) {
  SceneNode node = parent.Child(std::move(name)).At(at).Scaled(size);
  node.Add<SpriteRenderer>([sprite, color, order](SpriteRenderer& sr) {
    sr.sprite = SquareSprite(sprite, 100);
    sr.color = color;
    sr.SetSortingOrder(order);
  });
  return node;
}

// A captioned tap target on "Default": the caption is the button's own text.
SceneNode TextButton(SceneNode parent, std::string name, const char* id, const Vector3& at,
                     const Vector3& box = {4, 1.2f, 1}) {
  SceneNode node = Caption(parent, std::move(name), id, "Default", at);
  node.Add<BoxCollider>([box](BoxCollider& c) { c.size = box; });
  return node;
}

// A text button that grows under the desktop pointer.
void Hover(SceneNode node) {
  node.Add<MouseHover>([](MouseHover& m) {
    m.fontSizeExit = 6;
    m.fontSizeEnter = 7;
    m.hover = kHoverSound;
  });
}

// The picture with the logo over it, the slides' overlays and the fade to black.
void BuildPicture(SceneBuilder& b, Camera* camera) {
  SceneNode root = b.Object("ExperienceAnim");
  auto* anim = root.Add<ExperienceAnim>([](ExperienceAnim& a) {
    a.sideMove = -5;
    a.sideMove2 = -6;
    a.downMove = -16;
    a.textMove = 3.5f;
  });
  // Picture and logo rest at the origin of "Title", behind the buttons.
  SceneNode title = root.Child("Title").At({0, 2, 4});
  Sheet(title, "Picture", "TitlePicture", {}, {14, 8, 1}, Color::white, 0);
  SceneNode logo = Sheet(title, "Logo", "Logo_English", {}, {7, 2.5f, 1}, Color::white, 1);
  logo.Add<LogoSwitch>([](LogoSwitch& l) {
    l.defaultLogo = SquareSprite("Logo_English", 100);
    for (auto [language, name] : {std::pair{Language::Danish, "Logo_Danish"},
                                  {Language::Svenska, "Logo_Svenska"},
                                  {Language::German, "Logo_German"},
                                  {Language::French, "Logo_French"},
                                  {Language::Chinese, "Logo_Chinese"},
                                  {Language::Japanese, "Logo_Japanese"},
                                  {Language::Korean, "Logo_Korean"},
                                  {Language::Spanish, "Logo_Spanish"},
                                  {Language::BrazilianPortuguese, "Logo_BrazilianPortuguese"}})
      l.logos.push_back({language, SquareSprite(name, 100)});
  });
  // Over everything of the title, under the pages and the language grid.
  Sheet(root, "Overlay", "Overlay", {0, 0, 1}, {40, 24, 1}, Color(0.06f, 0.05f, 0.08f, 0), 5)
      .Inactive();
  Sheet(root, "Overlay2", "Overlay2", {0, 0, 1}, {40, 24, 1}, Color(0, 0, 0, 0), 5).Inactive();
  SCENE_LINK(b, anim, image, "ExperienceAnim/Title/Picture");
  SCENE_LINK(b, anim, text, "ExperienceAnim/Title/Logo");
  SCENE_LINK(b, anim, overlay, "ExperienceAnim/Overlay");
  SCENE_LINK(b, anim, overlay2, "ExperienceAnim/Overlay2");
  SCENE_LINK(b, anim, menu, "Menu");

  // A unit in front of the camera the plane covers its whole view.
  b.Object("FadePlane", camera->gameObject())
      .At({0, 0, 1})
      .Scaled({4, 3, 1})
      .Add<SpriteRenderer>([](SpriteRenderer& sr) {
        sr.sprite = SquareSprite("Fade", 100);
        sr.color = Color(0, 0, 0, 0);
        sr.SetSortingOrder(100);
        sr.SetEnabled(false);
      });
  auto* fade = b.Object("MenuFade").Add<MenuFade>();
  SCENE_LINK(b, fade, fadePlane, "Main Camera/FadePlane");
}

// Page 1: start, or resume and new game.
void BuildFirstStep(SceneBuilder& b, SceneNode menu) {
  SceneNode step1 = menu.Child("Step1");
  step1.Add<MainMenuGear>();
  struct Entry {
    const char* name;
    const char* id;
    float y;
  };
  // Start without a saved game; new game below resume with one. Resume takes start's place.
  for (const Entry& e :
       {Entry{"Start", "Title_Start", -2.5f}, Entry{"NewGame", "Title_NewGame", -4}}) {
    SceneNode button = TextButton(step1, e.name, e.id, {0, e.y, 0});
    // Both lead through the pages to the sister choice.
    auto* start = button.Add<StartTitle>([](StartTitle& s) { s.sound = kPressSound; });
    SCENE_LINK(b, start, step1, "Menu/Step1");
    SCENE_LINK(b, start, step2, "Menu/Step2");
  }
  TextButton(step1, "Resume", "Title_Continue", {0, -2.5f, 0}).Add<ContinueTitle>([](auto& c) {
    c.sound = kPressSound;
  });
}

// Page 2, the sister choice, and the confirmation it leads to.
void BuildSecondStep(SceneBuilder& b, SceneNode menu) {
  SceneNode step2 = menu.Child("Step2").Inactive();
  Caption(step2, "Question", "Title_ChooseSister", "Default", {0, 1.5f, 0});
  for (bool brenna : {true, false}) {
    // The sisters' names are the same in every language.
    SceneNode button = step2.Child(brenna ? "Brenna" : "Isolde")
                           .Layer("Default")
                           .At({brenna ? -3.0f : 3.0f, -1.5f, 0});
    button.Add<Typeset>([brenna](Typeset& t) {
      t.SetFont(FontAsset::Default());
      t.SetFontSize(7);
      t.SetAlignment(TextAlignment::Center);
      t.SetText(brenna ? "Brenna" : "Isolde");
    });
    button.Add<BoxCollider>([](BoxCollider& c) { c.size = {4, 1.5f, 1}; });
    auto* choice = button.Add<LoadSisterLevel>([brenna](LoadSisterLevel& l) {
      l.brenna = brenna;
      l.soundBre = "intr_press_bre";
      l.soundIso = "intr_press_iso";
    });
    SCENE_LINK(b, choice, AreYouSure, "Menu/AreYouSure");
    SCENE_LINK(b, choice, intro, "Menu/Step2");
  }
  SceneNode back = TextButton(step2, "Back", "Settings_Back", {-10, -6, 0});
  Hover(back);
  auto* way = back.Add<BackToExperiencePiece>();
  SCENE_LINK(b, way, step1, "Menu/Step1");
  SCENE_LINK(b, way, step2, "Menu/Step2");

  SceneNode sure = menu.Child("AreYouSure").Inactive();
  Caption(sure, "Question", "Title_ConfirmNewGame", "Default", {0, 1.5f, 0});
  SceneNode choices = sure.Child("Choices");
  for (bool yes : {true, false}) {
    SceneNode button = TextButton(choices, yes ? "Yes" : "No", yes ? "Title_Yes" : "Title_No",
                                  {yes ? -3.0f : 3.0f, -1.5f, 0});
    Hover(button);
    auto* confirm = button.Add<ConfirmChoice>([yes](ConfirmChoice& c) { c.yes = yes; });
    SCENE_LINK(b, confirm, AreYouSure, "Menu/AreYouSure");
    SCENE_LINK(b, confirm, intro, "Menu/Step2");
    if (yes) {
      SCENE_LINK(b, confirm, choices, "Menu/AreYouSure/Choices");
      SCENE_LINK(b, confirm, loading, "Menu/AreYouSure/Loading");
      SCENE_LINK(b, confirm, beta, "Menu/Beta");
    }
  }
  Caption(sure, "Loading", "Title_Loading", "Default", {0, -1.5f, 0}).Inactive();
}

}  // namespace

void BuildTitleMenuPanel(SceneBuilder& b, Camera* camera) {
  SceneNode menu = b.Object("Menu");
  auto* main = menu.Add<MainMenu>([](MainMenu& m) { m.levelToLoad = 1; });
  SCENE_LINK(b, main, startGame, "Menu/Step1/Start");
  SCENE_LINK(b, main, resume, "Menu/Step1/Resume");
  SCENE_LINK(b, main, newGame, "Menu/Step1/NewGame");
  BuildFirstStep(b, menu);
  BuildSecondStep(b, menu);

  // The survey link in the lower right corner, in view on both pages.
  SceneNode beta = TextButton(menu, "Beta", "Title_Survey", {10.5f, -6.5f, 0}, {6, 1, 1});
  beta.Add<BetaSurveyLink>([](BetaSurveyLink& l) { l.URL = "https://clockworld.example/survey"; });

  auto* hover = menu.Add<MenuHover>();
  SCENE_LINK(b, hover, buttons, "Menu/Step1/Start");
  SCENE_LINK(b, hover, buttons, "Menu/Step1/Resume");
  SCENE_LINK(b, hover, buttons, "Menu/Step1/NewGame");
  SCENE_LINK(b, hover, buttons, "Menu/Beta");

  BuildPicture(b, camera);
}

}  // namespace game::title
