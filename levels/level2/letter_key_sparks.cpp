#include "levels/level2/letter_key_sparks.h"

#include "effects/sparks/sparkler.h"
#include "engine/camera/camera.h"
#include "engine/core/bindings.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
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
  // The icon waits hidden until the key is taken, and a path lookup sees only shown
  // objects: its row is looked up, then the icon under it.
  const std::string_view path(kKeyIconPath);
  const std::size_t last = path.rfind('/');
  GameObject* row = GameObject::Find(path.substr(0, last));
  Transform* icon = row ? row->transform()->Find(path.substr(last + 1)) : nullptr;
  keyIcon = icon ? icon->gameObject() : nullptr;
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
