/*
 * Sends one event, one parameter value and one state to the audio manager on start.
 */
#include "devtools/function_calls.h"

#include "framework/sound/audio_manager.h"

namespace game {

void functionCalls::Start() {
  AudioManager* audio = AudioManager::Instance();
  audio->TriggerEvent("wob", gameObject());
  audio->SetRTPC("my_rtpc", 4, gameObject());
  audio->SetState("my_state_group", "my_state");
}

}  // namespace game
