/*
 * Turns a crank toward the pointer while it is held and eases it back to rest after release. Awake
 * builds the grab collider and the drag plane, TappedCollider starts a grab, Update follows the
 * pointer and ends the grab, and ToStartRotAnim plays the return. touching_ and resetRun_ keep a
 * return from fighting a grab over the rotation.
 */
#include "levels/level1/jack_handle.h"

#include "effects/meshes/mesh_matrix.h"
#include "engine/camera/camera.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/math/ray.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "framework/input/controll.h"
#include "framework/sound/audio_manager.h"
#include "levels/level1/jack_box.h"

namespace game {

using namespace engine;

namespace {

constexpr float kNoAngle = 1e-4f;  // degrees: a return to rest this short snaps

}  // namespace

// Without a flattener, Flat and Unflat both hand the point back unchanged, so callers need no test
// of their own.
Vector3 JackHandle::Flat(const Vector3& p) const {
  const MeshMatrix* m = flattener.get();
  return m ? m->ToFlatPos(p) : p;
}

Vector3 JackHandle::Unflat(const Vector3& p) const {
  const MeshMatrix* m = flattener.get();
  return m ? m->ToWorldPos(p) : p;
}

GameObject* JackHandle::grabObject() const { return obj_.get(); }
SphereCollider* JackHandle::grabCollider() const { return coll_.get(); }

void JackHandle::Awake() {
  if (!flattener || !a || !b || !c || !root || !refPlane) {
    Debug::LogWarning(
        "JackHandle on {0}: needs the flattener, the points a, b and c, the root and the "
        "reference plane; parts of the crank stay where they are",
        gameObject()->name());
  }
  GameObject* go = GameObject::Create("HandleColl");
  go->SetLayer(gameObject()->layer());
  go->transform()->SetParent(transform()->parent(), false);
  obj_ = go;
  coll_ = go->AddComponent<SphereCollider>();

  Vector3 centre = transform()->position();
  if (a && b && c) {
    const Vector3 pa = a->position();
    // The sum is made from the undeformed points and only the result is flattened. With a at
    // (0,0,0), b at (2,0,0) and c at (0,1,0), the point before flattening is (1,1,0).
    centre = Flat((pa + b->position()) * 0.5f + (c->position() - pa));
  }
  if (Transform* r = refPlane.get()) {
    r->SetPosition(centre);
    // The plane is built once, here, from the negated up axis; GetTouchDir reads the position of
    // refPlane afresh on each call.
    plane_ = Plane(-r->up(), r->position());
  } else {
    plane_ = Plane(-transform()->forward(), centre);
  }
  // The rotation the crank has at this moment becomes its rest, so nothing may turn it before
  // Awake.
  resetRot_ = transform()->rotation();
  rot_ = resetRot_;
}

void JackHandle::OnEnable() {
  // The handler is registered under this pointer, and OnDisable removes it by the same key.
  Controll::onTappedCollider.Add(
      this, [this](Collider* collider, bool tapStart) { TappedCollider(collider, tapStart); });
}

void JackHandle::OnDisable() {
  Controll::onTappedCollider.Remove(this);
  // A room left mid-grab does not come back held.
  touching_ = false;
}

void JackHandle::TappedCollider(Collider* collider, bool tapStart) {
  if (!tapStart || !collider || collider != coll_.get()) return;
  touching_ = true;
  // A new number makes a return that is still running stop at its next check.
  ++resetRun_;
  AudioManager::Instance()->TriggerEvent("intr_press_bre", gameObject());
  // Following starts from the present rotation, which may be part of the way through a return, so
  // the crank does not jump when grabbed.
  rot_ = transform()->rotation();
  if (JackBox* box = jackBox.get()) box->pick = 0;  // every grab starts the combination afresh
}

Vector3 JackHandle::GetPlaneTouchPos() const {
  const Camera* cam = Camera::main();
  if (!cam) return Vector3::zero;
  const Ray ray = cam->ScreenPointToRay(Input::mousePosition());
  float enter = 0;
  if (!plane_.Raycast(ray, enter)) return Vector3::zero;
  return ray.GetPoint(enter);
}

Vector2 JackHandle::GetTouchDir() const {
  const Vector3 centre = refPlane ? refPlane->position() : transform()->position();
  // Both points are undeformed before they are subtracted, since the deformer need not keep
  // directions between points.
  const Vector3 d = Unflat(GetPlaneTouchPos()) - Unflat(centre);
  return {d.x, d.y};
}

void JackHandle::Update() {
  if (a && b) {
    const Vector3 fa = Flat(a->position());
    const Vector3 fb = Flat(b->position());
    if (GameObject* go = obj_.get()) {
      // Repeated every frame from the flattened points, so the collider keeps to the drawn crank
      // as it turns.
      go->transform()->SetPosition((fa + fb) * 0.5f);
      go->transform()->SetLocalScale(Vector3::one * (2 * Vector3::Distance(fa, fb)));
    }
  }

  if (touching_) {
    const Vector2 d2 = GetTouchDir();
    const Vector3 d(d2.x, d2.y, 0);
    // The end of the grab is tested before any turning, so the frame that lets go does not move
    // the crank toward the finger.
    if (Input::GetMouseButtonUp(0) || (fingerDistanceBreak && d.magnitude() > breakDistance)) {
      touching_ = false;
      if (JackBox* box = jackBox.get()) box->pick = 0;
      // The return takes a fresh number: if the grab left resetRun_ at 3, it runs as 4, and the
      // next grab makes it 5 and ends it. Once the box is solved the crank stays where it was let
      // go.
      if (!JackBox::Solved) StartRoutine(ToStartRotAnim(++resetRun_));
      return;
    }
    // A finger right on the centre gives no direction to turn to.
    if (d.sqrMagnitude() > 1e-10f && root) {
      // The axle stays the forward axis and only up swings to the finger. A frame of 0.02 seconds
      // covers 0.2 of the remaining way.
      rot_ = Quaternion::Slerp(rot_, Quaternion::LookRotation(root->forward(), d.normalized()),
                               kFollow * Time::deltaTime());
      transform()->SetRotation(rot_);
    }
  }

  // Done after the crank's own turn, so a rotation passed on to the grip is undone in the same
  // frame.
  if (Transform* g = grip.get())
    g->SetRotation(Quaternion::LookRotation(g->forward(), -Vector3::up));
  if (Material* m = shadow.get()) {
    // A local z of 90 degrees gives 180 - 90 = 90, sent as about 1.57 radians.
    m->SetFloat(Angle, (180 - transform()->localEulerAngles().z) * Mathf::Deg2Rad);
  }
}

Routine JackHandle::ToStartRotAnim(int run) {
  const Quaternion startRot = transform()->rotation();
  const float angle = Vector3::Angle(startRot * Vector3::up, resetRot_ * Vector3::up);
  // No speed, or no way to go: rest at once rather than divide by nothing.
  if (!(resetSpeed > 0) || angle < kNoAngle) {
    transform()->SetRotation(resetRot_);
    co_return;
  }
  // 90 degrees at 180 per second take 0.5 seconds; the check above keeps both numbers above zero.
  const float duration = angle / resetSpeed;
  float t = 0;
  do {
    // Checked before each write, so an outdated return never overwrites the rotation set by a grab
    // or a newer return.
    if (touching_ || run != resetRun_) co_return;
    t += Time::deltaTime() / duration;
    transform()->SetRotation(Quaternion::Slerp(startRot, resetRot_, Mathf::SmoothStep(0, 1, t)));
    co_await NextFrame();
  } while (t < 1);
}

}  // namespace game
