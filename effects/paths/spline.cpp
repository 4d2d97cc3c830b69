/*
 * Builds a smooth curve through the joints' x and y and answers where a fraction of it lies. Each
 * Update compares the last joint with its position from the previous step and rebuilds the curve
 * only if it moved. GetPlacement reads the curve as last built, so joints must be stepped before a
 * placement is asked for.
 */
#include "effects/paths/spline.h"

#include <algorithm>
#include <limits>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"

namespace game {

using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr std::size_t kPointCapacity = 200;
constexpr float kLookAhead = 0.00001f;  // fraction of the curve's length
// Equals a move of 0.00001 units.
constexpr float kSamePlace = 1e-10f;    // squared world units

}  // namespace

Spline::Spline() { points.reserve(kPointCapacity); }

// Copying a vector does not carry its spare capacity over, so the reserve is repeated here.
Spline::Spline(const Spline& other)
    : engine::Component(other),
      joints(other.joints),
      curve(other.curve),
      length(other.length),
      hasToUpdate(other.hasToUpdate),
      checkPoint(other.checkPoint) {
  points.reserve(std::max(kPointCapacity, other.points.size()));
  points.assign(other.points.begin(), other.points.end());
}

// Searches from the back, so a missing final joint hands its role to the one before it.
Transform* Spline::LastJoint() const {
  for (auto it = joints.rbegin(); it != joints.rend(); ++it) {
    if (Transform* joint = it->get()) return joint;
  }
  return nullptr;
}

void Spline::OnEnable() {
  Step();
  // Runs on enable, not in Step, so length does not follow joints that move later.
  CalculateLength();
  // Unreachable by any joint, so the next step rebuilds and raises hasToUpdate.
  checkPoint = Vector3(0, std::numeric_limits<float>::max(), 0);
  // Comes last, so an override finds the curve and length ready.
  Enable();
}

void Spline::Update() { Step(); }

void Spline::Step() {
  if (joints.empty()) return;
  // Only this joint is watched: moving an earlier one alone triggers no rebuild.
  const Transform* last = LastJoint();
  if (!last) {
    UpdateSpline();  // logs the missing joints once
    hasToUpdate = false;
    return;
  }
  const Vector3 position = last->position();
  // The huge y that OnEnable stores overflows to infinity when squared, which still passes the
  // test.
  hasToUpdate = (position - checkPoint).sqrMagnitude() >= kSamePlace;
  checkPoint = position;
  if (hasToUpdate) UpdateSpline();
}

void Spline::UpdateSpline() {
  if (joints.empty()) return;
  // clear keeps the capacity, so a rebuild within it allocates nothing.
  points.clear();
  bool missing = false;
  for (const engine::Ref<Transform>& joint : joints) {
    if (const Transform* t = joint.get()) {
      const Vector3 p = t->position();
      points.emplace_back(p.x, p.y);
    } else {
      missing = true;
    }
  }
  if (missing && !missingLogged_) {
    missingLogged_ = true;
    engine::Debug::LogError("{0} ({1}): a joint is missing; the path leaves it out",
                            gameObject()->name(), TypeName());
  }
  curve.Create(points);
}

// Sums straight 3D distances between the joints present, so it differs from curve.totalLength,
// which follows the bends in x and y.
void Spline::CalculateLength() {
  length = 0;
  const Transform* previous = nullptr;
  for (const engine::Ref<Transform>& joint : joints) {
    const Transform* t = joint.get();
    if (!t) continue;
    if (previous) length += Vector3::Distance(previous->position(), t->position());
    previous = t;
  }
}

Placement Spline::GetPlacement(float lerp) const {
  // Get_AnimPos wraps, so a fraction of exactly 1 would land back on the start.
  const float t = engine::Mathf::Clamp(lerp, 0.0f, kMaxFraction);
  const float z = transform()->position().z;
  const Vector2 p = curve.Get_AnimPos(t * curve.totalLength);
  const Vector2 q = curve.Get_AnimPos((t + kLookAhead) * curve.totalLength);
  const Vector3 position(p.x, p.y, z);
  // The look-ahead is a hundred-thousandth of the path: normalize by hand, since the
  // vector helpers treat anything under 1e-5 as no direction.
  const Vector2 ahead = q - p;
  const float mag = ahead.magnitude();
  engine::Quaternion rotation = engine::Quaternion::identity;
  // If both samples coincide, as on a path of no length, the rotation stays identity and no
  // division by zero occurs.
  if (mag > 0) rotation = engine::Quaternion::FromToRotation(Vector3::right, Vector3(ahead / mag));
  return Placement(position, rotation);
}

}  // namespace game
