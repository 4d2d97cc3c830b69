/*
 * Polls the count every frame and acts when it is exactly 3; moving it on to 4 keeps the chime
 * from sounding again.
 */
#include "levels/level2/basement_text_manager.h"

#include "engine/core/game_object.h"
#include "framework/sound/audio_manager.h"

namespace game {

void BasementTextManager::Update() {
  if (currText != 3) return;
  AudioManager::Instance()->TriggerEvent("gen_positive", gameObject());
  for (const engine::Ref<engine::GameObject>& glow : {text1Glow, text2Glow, text3Glow}) {
    if (engine::GameObject* g = glow.get()) g->SetActive(true);
  }
  currText = 4;  // once
}

}  // namespace game
