/*
 * Lets the pointer grab a handle, aim it and release it to a snap. Start records the resting
 * position that the release restores. Update tests grab, hold and release in that order, so a
 * press already aims the handle in its own frame.
 */
#include "puzzles/rot.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "puzzles/turn_control.h"

namespace game {

using namespace engine;

bool Rot::IveBeenTapped() const { return TurnControl::IveBeenTapped(GetComponent<Collider>()); }

void Rot::Start() {
  const Vector3 p = transform()->position();
  handleXpos = p.x;
  handleYpos = p.y;
  handleZpos = p.z;
  angle = transform()->localEulerAngles().z;
  collider = GetComponent<Collider>();
}

void Rot::Update() {
  if (Input::GetMouseButtonDown(0) && !isActive && settime == 0 && IveBeenTapped()) {
    isActive = true;
  }
  if (isActive && Input::GetMouseButton(0) && settime == 0) {
    transform()->SetPosition({handleXpos, handleYpos, handleZpos - 1});
    float pointerAngle = 0;
    if (TurnControl::PointerAngleAround(transform()->position(), pointerAngle)) {
      transform()->SetRotation(Quaternion::Euler(0, 0, pointerAngle - kPointerOffset));
    }
  }
  if (Input::GetMouseButtonUp(0) && isActive) {
    transform()->SetPosition({handleXpos, handleYpos, handleZpos});
    isActive = false;
    // The hold turned only the transform, so angle is read back here; otherwise the snap would
    // start from the angle before the grab.
    angle = transform()->localEulerAngles().z;
    StartRoutine(TurnControl::SnapAnimation(&angle, &isActive, transform(), kSteps, kSnapSpeed));
  }
}

}  // namespace game
