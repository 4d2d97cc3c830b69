/*
 * Eases towards the target's position, turns towards a kept direction and eases the camera's local
 * z between two zoom levels. The direction, targetForward, follows the target or, in own-aim mode,
 * is turned by keys. Both modes share it, so switching carries on from the current aim.
 */
#include "devtools/vesna_cam.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "framework/input/developer_keys.h"

namespace game {

using namespace engine;

void VesnaCam::Start() {
  if (Transform* t = target.get()) targetForward = t->forward();
  // Starting from the camera's real distance avoids a jump in the first frame.
  if (Transform* c = cam.get()) currentZoom = c->localPosition().z;
}

void VesnaCam::LateUpdate() {
  const float dt = Time::deltaTime();
  Transform* tr = transform();
  Transform* t = target.get();
  if (t) tr->SetPosition(Vector3::Lerp(tr->position(), t->position(), dt * followSpeed));
  if (Input::GetKeyDown(DeveloperKeys::Of(DevKey::VesnaOwnAim))) ownAim = !ownAim;
  if (ownAim) {
    if (Input::GetKey(DeveloperKeys::Of(DevKey::VesnaTurnLeft))) {
      // Here aimSpeed is degrees per second; in the follow branch it is a blending rate. Holding
      // both keys cancels out.
      targetForward = Quaternion::AngleAxis(dt * aimSpeed, Vector3::up) * targetForward;
    }
    if (Input::GetKey(DeveloperKeys::Of(DevKey::VesnaTurnRight))) {
      targetForward = Quaternion::AngleAxis(-dt * aimSpeed, Vector3::up) * targetForward;
    }
  } else if (t) {
    // Blending two unit vectors shortens the result, hence the normalising.
    targetForward = Vector3::Lerp(targetForward, t->forward(), dt * aimSpeed).normalized();
  }
  // A zero vector gives no direction to look along, so the rotation stays.
  if (targetForward.sqrMagnitude() > 0) {
    const Quaternion look = Quaternion::LookRotation(targetForward, Vector3::up);
    // Limits the turn twice: with a turnSpeed of 10 and a dt of 0.02, a gap of 90 degrees is cut
    // to 10, of which a fifth, 2 degrees, is applied.
    const Quaternion towards = Quaternion::RotateTowards(tr->rotation(), look, turnSpeed);
    tr->SetRotation(Quaternion::Slerp(tr->rotation(), towards, dt * turnSpeed));
  }
  if (Input::GetKeyDown(DeveloperKeys::Of(DevKey::VesnaZoom))) zoomed = !zoomed;
  const float zoomGoal = zoomed ? kZoomedIn : kZoomedOut;
  currentZoom = Mathf::Lerp(currentZoom, zoomGoal, dt * 5);
  if (Transform* c = cam.get()) c->SetLocalPosition({0, 0, currentZoom});
}

}  // namespace game
