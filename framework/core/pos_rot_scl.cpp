/*
 * Captures a transform's local pose as plain values, converts or blends it, and writes it back.
 * The conversions return new poses; their rotations go through quaternions and are stored again as
 * Euler degrees.
 */
#include "framework/core/pos_rot_scl.h"

#include "engine/core/transform.h"
#include "engine/math/mathf.h"

namespace game {

using namespace engine;

PosRotScl::PosRotScl(const Transform* t)
    : pos(t->localPosition()), rot(t->localEulerAngles()), scl(t->localScale()) {}

void PosRotScl::SetTransform(Transform* t) const {
  t->SetLocalPosition(pos);
  t->SetLocalEulerAngles(rot);
  t->SetLocalScale(scl);
}

// Scale is carried over as it is; t's own scale reaches only the position.
PosRotScl PosRotScl::ToWorld(const Transform* t) const {
  return {t->TransformPoint(pos), (t->rotation() * Qtn()).eulerAngles(), scl};
}

PosRotScl PosRotScl::ToLocal(const Transform* t) const {
  return {t->InverseTransformPoint(pos), (Quaternion::Inverse(t->rotation()) * Qtn()).eulerAngles(),
          scl};
}

PosRotScl PosRotScl::Rotate(Quaternion addRot) const {
  return {pos, (addRot * Qtn()).eulerAngles(), scl};
}

// Blending the Euler numbers instead would put the midpoint of 350 and 10 at 180.
PosRotScl PosRotScl::Lerp(const PosRotScl& a, const PosRotScl& b, float lerp) {
  float t = Mathf::Clamp01(lerp);
  return {Vector3::Lerp(a.pos, b.pos, t), Quaternion::Slerp(a.Qtn(), b.Qtn(), t).eulerAngles(),
          Vector3::Lerp(a.scl, b.scl, t)};
}

}  // namespace game
