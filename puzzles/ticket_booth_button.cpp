/*
 * Sounds the press, then asks the grid whether the train can go this button's way, and only then
 * passes the direction on to the GridManager.
 */
#include "puzzles/ticket_booth_button.h"

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "framework/input/developer_keys.h"
#include "framework/sound/audio_manager.h"
#include "puzzles/draw_grid_line.h"
#include "puzzles/grid_manager.h"

namespace game {

using namespace engine;

void TicketBoothButton::Pressed() {
  // Every press sounds, also one that cannot move the train.
  AudioManager* audio = AudioManager::Instance();
  audio->TriggerEvent("intr_press_iso", gameObject());
  audio->TriggerEvent("_01trainstation_train_move_machine", gameObject());
  DrawGridLine* grid = draw.get();
  // While the developer key is held in the editor, a press solves the grid instead of moving the
  // train.
  if (Application::isEditor() && Input::GetKey(DeveloperKeys::Of(DevKey::SolveTicketGrid))) {
    if (grid) grid->AlreadySolved(true);
  } else if (grid && grid->CanMoveTrain(ticBut)) {
    if (GridManager* man = gridMan.get()) man->ButtonPressed(ticBut);
  }
}

}  // namespace game
