/*
 * Adds up the finger's vertical movement into a wheel angle. Start finds the collider and the
 * swipe camera; a grab switches that camera off and the release switches it on again. The release
 * also hands angle to the snap by pointer, so the next grab goes on from the same field.
 */
#include "puzzles/rot_wheel.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/screen/screen.h"
#include "framework/cameras/swipe_lake_grav.h"
#include "framework/input/controll.h"
#include "puzzles/turn_control.h"

namespace game {

using namespace engine;

// Only the grab tests the collider, so a wheel held at this moment keeps turning until its
// release.
void RotWheel::DisableCol() {
  if (Collider* c = collider.get()) c->SetEnabled(false);
}

bool RotWheel::IveBeenTapped() const { return TurnControl::IveBeenTapped(collider.get()); }

void RotWheel::Start() {
  angle = transform()->localEulerAngles().z;
  collider = GetComponent<Collider>();
  if (GameObject* holder = swipeH.get()) swipeHolder = holder->GetComponent<SwipeLakeGrav>();
  if (!swipeHolder) {
    Debug::LogWarning("RotWheel on {0}: swipeH carries no SwipeLakeGrav; the camera stays on",
                      gameObject()->name());
  }
}

void RotWheel::Update() {
  if (Input::GetMouseButtonDown(0) && !isActive && IveBeenTapped()) {
    isActive = true;
    // Without this the first held frame would measure its stroke from where the last hold ended.
    oldFingerPos = Controll::PointerPosition();
    if (SwipeLakeGrav* swipe = swipeHolder.get()) swipe->SetEnabled(false);
  }
  if (Input::GetMouseButton(0) && isActive) {
    const Vector3 pointer = Controll::PointerPosition();
    const Vector3 delta = pointer - oldFingerPos;
    oldFingerPos = pointer;
    // An upward stroke of 108 pixels on a 1080-pixel screen adds -15 degrees.
    angle += delta.y * kDegreesPerScreenHeight / static_cast<float>(Screen::height());
    transform()->SetLocalEulerAngles({0, 0, angle});
  }
  if (Input::GetMouseButtonUp(0) && isActive) {
    isActive = false;
    StartRoutine(TurnControl::SnapAnimation(&angle, &isActive, transform(), kSteps, kSnapSpeed));
    if (SwipeLakeGrav* swipe = swipeHolder.get()) swipe->SetEnabled(true);
  }
}

}  // namespace game
