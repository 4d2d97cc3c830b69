/*
 * A tap posts the sound, then calls LoadGame with false, where ConfirmChoice's yes passes true.
 */
#include "interface/continue_title.h"

#include "framework/sound/audio_manager.h"
#include "interface/main_menu.h"

namespace game {

void ContinueTitle::TapAction() {
  AudioManager::Instance()->TriggerEvent(sound, gameObject());
  MainMenu::LoadGame(false);
}

}  // namespace game
