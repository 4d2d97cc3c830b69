/*
 * Update posts both events itself, with isActive making sure that the release event follows only a
 * press that hit this prop.
 */
#include "puzzles/clicked.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "framework/input/controll.h"
#include "framework/sound/audio_manager.h"
#include "puzzles/turn_control.h"

namespace game {

using namespace engine;

bool Clicked::IveBeenTapped() const { return TurnControl::IveBeenTapped(GetComponent<Collider>()); }

void Clicked::Update() {
  if (Input::GetMouseButtonDown(0) && !isActive && IveBeenTapped()) {
    isActive = true;
    mouseDownPosition = Controll::PointerPosition();
    AudioManager::Instance()->TriggerEvent(eventAurix, gameObject());
  }
  // A separate test, not an else: a press and release seen in one frame post both events, in
  // order.
  if (Input::GetMouseButtonUp(0) && isActive) {
    AudioManager::Instance()->TriggerEvent(eventAurix2, gameObject());
    isActive = false;
  }
}

}  // namespace game
