/*
 * A press sends the reset sound first, then clears the grid before its drawn line; an unset
 * reference is skipped.
 */
#include "puzzles/reset_ticket_grid.h"

#include "framework/sound/audio_manager.h"
#include "puzzles/draw_grid_line.h"
#include "puzzles/grid_manager.h"

namespace game {

void ResetTicketGrid::Pressed() {
  AudioManager::Instance()->TriggerEvent("_01trainstation_train_reset", gameObject());
  if (GridManager* man = gridMan.get()) man->Reset();
  if (DrawGridLine* grid = drawMan.get()) grid->Reset();
}

}  // namespace game
