#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "engine/math/ray.h"

namespace engine {
class Camera;
class Collider;
class FontAsset;
class GameObject;
class Sprite;
class SpriteRenderer;
class Typeset;
}  // namespace engine

namespace game {

class VolumeSlider;

// The settings menu of a scene: its main and volume panels, the title's gear with the
// language bubble beside it, and the back key. It takes its taps through its own cast
// on the layer "Menu", which the input service asks for first in every frame; on the
// title it slides in beside the picture, in a level it shows over a fading backdrop.
class Settings : public engine::Component {
 public:
  using Callback = std::function<void()>;

  // Scene values.
  engine::Ref<engine::Camera> settingsCam;  // draws the menu; the menu's taps are cast through it
  engine::Ref<engine::GameObject> menu;
  float xOffset = 0;  // units from the right screen edge, in the menu parent's space
  engine::Ref<engine::Collider> mainMenuBackButton;  // shown on the title only
  engine::Ref<engine::GameObject> mainPanel;
  engine::Ref<engine::Collider> closeSettings, returnToGame, how, volume, backToMenu, exitGame;
  engine::Ref<engine::GameObject> volumePanel;
  engine::Ref<engine::Collider> volumeReturn;
  engine::Ref<engine::SpriteRenderer> fade;  // the backdrop in a level
  engine::Ref<engine::SpriteRenderer> gear;
  std::vector<std::shared_ptr<engine::Sprite>> gearSprites;  // the gear shows the first
  float gearOffset = 0;  // inset from the top-left screen corner, in units
  engine::Ref<engine::GameObject> speechBubble;
  float speechBubbleOffset = 0;  // units right of the gear

  static inline bool AreVisible = false;  // the menu is open
  static inline bool MainGear = false;    // a title gear is enabled
  static inline bool IsMain = false;      // the active scene is the title
  // The scene's menu; reads empty once its scene is gone, until the next menu wakes.
  static inline engine::Ref<Settings> Inst;
  static inline engine::Ref<engine::GameObject> hoverObject;  // under the desktop pointer
  static inline engine::Ref<engine::GameObject> clickObject;  // its click pulse runs

  static constexpr float kHoverScale = 1.15f;
  // Real time a shown gear waits before it hides again, in seconds.
  static constexpr float kGearHideDelay = 5.0f;

  // Handles a press on the menu and returns whether it is visible; false in a scene
  // without a settings menu.
  static bool Interaction();
  // Hides the menu at once (the language screen pushed it aside).
  static void HideSettings();
  // The language name in the speech bubble beside the gear, in its own font.
  static void SetSpeechBubbleText(std::string text, std::shared_ptr<engine::FontAsset> font);
  // From the menu camera through the pointer; from the origin along +z without a menu.
  static engine::Ray TapRay();
  // Input is not blocked and no chapter text is typing.
  static bool GearWorks();
  // The desktop hover step: the menu button under the pointer grows.
  static void HoverReaction();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  void OnTappedCollider(engine::Collider* collider);
  void ShowHideMenu();
  void ShowMainPanel();
  void ShowVolumePanel();
  void PanelActive(engine::GameObject* panel);

  // The level's backdrop fade, 1/3 s; a newer run ends older ones.
  engine::Routine FadeAnim(Callback callBack);
  engine::Routine ShowGear(bool fadeIn);
  engine::Routine ClickAnim(engine::Ref<engine::GameObject> clickedObject);
  engine::Routine LoadLevel();

  float buttonPitch() const { return buttonHeight; }
  bool gearShowing() const { return showingGear; }

 private:
  // After AreVisible changed: the title's slide or the level's backdrop fade.
  void MenuToggle();
  void GearStep();
  void BackKey();

  engine::Color fadeColor;
  engine::Ref<engine::Collider> gearCollider;
  bool showingGear = false;
  bool canShowGear = true;
  float showGearTime = 0;  // real time since start-up, seconds
  engine::Ref<engine::SpriteRenderer> speechBubbleSR;
  engine::Ref<engine::Collider> speechBubbleCollider;
  engine::Ref<engine::Typeset> speechBubbleText;
  float buttonHeight = 0;
  engine::Ref<VolumeSlider> volumeSlider;
  std::uint32_t fadeCalls = 0;
  std::uint32_t gearCalls = 0;
};

}  // namespace game
