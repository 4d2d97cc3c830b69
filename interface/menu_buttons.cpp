/*
 * Switches panels by activating one object and deactivating another, with isStart choosing which
 * menu counts as the current one; empty references are skipped.
 */
#include "interface/menu_buttons.h"

#include "engine/core/game_object.h"
#include "engine/platform/application.h"
#include "framework/scenes/scene_loading.h"

namespace game {

using namespace engine;

namespace {
void Show(const Ref<GameObject>& object, bool show) {
  if (GameObject* go = object.get()) go->SetActive(show);
}
}  // namespace

void MenuButtons::Start() {
  Show(Current(), true);
  // The menu that is not current is hidden too, so both may be left active in the scene.
  Show(isStart ? mainMenu : mainMenuStart, false);
}

void MenuButtons::HowToPlay() {
  Show(Current(), false);
  Show(howText, true);
}

void MenuButtons::Volume() {
  Show(Current(), false);
  Show(volSlider, true);
}

void MenuButtons::LanguageSelect() {
  Show(Current(), false);
  Show(languages, true);
}

void MenuButtons::ReturnToMenu() {
  Show(Current(), true);
  Show(howText, false);
  Show(volSlider, false);
  if (isStart) Show(languages, false);
}

void MenuButtons::ReturnToGame() { Show(allMenus, false); }

void MenuButtons::Exit() {
  if (isStart) {
    Application::Quit();
  } else {
    StartRoutine(LoadLevel());
  }
}

// The co_return makes this a coroutine that StartRoutine can take, although it never waits.
Routine MenuButtons::LoadLevel() {
  SceneLoading::Load("TitleScreen_New");
  co_return;
}

}  // namespace game
