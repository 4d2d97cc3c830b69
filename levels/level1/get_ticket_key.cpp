/*
 * Hands the player the ticket-booth button: a tap starts a routine that raises it and passes it to
 * the item overlay, whose closing callback records the find and saves. Two flags guard the path:
 * taking_ drops repeated taps, and rising_ marks the stretch that a disable must roll back. Once
 * the find is recorded, Awake removes both objects on a later load.
 */
#include "levels/level1/get_ticket_key.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/core/sister_set.h"
#include "framework/input/cut_scene.h"
#include "framework/save/save_system.h"
#include "framework/sound/audio_manager.h"
#include "interface/local_ui_anchor.h"
#include "levels/level1/machine_listener.h"

namespace game {

using namespace engine;

void GetTicketKey::Awake() {
  if (!FoundTicketBoothButton) return;
  if (GameObject* b = button.get()) Destroy(b);
  Destroy(gameObject());
}

void GetTicketKey::Update() {
  // Polled each frame, because the machine's opening is read from a static flag and not announced
  // here.
  if (Collider* c = myCollider.get()) {
    c->SetEnabled(!FoundTicketBoothButton && MachineListener::OpenedUp);
  }
}

void GetTicketKey::TapReaction() {
  // The collider stays under the finger while the button rises and shows.
  if (taking_) return;
  taking_ = true;
  StartRoutine(RiseRoutine());
  AudioManager* audio = AudioManager::Instance();
  audio->TriggerEvent("well_push_button_clicked", gameObject());
  audio->TriggerEvent(SisterSet::Brenna() ? "intr_press_bre" : "intr_press_iso", gameObject());
}

void GetTicketKey::OnDisabled() {
  if (!rising_) return;
  // Cut off mid-rise: the input block goes with the routine (its CutScene::Block) and the
  // button back into the chest, so a later tap starts afresh.
  rising_ = false;
  taking_ = false;
  StopAllRoutines();
  if (GameObject* b = button.get()) b->transform()->SetLocalPosition(riseStart_);
}

Routine GetTicketKey::RiseRoutine() {
  CutScene::Block block;
  rising_ = true;
  GameObject* b = button.get();
  riseStart_ = b ? b->transform()->localPosition() : Vector3::zero;
  const Vector3 top = riseStart_ + Vector3(0, kRise, 0);
  float t = 0;
  while (t < 1) {
    // One second in all, eased: at t = 0.25 SmoothStep gives 0.156, so the button is about 0.31 of
    // its 2 units up.
    t += Time::deltaTime();
    if (GameObject* now = button.get()) {
      now->transform()->SetLocalPosition(
          Vector3::Lerp(riseStart_, top, Mathf::SmoothStep(0, 1, t)));
    }
    co_await NextFrame();
  }
  // From here a disable no longer puts the button back, as the overlay takes it over; taking_
  // stays set so no second show can start.
  rising_ = false;
  if (SpriteRenderer* sr = buttonRenderer.get()) sr->SetSortingOrder(kOverlayOrder);
  const Ref<GetTicketKey> self(this);
  LocalUIAnchor::ShowAndTake(localUIShow, [self] {
    if (GetTicketKey* key = self.get()) key->gameObject()->SetActive(false);
    // Set and saved in the callback, so leaving the game during the show does not count as having
    // the button.
    FoundTicketBoothButton = true;
    SaveSystem::Save();
  });
  block.End();
}

}  // namespace game
