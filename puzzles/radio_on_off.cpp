#include "puzzles/radio_on_off.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace game {

namespace {

void Show(engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* go = object.get()) go->SetActive(shown);
}

}  // namespace

void RadioOnOff::OnTriggerEnter(engine::Collider* other) {
  if (other && other->CompareTag("Lever")) Switch(true);
}

void RadioOnOff::OnTriggerExit(engine::Collider* other) {
  if (other && other->CompareTag("Lever")) Switch(false);
}

void RadioOnOff::Switch(bool leverInside) {
  // The off zone touches only the station zones: the light and the text stay as the on
  // zone left them.
  if (isON) {
    Show(triggers, leverInside);
    Show(light, leverInside);
    Show(stationText, leverInside);
  } else {
    Show(triggers, !leverInside);
  }
}

}  // namespace game
