/*
 * While the part is held, Update adds the finger's movement since the last frame to the part's
 * height and moves a fraction of the way there.
 */
#include "puzzles/drag.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "framework/input/controll.h"
#include "puzzles/turn_control.h"

namespace game {

using engine::Mathf;
using engine::Vector3;

bool Drag::IveBeenTapped() const {
  return TurnControl::IveBeenTapped(GetComponent<engine::Collider>());
}

void Drag::Update() {
  const Vector3 pointer = Controll::PointerPosition();
  if (engine::Input::GetMouseButtonDown(0) && !isActive && IveBeenTapped()) {
    startMousePos = pointer;
    isActive = true;
  }
  if (isActive && engine::Input::GetMouseButton(0)) {
    const float dy = pointer.y - startMousePos.y;
    // Moving the start along makes dy the change of one frame; on the press frame it is 0.
    startMousePos = pointer;
    // The clamp comes before the move, so a fast pull stands past the range for a frame.
    Vector3 p = transform()->position();
    p.y = Mathf::Clamp(p.y, min, max);
    const Vector3 target(p.x, p.y + dy, p.z);
    // At speed 2 and a 0.02 s frame the fraction is 0.04, so a 50 pixel pull within that frame
    // raises the part by 2 units.
    transform()->SetPosition(Vector3::Lerp(p, target, speed * engine::Time::deltaTime()));
  }
  if (engine::Input::GetMouseButtonUp(0) && isActive) isActive = false;
}

}  // namespace game
