/*
 * The input service's event starts a press and Update ends it, the two sharing isActive and
 * mouseDownPosition. While disabled the button is unsubscribed, so the service cannot start a
 * press on it. A good press reaches the lock only as a flag, which the lock acts on in its own
 * Update.
 */
#include "puzzles/click_mail_button.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "framework/input/controll.h"
#include "framework/input/own_tap.h"
#include "framework/sound/audio_manager.h"
#include "puzzles/combination_manager.h"

namespace game {

using namespace engine;

void ClickMailButton::OnEnable() {
  col = GetComponent<Collider>();
  Controll::onTappedCollider.Add(this, [this](Collider* collider, bool tapStart) {
    Controll_onTappedCollider(collider, tapStart);
  });
}

void ClickMailButton::OnDisable() {
  Controll::onTappedCollider.Remove(this);
  // A press cut off by the room going away must not act on the next release.
  if (isActive) {
    isActive = false;
    ShowPressed(false);
  }
}

void ClickMailButton::Controll_onTappedCollider(Collider* collider, bool tapStart) {
  if (!OwnTap::Press(collider, tapStart, col.get(), isActive, mouseDownPosition)) return;
  AudioManager::Instance()->TriggerEvent("intr_press_bre", gameObject());
  ShowPressed(true);
}

void ClickMailButton::Update() {
  if (!isActive) return;
  const bool near = OwnTap::Released(isActive, mouseDownPosition, kTapPixels);
  // Released gives false both for a press still held and for a release too far away; isActive,
  // read after the call, tells them apart.
  if (isActive) return;  // still held
  if (near) {
    if (isButton && isSolved) {
      if (CombinationManager* lock = combMan.get()) lock->ButtonPressed();
    }
    AudioManager::Instance()->TriggerEvent("pb_button_release_wrong", gameObject());
  }
  ShowPressed(false);
}

void ClickMailButton::ShowPressed(bool pressed) {
  if (GameObject* on = buttonOn.get()) on->SetActive(!pressed);
  if (GameObject* off = buttonOff.get()) off->SetActive(pressed);
}

}  // namespace game
