/*
 * Turns the pointer's movement round the crank's screen point into minute angle on the clock. A
 * tap on the crank's collider starts the drag, and Update adds the angle between the last finger
 * direction and the current one. The release resets the manager and starts AnimateHand, which
 * eases the clock to a whole minute. The crank itself is not moved here; only the clock's angle
 * changes.
 */
#include "levels/level1/box_handle.h"

#include "engine/camera/camera.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "framework/clock/clock.h"
#include "framework/core/horvik_math.h"
#include "framework/input/controll.h"
#include "levels/level1/jack_in_box_manager.h"

namespace game {

using namespace engine;

void BoxHandle::OnEnable() {
  clock_ = GetComponent<Clock>();
  bhandleCollider_ = boxHandle ? boxHandle->GetComponent<Collider>() : nullptr;
  if (!clock_ || !bhandleCollider_) {
    Debug::LogWarning(
        "BoxHandle on {0}: needs a clock on its object and a collider on the crank; "
        "it can't be turned",
        gameObject()->name());
  }
  Controll::onTappedCollider.Add(
      this, [this](Collider* collider, bool tapStart) { onTappedCollider(collider, tapStart); });
}

void BoxHandle::OnDisable() {
  Controll::onTappedCollider.Remove(this);
  draggingHandle_ = false;
}

Vector2 BoxHandle::FingerDir() const {
  const Camera* cam = Camera::main();
  const Transform* crank = boxHandle.get();
  if (!cam || !crank) return {};
  const Vector3 at = cam->WorldToScreenPoint(crank->position());
  const Vector3 pointer = Input::mousePosition();
  return Vector2(pointer.x - at.x, pointer.y - at.y).normalized();
}

// Up gives 0, right -90 and down -180. Atan2 wraps at straight left, so the result lies between
// -270 and 90 and jumps there.
float BoxHandle::SeamAngle(Vector2 dir) { return Mathf::Atan2(dir.y, dir.x) * Mathf::Rad2Deg - 90; }

void BoxHandle::onTappedCollider(Collider* collider, bool tapStart) {
  if (!tapStart || !collider || collider != bhandleCollider_.get()) return;
  draggingHandle_ = true;
  fingerDir_ = FingerDir();
  // Measured from the grab: the finger's place at the last release is no turn.
  if (fingerDir_.sqrMagnitude() > 0) lastAngle_ = SeamAngle(fingerDir_);
}

void BoxHandle::Update() {
  if (!draggingHandle_) return;
  JackInBoxManager* manager = jack.get();
  if (Input::GetMouseButtonUp(0)) {
    draggingHandle_ = false;
    if (manager) manager->Reset();
    StartRoutine(AnimateHand());
    return;
  }
  const Vector2 dir = FingerDir();
  // fingerDir_ keeps its old value, so the next usable frame adds the whole angle since then.
  if (dir.sqrMagnitude() == 0) return;  // on the crank's point: no direction this frame
  if (Clock* c = clock_.get()) c->AddToMinuteAngle(HorvikMath::GetZAngle(fingerDir_, dir));
  fingerDir_ = dir;
  angle_ = SeamAngle(dir);
  // The engine raises the flag at every write of the pose (the drawing does so each frame);
  // a counted turn lowers it.
  const bool changed = transform()->hasChanged;
  // A step over the seam shows as a jump of nearly 360: from 85 to -265 is a drop of 350, an
  // anticlockwise crossing, which takes one off. The clockwise crossing below adds one. AddTurn is
  // called for both directions.
  if (lastAngle_ - angle_ > 270 && changed) {
    if (manager) {
      manager->RemoveInt();
      manager->AddTurn();
    }
  } else if (angle_ - lastAngle_ > 270 && changed) {
    if (manager) {
      manager->AddInt();
      manager->AddTurn();
    }
  }
  lastAngle_ = angle_;
}

Routine BoxHandle::AnimateHand() {
  Clock* c = clock_.get();
  if (!c) co_return;
  const float start = c->minuteAngle;
  // A minute is 6 degrees: 44 / 6 rounds to 7, so the snap ends at 42.
  const float end = 6 * Mathf::Round(start / 6);
  float lerp = 0;
  do {
    // A new grab ends the snap, or the two would both write the minute angle.
    if (draggingHandle_ || !clock_) co_return;
    lerp += kSnapSpeed * Time::deltaTime();
    clock_->minuteAngle = Mathf::SmoothStep(start, end, lerp);
    co_await NextFrame();
  } while (lerp < 1);
}

}  // namespace game
