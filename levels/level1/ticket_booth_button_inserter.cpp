/*
 * Mounts the found button in the booth, once and for good. A tap starts the flight through the
 * local UI, and its callback switches the scene to the finished look, records that in InsertedIt
 * and saves; Awake restores the same look from that flag, without the flight.
 */
#include "levels/level1/ticket_booth_button_inserter.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/platform/application.h"
#include "framework/input/developer_keys.h"
#include "framework/save/save_system.h"
#include "framework/sound/audio_manager.h"
#include "interface/local_ui_anchor.h"
#include "levels/level1/get_ticket_key.h"

namespace game {

using namespace engine;

void TicketBoothButtonInserter::Awake() {
  if (InsertedIt) PutTheButtonIn();
}

void TicketBoothButtonInserter::TapReaction() {
  if (inserting_ || InsertedIt) return;
  // In the editor, holding K stands in for the button found in the well.
  const bool found =
      GetTicketKey::FoundTicketBoothButton ||
      (Application::isEditor() && Input::GetKey(DeveloperKeys::Of(DevKey::InsertTicketButton)));
  if (!found) return;
  inserting_ = true;
  AudioManager::Instance()->TriggerEvent("trainstation_put_button_in", gameObject());
  if (Transform* t = animButton.get()) t->gameObject()->SetActive(true);
  // The callback may run after this call has returned, so it holds a Ref and looks the component
  // up again; the flag and the save go through even if it is gone.
  const Ref<TicketBoothButtonInserter> self(this);
  LocalUIAnchor::ShowAndUse(localUIShow, [self] {
    if (TicketBoothButtonInserter* inserter = self.get()) inserter->PutTheButtonIn();
    InsertedIt = true;
    SaveSystem::Save();
  });
}

void TicketBoothButtonInserter::PutTheButtonIn() {
  Collider* c = myCollider.get();
  // Falls back on this object's own collider when none was set.
  if (!c) c = GetComponent<Collider>();
  if (c) c->SetEnabled(false);
  if (Transform* t = animButton.get()) t->gameObject()->SetActive(false);
  if (GameObject* b = button.get()) b->SetActive(true);
  if (GameObject* h = hole.get()) h->SetActive(false);
}

}  // namespace game
