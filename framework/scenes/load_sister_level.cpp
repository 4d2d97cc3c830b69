/*
 * Makes a sister button answer taps reported by Controll while it is enabled. OnTap passes each
 * report to OwnTap along with the button's own collider and press state, and Update acts once
 * OwnTap reports the release.
 */
#include "framework/scenes/load_sister_level.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "framework/core/sister_set.h"
#include "framework/input/controll.h"
#include "framework/input/own_tap.h"
#include "framework/sound/audio_manager.h"

namespace game {

using namespace engine;

void LoadSisterLevel::OnEnable() {
  col = GetComponent<Collider>();
  // The lambda captures a raw this, so OnDisable has to remove the entry under the same key.
  Controll::onTappedCollider.Add(this, [this](Collider* c, bool tapStart) { OnTap(c, tapStart); });
}

void LoadSisterLevel::OnDisable() { Controll::onTappedCollider.Remove(this); }

void LoadSisterLevel::OnTap(Collider* collider, bool tapStart) {
  OwnTap::Press(collider, tapStart, col.get(), isActive, mouseDownPosition);
}

void LoadSisterLevel::Update() {
  if (!OwnTap::Released(isActive, mouseDownPosition, 15)) return;
  AudioManager::Instance()->TriggerEvent(brenna ? soundBre : soundIso, gameObject());
  SisterSet::SetSister(brenna);
  if (GameObject* sure = AreYouSure.get()) sure->SetActive(true);
  if (GameObject* hidden = intro.get()) hidden->SetActive(false);
}

}  // namespace game
