/*
 * Yes starts MainMenu's load and swaps the choices for the loading object; no swaps the panel back
 * for the intro. Each plays its own sound first, and Show passes over empty references.
 */
#include "interface/confirm_choice.h"

#include "engine/core/game_object.h"
#include "framework/sound/audio_manager.h"
#include "interface/main_menu.h"

namespace game {

using namespace engine;

namespace {
void Show(const Ref<GameObject>& object, bool show) {
  if (GameObject* go = object.get()) go->SetActive(show);
}
}  // namespace

void ConfirmChoice::TapAction() {
  if (yes) {
    AudioManager::Instance()->TriggerEvent(kYesSound, gameObject());
    MainMenu::LoadGame(true);
    Show(choices, false);
    Show(beta, false);
    Show(loading, true);
  } else {
    AudioManager::Instance()->TriggerEvent(kNoSound, gameObject());
    Show(intro, true);
    Show(AreYouSure, false);
  }
}

}  // namespace game
