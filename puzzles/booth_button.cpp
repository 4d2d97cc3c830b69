/*
 * Update turns the pointer's down and up into a held state: isActive is set by a press that hits
 * the button, and only then does a release count, so one that began elsewhere changes nothing.
 */
#include "puzzles/booth_button.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "puzzles/ticket_booth.h"
#include "puzzles/turn_control.h"

namespace game {

using namespace engine;

void BoothButton::Awake() { collider_ = GetComponent<Collider>(); }

bool BoothButton::IveBeenTapped() const { return TurnControl::IveBeenTapped(collider_.get()); }

void BoothButton::ShowPressed(bool down) {
  if (GameObject* go = notPressed.get()) go->SetActive(!down);
  if (GameObject* go = pressed.get()) go->SetActive(down);
}

void BoothButton::Update() {
  if (!TicketBooth::ZoomedIn) return;
  if (Input::GetMouseButtonDown(0) && !isActive && IveBeenTapped()) {
    // Set before Pressed() runs, so the subclass's action already finds the button held.
    isActive = true;
    ShowPressed(true);
    Pressed();
  }
  if (Input::GetMouseButtonUp(0) && isActive) {
    ShowPressed(false);
    isActive = false;
  }
}

}  // namespace game
