/*
 * The subscribed handler only records a press on the prop's collider; Update posts the sound once
 * the release turns out to be a tap.
 */
#include "puzzles/click_to_play_sound.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "framework/input/controll.h"
#include "framework/input/own_tap.h"
#include "framework/sound/audio_manager.h"

namespace game {

using namespace engine;

void ClickToPlaySound::OnEnable() {
  col = GetComponent<Collider>();
  Controll::onTappedCollider.Add(this, [this](Collider* collider, bool tapStart) {
    OwnTap::Press(collider, tapStart, col.get(), isActive, mouseDownPosition);
  });
}

// Takes the handler out by its owner key, as the lambda captures this.
void ClickToPlaySound::OnDisable() { Controll::onTappedCollider.Remove(this); }

void ClickToPlaySound::Update() {
  if (OwnTap::Released(isActive, mouseDownPosition, kTapPixels)) {
    AudioManager::Instance()->TriggerEvent(sound, gameObject());
  }
}

}  // namespace game
