/*
 * Fits a spline between two moving anchors by placing its first joint anew each frame. OnEnable
 * measures the rest vector from first to last joint, and Update turns and scales by what carries
 * that vector onto the line between the anchors, in x and y only.
 */
#include "levels/level2/lizzard_first_path.h"

#include "effects/paths/spline.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace game {

using namespace engine;

void LizzardFirstPath::OnEnable() {
  spline = GetComponent<Spline>();
  Spline* s = spline.get();
  // A non-zero defaultScale means the rest shape is already measured; measuring again would read a
  // joint that Update has changed.
  if (!s || s->joints.size() < 2 || defaultScale != Vector3::zero) return;
  Transform* first = s->joints.front().get();
  Transform* last = s->joints.back().get();
  if (!first || !last) return;
  pointDir = last->position() - first->position();
  pointDir.z = 0;
  defaultRot = first->rotation();
  defaultScale = first->localScale();
}

void LizzardFirstPath::Update() {
  Spline* s = spline.get();
  Transform* a = pointA.get();
  Transform* b = pointB.get();
  if (!s || !a || !b || s->joints.empty() || pointDir.magnitude() <= 0) return;
  Transform* first = s->joints.front().get();
  if (!first) return;
  Vector3 dir = b->position() - a->position();
  dir.z = 0;
  first->SetPosition(a->position());
  first->SetRotation(Quaternion::FromToRotation(pointDir.normalized(), dir.normalized()) *
                     defaultRot);
  // A rest length of 4 and anchors 6 apart give 1.5 times the rest scale.
  first->SetLocalScale(defaultScale * (dir.magnitude() / pointDir.magnitude()));
  s->CalculateLength();
  s->UpdateSpline();
}

}  // namespace game
