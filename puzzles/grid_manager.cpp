/*
 * Checks each press against the stored route and, after enough right ones, switches the scene to
 * its solved state. butCount is both the number of right presses and the index of the next
 * direction, while correctBut remembers a mistake. On waking with the level's flag set, control
 * goes to the grid's AlreadySolved, which replays the route and calls back SetToSolved.
 */
#include "puzzles/grid_manager.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "framework/save/save_system.h"
#include "framework/sound/audio_manager.h"
#include "puzzles/draw_grid_line.h"
#include "puzzles/open_fence.h"

namespace game {

using namespace engine;

void GridManager::Awake() {
  if (static_cast<int>(rightPath.size()) < kPressesToSolve) {
    Debug::LogWarning(
        "GridManager on {0}: the route has {1} directions, fewer than {2}; "
        "the grid cannot be solved by pressing",
        gameObject()->name(), rightPath.size(), kPressesToSolve);
  }
  if (!SolvedFlag()) return;
  if (DrawGridLine* grid = draw.get()) {
    grid->AlreadySolved(false);
  } else {
    Debug::LogWarning("GridManager on {0}: no grid to restore; shown as solved",
                      gameObject()->name());
    SetToSolved(false);
  }
}

// Reads the old correctBut, so after one wrong press even the right direction fails until Reset.
bool GridManager::CorrectButton(TicButton buttonType) const {
  return correctBut && butCount >= 0 && butCount < static_cast<int>(rightPath.size()) &&
         rightPath[static_cast<std::size_t>(butCount)] == buttonType;
}

void GridManager::ButtonPressed(TicButton buttonType) {
  correctBut = CorrectButton(buttonType);
  if (!correctBut) return;
  ++butCount;
  // The fifteenth right press is checked against index 14 and raises the count to 15; equality
  // keeps later presses from solving again.
  if (butCount == kPressesToSolve) SetToSolved(true);
}

void GridManager::SetToSolved(bool thisIsLive) {
  if (thisIsLive) {
    AudioManager::Instance()->TriggerEvent("_01trainstation_train_complete", gameObject());
    (isLevel2 ? SolvedLevel2 : SolvedLevel1) = true;
    // Comes after the flag is set, so the save is made with the grid already marked solved.
    SaveSystem::Save();
  }
  for (const Ref<GameObject>* button :
       {&leftButton, &upButton, &rightButton, &downButton, &resetButton}) {
    GameObject* go = button->get();
    Collider* c = go ? go->GetComponent<Collider>() : nullptr;
    if (c) c->SetEnabled(false);
  }
  if (!isLevel2) {
    if (OpenFence* fence = openFence.get()) {
      fence->Rotate();
    } else {
      Debug::LogWarning("GridManager on {0}: no fence to open", gameObject()->name());
    }
  }
  if (GameObject* go = train.get()) go->SetActive(true);
  if (GameObject* go = sparks.get()) go->SetActive(true);
}

// Restarts the count only; the marker, occupied cells and segments are cleared by
// DrawGridLine::Reset.
void GridManager::Reset() {
  AudioManager::Instance()->TriggerEvent("_01trainstation_train_reset", gameObject());
  correctBut = true;
  butCount = 0;
}

}  // namespace game
