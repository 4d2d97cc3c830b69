/*
 * Takes the camera beside it in Awake, then in each LateUpdate reduces the raven's forward
 * direction to a level heading, places itself behind along it and sets the clip planes. The search
 * by name repeats each frame until a raven turns up, and its result is kept.
 */
#include "devtools/raven_cam.h"

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"

namespace game {

using namespace engine;

void RavenCam::Awake() { cam = GetComponent<Camera>(); }

void RavenCam::LateUpdate() {
  if (!raven) {
    raven = GameObject::Find("ActualRaven(Clone)");
    if (!raven) raven = GameObject::Find("Raven_Puppet");
    if (!raven) return;
  }
  Transform* r = raven->transform();
  Vector3 h = r->forward();
  h.y = 0;
  // A raven looking straight up or down has no heading: keep the world's.
  const Quaternion turn =
      h.sqrMagnitude() > 0 ? Quaternion::FromToRotation(Vector3::forward, h) : Quaternion::identity;
  // The turned vector has length 1, so offset is the true distance: a raven at the origin facing
  // +x puts the view at (-6, 1, 0) with the defaults.
  transform()->SetPosition(r->position() + turn * Vector3(0, 0, -1) * offset +
                           Vector3(0, yOffset, 0));
  transform()->SetRotation(turn);
  if (Camera* c = cam.get()) {
    c->SetNearClipPlane(clipClose);
    c->SetFarClipPlane(clipFar);
  }
}

}  // namespace game
