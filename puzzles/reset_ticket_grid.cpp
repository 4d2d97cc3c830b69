#include "puzzles/reset_ticket_grid.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "framework/sound/audio_manager.h"
#include "puzzles/draw_grid_line.h"
#include "puzzles/grid_manager.h"
#include "puzzles/ticket_booth.h"
#include "puzzles/turn_control.h"

namespace game {

using namespace engine;

void ResetTicketGrid::Awake() { collider_ = GetComponent<Collider>(); }

bool ResetTicketGrid::IveBeenTapped() const { return TurnControl::IveBeenTapped(collider_.get()); }

void ResetTicketGrid::Update() {
  if (!TicketBooth::ZoomedIn) return;
  if (Input::GetMouseButtonDown(0) && !isActive && IveBeenTapped()) {
    isActive = true;
    if (GameObject* go = notPressed.get()) go->SetActive(false);
    if (GameObject* go = pressed.get()) go->SetActive(true);
    AudioManager::Instance()->TriggerEvent("_01trainstation_train_reset", gameObject());
    if (GridManager* man = gridMan.get()) man->Reset();
    if (DrawGridLine* grid = drawMan.get()) grid->Reset();
  }
  if (Input::GetMouseButtonUp(0) && isActive) {
    if (GameObject* go = notPressed.get()) go->SetActive(true);
    if (GameObject* go = pressed.get()) go->SetActive(false);
    isActive = false;
  }
}

}  // namespace game
