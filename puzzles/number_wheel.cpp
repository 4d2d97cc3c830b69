/*
 * Rolls a wheel from the pointer's vertical movement. A press that starts on the wheel's collider
 * sets isActive, held frames add to angle and call Held, and the release calls LetGo before
 * starting the snap routine.
 */
#include "puzzles/number_wheel.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/screen/screen.h"
#include "framework/input/controll.h"
#include "puzzles/turn_control.h"

namespace game {

using namespace engine;

void NumberWheel::DisableCol() {
  if (Collider* c = collider.get()) c->SetEnabled(false);
}

bool NumberWheel::IveBeenTapped() const { return TurnControl::IveBeenTapped(collider.get()); }

void NumberWheel::Start() {
  angle = transform()->localEulerAngles().z;
  collider = GetComponent<Collider>();
}

void NumberWheel::Update() {
  if (Input::GetMouseButtonDown(0) && !isActive && IveBeenTapped()) {
    isActive = true;
    oldFingerPos = Controll::PointerPosition();
  }
  if (Input::GetMouseButton(0) && isActive) {
    const Vector3 pointer = Controll::PointerPosition();
    const float dy = pointer.y - oldFingerPos.y;
    oldFingerPos = pointer;
    // dy covers one frame, since oldFingerPos has just been moved up: 108 pixels on a screen 1080
    // high add 15 degrees.
    angle += dy * kDegreesPerScreenHeight / static_cast<float>(Screen::height());
    transform()->SetLocalEulerAngles({0, 0, angle});
    Held();
  }
  if (Input::GetMouseButtonUp(0) && isActive) {
    isActive = false;
    LetGo();
    // The routine gets pointers to this wheel's own angle and isActive.
    StartRoutine(TurnControl::SnapAnimation(&angle, &isActive, transform(), kSteps, kSnapSpeed));
  }
}

}  // namespace game
