/*
 * Keeps a cached facing towards the vertical axis through the world origin. The forced form writes
 * the rotation only after a refresh, while the animated form writes it on every call, since its
 * swing changes even when the object stands still.
 */
#include "effects/trees/face_center.h"

#include "engine/core/transform.h"

namespace game {

using engine::Quaternion;
using engine::Vector3;

void FaceCenter::Awake() { trans = transform(); }

void FaceCenter::OnEnable() { FaceIt(true); }

bool FaceCenter::Refresh(engine::Transform* t, bool force) {
  const Vector3 pos = t->position();
  // savedPos is left alone here, so slow drift adds up until it counts as a move.
  if (!force && (pos - savedPos).sqrMagnitude() < 1e-10f) return false;
  savedPos = pos;
  // Height is dropped to keep the object upright: (3, 5, 4) gives (-3, 0, -4).
  const Vector3 toAxis(-pos.x, 0, -pos.z);
  // On the axis there is no direction to face.
  baseRot = toAxis.sqrMagnitude() < 0.001f
                ? Quaternion::Euler(localRot)
                : Quaternion::LookRotation(toAxis) * Quaternion::Euler(localRot);
  return true;
}

void FaceCenter::FaceIt(bool forceUpdate) {
  engine::Transform* t = trans.get();
  if (!t) t = transform();
  if (Refresh(t, forceUpdate)) t->SetRotation(baseRot);
}

void FaceCenter::FaceIt(const Quaternion& animRot) {
  engine::Transform* t = trans.get();
  if (!t) t = transform();
  Refresh(t, false);
  t->SetRotation(baseRot * animRot);
}

}  // namespace game
