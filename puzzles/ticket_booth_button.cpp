#include "puzzles/ticket_booth_button.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/platform/application.h"
#include "framework/sound/audio_manager.h"
#include "puzzles/draw_grid_line.h"
#include "puzzles/grid_manager.h"
#include "puzzles/ticket_booth.h"
#include "puzzles/turn_control.h"

namespace game {

using namespace engine;

namespace {

void ShowLook(const Ref<GameObject>& look, bool show) {
  if (GameObject* go = look.get()) go->SetActive(show);
}

}  // namespace

void TicketBoothButton::Awake() { collider_ = GetComponent<Collider>(); }

bool TicketBoothButton::IveBeenTapped() const {
  return TurnControl::IveBeenTapped(collider_.get());
}

void TicketBoothButton::Update() {
  if (!TicketBooth::ZoomedIn) return;
  if (Input::GetMouseButtonDown(0) && !isActive && IveBeenTapped()) {
    isActive = true;
    ShowLook(notPressed, false);
    ShowLook(pressed, true);
    // Every press sounds, also one that cannot move the train.
    AudioManager* audio = AudioManager::Instance();
    audio->TriggerEvent("intr_press_iso", gameObject());
    audio->TriggerEvent("_01trainstation_train_move_machine", gameObject());
    DrawGridLine* grid = draw.get();
    if (Application::isEditor() && Input::GetKey(KeyCode::LeftShift)) {
      if (grid) grid->AlreadySolved(true);
    } else if (grid && grid->CanMoveTrain(ticBut)) {
      if (GridManager* man = gridMan.get()) man->ButtonPressed(ticBut);
    }
  }
  if (Input::GetMouseButtonUp(0) && isActive) {
    ShowLook(notPressed, true);
    ShowLook(pressed, false);
    isActive = false;
  }
}

}  // namespace game
