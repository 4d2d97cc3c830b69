/*
 * Handles a tap in two halves: the tap event hands the press to OwnTap, and Update polls for its
 * release, then plays the sound and shows the key. isActive and mouseDownPosition carry the press
 * between the two.
 */
#include "levels/level2/open_envelope.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "framework/input/controll.h"
#include "framework/input/own_tap.h"
#include "framework/sound/audio_manager.h"

namespace game {

using namespace engine;

void OpenEnvelope::OnEnable() {
  col = GetComponent<Collider>();
  Controll::onTappedCollider.Add(this, [this](Collider* collider, bool tapStart) {
    OwnTap::Press(collider, tapStart, col.get(), isActive, mouseDownPosition);
  });
}

void OpenEnvelope::OnDisable() { Controll::onTappedCollider.Remove(this); }

void OpenEnvelope::Update() {
  if (!OwnTap::Released(isActive, mouseDownPosition, kTapPixels)) return;
  AudioManager::Instance()->TriggerEvent("parchment", gameObject());
  if (GameObject* k = key.get()) k->SetActive(true);
}

}  // namespace game
