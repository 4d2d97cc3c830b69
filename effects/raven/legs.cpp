/*
 * Solves each leg as a triangle of hip, knee and foot. OnEnable reads the bone lengths once, so a
 * later change of scale has no effect until the next enable. LateUpdate smooths the heading of the
 * feet, turns the foot aims by it and then poses both legs from the current hip and foot
 * positions.
 */
#include "effects/raven/legs.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace game {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Below this a direction has no length worth normalizing: a look rotation of it is
// undefined, so the solver takes a fallback direction instead.
constexpr float kTiny = 1e-5f;

Vector3 DirectionOr(const Vector3& v, const Vector3& fallback) {
  return v.sqrMagnitude() > kTiny * kTiny ? v.normalized() : fallback;
}

}  // namespace

float Legs::GetAngleFromCircleIntersection(float r1, float r2, float distance) {
  // The two circles do not meet here, and 0 leaves the upper leg pointing straight at the foot.
  if (distance > r1 + r2 || distance < Mathf::Abs(r1 - r2) || distance < kTiny) return 0;
  // The value a is how far along the hip-foot line the knee lies, and h how far off it. With r1 =
  // r2 = distance = 1, a is 0.5, h about 0.866 and the angle 60 degrees.
  const float a = (r1 * r1 - r2 * r2 + distance * distance) / (2.0f * distance);
  // Rounding can push a a hair past r1 at full reach.
  const float h = std::sqrt(Mathf::Max(0.0f, r1 * r1 - a * a));
  return Vector3::Angle({distance, 0, 0}, {a, -h, 0});
}

void Legs::LegTransforms::Setup() {
  const engine::Transform* upper = upperLeg.get();
  const engine::Transform* lower = lowerLeg.get();
  lengths_ = {upper ? upper->localScale().z : 0.0f, lower ? lower->localScale().z : 0.0f};
}

void Legs::LegTransforms::PoseLeg(const engine::Transform* h) {
  engine::Transform* hipT = hipPoint.get();
  engine::Transform* footT = footPoint.get();
  if (!h || !hipT || !footT) return;
  const Vector3 hipPos = hipT->position();
  const Vector3 footPos = footT->position();
  const Vector3 d = footPos - hipPos;
  const Vector3 dir = DirectionOr(d, h->forward());
  // Turning about the hip-foot line swings the knee sideways without changing its distance to the
  // hip or the foot.
  const Quaternion lean = Quaternion::AngleAxis(LegLean(), dir);
  const Vector3 upHint = lean * h->up();
  const float theta = GetAngleFromCircleIntersection(lengths_.x, lengths_.y, d.magnitude());
  // The turn that carries forward onto dir carries right along with it, so the bend axis stays
  // perpendicular to dir.
  const Vector3 bendAxis = Quaternion::FromToRotation(h->forward(), dir) * h->right();
  const Vector3 u = lean * (Quaternion::AngleAxis(-theta, bendAxis) * dir * lengths_.x);
  const Vector3 uDir = DirectionOr(u, dir);
  const Vector3 knee = hipPos + u;
  const Vector3 lDir = DirectionOr(footPos - knee, uDir);
  if (engine::Transform* upper = upperLeg.get()) {
    upper->SetPositionAndRotation(hipPos + uDir * (0.5f * lengths_.x),
                                  Quaternion::LookRotation(uDir, upHint));
  }
  if (engine::Transform* lower = lowerLeg.get()) {
    // The lower leg is laid back from the foot, so when the foot is out of reach the gap opens at
    // the knee.
    lower->SetPositionAndRotation(footPos - lDir * (0.5f * lengths_.y),
                                  Quaternion::LookRotation(lDir, uDir));
  }
}

void Legs::OnEnable() {
  left.Setup();
  right.Setup();
}

void Legs::LateUpdate() {
  const engine::Transform* h = hip.get();
  const engine::Transform* f = feet.get();
  if (!h || !f) return;
  const Vector3 p = Vector3::ProjectOnPlane(f->position() - h->position(), h->up());
  // Angle is unsigned, so the side of the hip on which the feet lie supplies the sign.
  const float s = Vector3::Dot(h->right(), p) >= 0 ? 1.0f : -1.0f;
  const float target = s * Vector3::Angle(h->forward(), p);
  // Covers a share of the remaining gap equal to the frame time: 2% in a frame of 0.02 s.
  angle_ = Mathf::Lerp(angle_, target, engine::Time::deltaTime());
  if (engine::Transform* l = leftFootAim.get())
    l->SetLocalEulerAngles({0, 0, -0.55f * angle_ - 10});
  if (engine::Transform* r = rightFootAim.get())
    r->SetLocalEulerAngles({0, 0, -0.55f * angle_ + 10});
  left.PoseLeg(h);
  right.PoseLeg(h);
}

}  // namespace game
