/*
 * Turns a drag round the wheel into clock movement and counted turns. A tap on the wheel's
 * collider starts the drag; from then on Update compares the pointer's direction with last
 * frame's, feeds the difference to the clock and watches for the angle's wrap. Release hands over
 * to AnimateHand, which settles the minute angle and clears the manager's counts. Spin switches
 * the input parts off and leaves Update to rotate the object.
 */
#include "levels/level1/steam_wheel.h"

#include "engine/camera/camera.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "framework/clock/clock.h"
#include "framework/clock/clock_displays.h"
#include "framework/core/horvik_math.h"
#include "framework/input/controll.h"
#include "levels/level1/steam_moth_manager.h"

namespace game {

using namespace engine;

void SteamWheel::OnEnable() {
  if (Transform* w = wheel.get()) wheelCol = w->gameObject()->GetComponent<Collider>();
  if (!wheelCol) {
    Debug::LogWarning("SteamWheel on {0}: the wheel has no collider; it can't be grabbed",
                      gameObject()->name());
  }
  clock = GetComponent<Clock>();
  // Per frame, not per second: the spin follows the frame rate of the moment.
  speed = multiply * Time::deltaTime();
  Controll::onTappedCollider.Add(
      this, [this](Collider* collider, bool tapStart) { onTappedCollider(collider, tapStart); });
}

void SteamWheel::OnDisable() { Controll::onTappedCollider.Remove(this); }

Vector2 SteamWheel::PointerDir() const {
  const Camera* cam = Camera::main();
  const Transform* w = wheel.get();
  if (!cam || !w) return {0, 0};
  const Vector3 centre = cam->WorldToScreenPoint(w->position());
  const Vector3 pointer = Input::mousePosition();
  return {pointer.x - centre.x, pointer.y - centre.y};
}

void SteamWheel::onTappedCollider(Collider* collider, bool tapStart) {
  if (!tapStart || !collider || collider != wheelCol.get()) return;
  draggingHandle = true;
  fingerDir = PointerDir();
}

void SteamWheel::Spin() {
  if (Collider* own = GetComponent<Collider>()) own->SetEnabled(false);
  if (wheelMove* hand = GetComponent<wheelMove>()) hand->SetEnabled(false);
  if (Clock* c = clock.get()) c->SetEnabled(false);
  spinning = true;
  // Ends a drag in progress, which would otherwise go on feeding the clock and the counts.
  draggingHandle = false;
}

void SteamWheel::Update() {
  if (spinning) transform()->Rotate(Vector3::forward, speed);
  if (!draggingHandle) return;
  if (Input::GetMouseButtonUp(0)) {
    draggingHandle = false;
    StartRoutine(AnimateHand());
    return;
  }
  const Vector2 dir = PointerDir();
  // Only the change since last frame is added, so the hand doesn't jump to the spot where the
  // wheel was grabbed.
  if (Clock* c = clock.get()) c->AddToMinuteAngle(HorvikMath::GetZAngle(fingerDir, dir));
  fingerDir = dir;
  angle = Mathf::Atan2(dir.y, dir.x) * 57.29578f - 90;
  // A turn counts only when the wheel has moved since the manager last counted one.
  const bool moved = transform()->hasChanged;
  // The angle runs from -270 to 90 and wraps on the left. When atan2 goes from 179 to -179, it
  // leaps from 89 to -269, a drop of 358, and RemoveInt is called; the opposite crossing gives
  // AddInt. AddTurn counts up either way. Without movement the crossing is passed over, since
  // lastAngle still takes the new side.
  if (lastAngle - angle > kCrossing && moved) {
    StartRoutine(RemoveInt());
    StartRoutine(AddTurn());
    lastAngle = angle;
    return;
  }
  if (angle - lastAngle > kCrossing && moved) {
    StartRoutine(AddInt());
    StartRoutine(AddTurn());
  }
  lastAngle = angle;
}

Routine SteamWheel::AddInt() {
  if (SteamMothManager* m = smMan.get()) m->AddInt();
  co_await NextFrame();
}

Routine SteamWheel::RemoveInt() {
  if (SteamMothManager* m = smMan.get()) m->RemoveInt();
  co_await NextFrame();
}

Routine SteamWheel::AddTurn() {
  if (SteamMothManager* m = smMan.get()) ++m->countTurns;
  co_await NextFrame();
}

Routine SteamWheel::AnimateHand() {
  Clock* c = clock.get();
  if (!c) co_return;
  const float start = c->minuteAngle;
  // A minute is 6 degrees: 100 / 6 is 16.67, rounds to 17 and gives 102.
  const float end = 6 * Mathf::Round(start / 6);  // the nearest whole minute, halves to even
  float lerp = 0;
  while (lerp < 1) {
    if (draggingHandle) co_return;  // a new drag takes the hand over
    lerp += kSnapRate * Time::deltaTime();
    if (Clock* live = clock.get()) live->minuteAngle = Mathf::SmoothStep(start, end, lerp);
    // The turns count only within one drag.
    if (SteamMothManager* m = smMan.get()) {
      // A new drag has already left the loop above, so its own turns aren't wiped here.
      m->countRot = 0;
      m->countTurns = 0;
    }
    co_await NextFrame();
  }
}

}  // namespace game
