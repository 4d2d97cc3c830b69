#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
}

namespace game {

// An older panel switcher whose operations are bound to buttons in a scene: the menu,
// the how-to text, the volume slider and the languages, on the title (isStart) or in a
// level.
class MenuButtons : public engine::Component {
 public:
  engine::Ref<engine::GameObject> allMenus;       // hidden by ReturnToGame
  engine::Ref<engine::GameObject> mainMenu;       // the current menu in a level
  engine::Ref<engine::GameObject> mainMenuStart;  // the current menu on the title
  engine::Ref<engine::GameObject> howText;
  engine::Ref<engine::GameObject> volSlider;
  engine::Ref<engine::GameObject> languages;
  bool isStart = false;  // this is the title's menu, not a level's

  void Start() override;

  void HowToPlay();
  void ReturnToMenu();
  void Volume();
  void LanguageSelect();
  void ReturnToGame();
  // On the title quits the application; in a level goes back to the title.
  void Exit();
  engine::Routine LoadLevel();

 private:
  const engine::Ref<engine::GameObject>& Current() const {
    return isStart ? mainMenuStart : mainMenu;
  }
};

}  // namespace game
