/*
 * Adds the eyes' and beak's shared pose angles to the head and neck, after the frame's updates.
 */
#include "effects/raven/raven_head.h"

#include "effects/raven/raven_beak.h"
#include "effects/raven/raven_eyes.h"
#include "engine/core/transform.h"

namespace game {

void Raven_Head::LateUpdate() {
  using engine::Quaternion;
  if (engine::Transform* h = head.get()) {
    const float angle = Raven_Eyes::readPose.headAngle + Raven_Beak::readPose.headAngle + headAngle;
    // Turns the rotation already there instead of replacing it, so the bone must be posed afresh
    // each frame or the angles add up.
    h->SetLocalRotation(Quaternion::Euler(0, 0, angle) * h->localRotation());
  }
  if (engine::Transform* n = neck.get()) {
    const float angle = Raven_Eyes::readPose.neckAngle + Raven_Beak::readPose.neckAngle;
    n->SetLocalRotation(Quaternion::Euler(0, 0, angle) * n->localRotation());
  }
}

}  // namespace game
