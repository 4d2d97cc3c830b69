/*
 * OnMouseDrag sets a target under the finger and Update moves the bead towards it at a limited
 * speed, with b_Clicked telling whether a drag is on.
 */
#include "puzzles/drag_beads.h"

#include "engine/camera/camera.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"

namespace game {

using engine::Vector3;

void DragBeads::Start() { m_TargetLocation = transform()->position(); }

void DragBeads::OnMouseDrag() {
  b_Clicked = true;
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  Vector3 pointer = engine::Input::mousePosition();
  pointer.z = 0;
  const Vector3 w = cam->ScreenToWorldPoint(pointer);
  const Vector3 here = transform()->position();
  // Only x follows the finger; at or left of kLeftEnd the earlier target stays.
  if (w.x > kLeftEnd) m_TargetLocation = Vector3(w.x, here.y, here.z);
}

void DragBeads::Update() {
  const Vector3 here = transform()->position();
  if (engine::Input::GetMouseButtonUp(0)) {
    b_Clicked = false;
    // Drops what is left of the way, so the bead stops where it was let go.
    m_TargetLocation = here;
  }
  if (!b_Clicked) m_TargetLocation = here;
  transform()->SetPosition(
      Vector3::MoveTowards(here, m_TargetLocation, m_Speed * engine::Time::deltaTime()));
}

}  // namespace game
