/*
 * Tagged enter and exit events switch the text directly, with no count of what is inside, so the
 * latest event decides what shows, and switching the zone off hides the text.
 */
#include "puzzles/trigger_radio_station.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace game {

void TriggerRadioStation::OnTriggerEnter(engine::Collider* other) {
  if (!other || !other->CompareTag("Slider")) return;
  if (engine::GameObject* text = radioText.get()) text->SetActive(true);
}

void TriggerRadioStation::OnTriggerExit(engine::Collider* other) {
  if (!other || !other->CompareTag("Slider")) return;
  if (engine::GameObject* text = radioText.get()) text->SetActive(false);
}

void TriggerRadioStation::OnDisable() {
  if (engine::GameObject* text = radioText.get()) text->SetActive(false);
}

}  // namespace game
