#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/core/horvik_singleton.h"
#include "interface/text/language.h"

namespace engine {
class Camera;
class Collider;
class FontAsset;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

// The title's language picker: a grid of buttons, one per offered language, built at
// run time and slid in beside the title picture. A choice is stored at once, every text
// on screen is fetched anew, and the screen closes 0.3 s later.
class LanguageScreen : public HorvikSingleton<LanguageScreen> {
 public:
  // One button of the grid.
  class Button {
   public:
    Language language = Language::English;
    engine::Ref<engine::Collider> collider;
    engine::Ref<engine::GameObject> gO;  // the screen's object, the click sound's emitter
    engine::Ref<engine::SpriteRenderer> glow;
    engine::Ref<LanguageScreen> lS;
    bool animating = false;  // a click pulse runs

    // Chooses the language when hitCollider is this button's.
    bool GotClicked(engine::Collider* hitCollider);
    // Hover scale (unless pulsing) and the glow easing towards the current language.
    void HoverUpdate(engine::Collider* hitCollider, Language currentLanguage);
    void PrepareGlow();
    // The 0.25 s click pulse, run by the screen.
    engine::Routine ClickAnim();
  };

  // Scene values.
  engine::Ref<engine::GameObject> group;  // holds the buttons
  // The template: a Typeset whose rect gives the cell size, a collider on "Default" and,
  // as its first child, the glow's sprite renderer.
  engine::Ref<engine::GameObject> languageButtonDummy;
  engine::Ref<engine::Camera> cam;  // sees the buttons
  std::shared_ptr<engine::FontAsset> defaultFont, chineseFont, japaneseFont, koreanFont;

  bool showL = false;  // the screen is shown
  bool canClick = true;

  static inline std::vector<Button> buttons;

  static constexpr float kHoverScale = 1.15f;
  static constexpr float kCurrentGlow = 0.45f;

  // Opens the screen when it is closed, closes it when it is open.
  static void GoToLanguageScreen();
  // Closes at once, without a slide (the settings panel pushed it aside).
  static void HideLanguages();

  void Awake() override;
  void Start() override;
  void Update() override;

  void SetSpeechBubble();
  std::shared_ptr<engine::FontAsset> GetFont(Language language) const;
  engine::Routine DelayedBack();

 private:
  void Build();
  // Every text component on screen fetches its line in the new language.
  static void RefreshTexts();

  std::function<void()> openedCallback;
  std::function<void()> closedCallback;
};

}  // namespace game
