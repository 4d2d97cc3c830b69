/*
 * Start looks up the lid's ClickWellLid once, and the trigger callbacks then report the tagged
 * collider to it: entering calls RemoveInt and leaving calls AddInt, so a full pass makes one of
 * each. Without that component they do nothing.
 */
#include "levels/level1/well_lid_trigger.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "levels/level1/click_well_lid.h"

namespace game {

void WellLidTrigger::Start() {
  engine::GameObject* l = lid.get();
  cLid = l ? l->GetComponent<ClickWellLid>() : nullptr;
  if (!cLid) {
    engine::Debug::LogWarning("WellLidTrigger '{0}': no ClickWellLid on its lid",
                              gameObject()->name());
  }
}

void WellLidTrigger::OnTriggerEnter(engine::Collider* other) {
  if (other && other->CompareTag(kLidTag)) {
    if (ClickWellLid* l = cLid.get()) l->RemoveInt();
  }
}

void WellLidTrigger::OnTriggerExit(engine::Collider* other) {
  if (other && other->CompareTag(kLidTag)) {
    if (ClickWellLid* l = cLid.get()) l->AddInt();
  }
}

}  // namespace game
