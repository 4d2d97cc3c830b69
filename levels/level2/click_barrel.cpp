/*
 * Pairs a press with its release: isActive records that the press began on this collider, and the
 * release then counts only if the pointer stayed near mouseDownPosition. A drag clears isActive
 * too, so the next press starts afresh.
 */
#include "levels/level2/click_barrel.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "framework/input/controll.h"
#include "framework/sound/audio_manager.h"
#include "levels/level2/barrel_manager.h"
#include "puzzles/turn_control.h"

namespace game {

using namespace engine;

void ClickBarrel::Update() {
  if (Input::GetMouseButtonDown(0) && !isActive &&
      TurnControl::IveBeenTapped(GetComponent<Collider>())) {
    isActive = true;
    mouseDownPosition = Controll::PointerPosition();
  }
  if (Input::GetMouseButtonUp(0) && isActive) {
    isActive = false;
    if (!Controll::FingerMoved(mouseDownPosition, kTapPixels)) {
      AudioManager::Instance()->TriggerEvent("intr_press_bre", gameObject());
      if (BarrelManager* m = barMan.get()) m->BarrelPressed(barrel);
    }
  }
}

}  // namespace game
