/*
 * A press event from the input service marks the ticket as held, and Update waits for the matching
 * release before it shows the half and plays the parchment sound.
 */
#include "puzzles/click_ticket.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "framework/input/controll.h"
#include "framework/input/own_tap.h"
#include "framework/sound/audio_manager.h"

namespace game {

using namespace engine;

void ClickTicket::OnEnable() {
  col = GetComponent<Collider>();
  Controll::onTappedCollider.Add(this, [this](Collider* collider, bool tapStart) {
    Controll_onTappedCollider(collider, tapStart);
  });
}

// The handler captures this, so it must be removed under the same key it was added with.
void ClickTicket::OnDisable() { Controll::onTappedCollider.Remove(this); }

void ClickTicket::Controll_onTappedCollider(Collider* collider, bool tapStart) {
  OwnTap::Press(collider, tapStart, col.get(), isActive, mouseDownPosition);
}

void ClickTicket::Update() {
  if (!OwnTap::Released(isActive, mouseDownPosition, kTapPixels)) return;
  if (GameObject* half = ticketHalf.get()) half->SetActive(true);
  AudioManager::Instance()->TriggerEvent("parchment", gameObject());
}

}  // namespace game
