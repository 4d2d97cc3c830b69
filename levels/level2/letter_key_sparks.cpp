#include "levels/level2/letter_key_sparks.h"

#include "effects/sparks/sparkler.h"
#include "engine/camera/camera.h"
#include "engine/core/bindings.h"
#include "engine/core/game_object.h"
#include "framework/fade/effect_cam.h"
#include "framework/sound/audio_manager.h"

namespace game {

using namespace engine;

void LetterKeySparks::RegisterEvents() {
  static const bool registered = [] {
    Bindings::Register<LetterKeySparks>("ShowSparks", &LetterKeySparks::ShowSparks);
    Bindings::Register<LetterKeySparks>("HideSparks", &LetterKeySparks::HideSparks);
    return true;
  }();
  (void)registered;
}

void LetterKeySparks::Awake() {
  RegisterEvents();
  keyIcon = GameObject::Find(kKeyIconPath);
}

void LetterKeySparks::OnDestroy() { Sparkler::StopSparksOf(&anchors); }

void LetterKeySparks::ShowSparks() {
  EffectCam* fx = EffectCam::Inst();
  Sparkler::ShowSparks(anchors, fx ? fx->cam.get() : nullptr);
  if (!soundID.empty()) AudioManager::Instance()->TriggerEvent(soundID, gameObject());
}

void LetterKeySparks::HideSparks() {
  if (GameObject* icon = keyIcon.get()) icon->SetActive(true);
  Sparkler::StopSparks(anchors);
}

}  // namespace game
