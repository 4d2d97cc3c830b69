/*
 * Swings a lid in two stages: strokes and the snap move aimAngle, and angle chases it every frame.
 * RotateBack starts a timed routine that only raises and clears isClosed; Update does the actual
 * turning while the flag is up. Once isShut is set, the chase no longer runs, so the lid keeps its
 * shut pose.
 */
#include "puzzles/rotate_lid_thereand_back.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/screen/screen.h"
#include "framework/input/controll.h"
#include "puzzles/turn_control.h"

namespace game {

using namespace engine;

bool RotateLidThereandBack::IveBeenTapped() const {
  return TurnControl::IveBeenTapped(GetComponent<Collider>());
}

void RotateLidThereandBack::RotateBack() { StartRoutine(Shutting()); }

Routine RotateLidThereandBack::Shutting() {
  isClosed = true;
  co_await WaitForSeconds(kShutSeconds);
  isClosed = false;
}

// Both angles start at the lid's own pose, so it has no aim to chase until a stroke moves one.
void RotateLidThereandBack::Start() { angle = aimAngle = transform()->localEulerAngles().y; }

void RotateLidThereandBack::Update() {
  const float dt = Time::deltaTime();
  if (isClosed) {
    // A developer's trace, every frame of the shutting: kept only with debug messages on.
    Debug::LogDebug("closed");
    // At speed 4 this turns 40 degrees a second and stops at the target's rotation without passing
    // it.
    if (Transform* to = target.get()) {
      transform()->SetRotation(
          Quaternion::RotateTowards(transform()->rotation(), to->rotation(), speed * dt * 10));
    }
    if (Collider* c = GetComponent<Collider>()) c->SetEnabled(false);
    isShut = true;
  }
  if (Input::GetMouseButtonDown(0) && !isActive && !isClosed && IveBeenTapped()) {
    isActive = true;
    oldFingerPos = Controll::PointerPosition();
    // A new grab drops what was left of the chase, so the stroke counts from where the lid is now.
    aimAngle = angle;
  }
  if (isActive && Input::GetMouseButton(0) && !isClosed) {
    const Vector3 pointer = Controll::PointerPosition();
    const float dx = pointer.x - oldFingerPos.x;
    oldFingerPos = pointer;
    // The short way round: a change of over 180 degrees in one frame wraps.
    aimAngle = Mathf::LerpAngle(
        aimAngle, aimAngle + dx * angleMulti / static_cast<float>(Screen::width()), 1);
  }
  if (Input::GetMouseButtonUp(0) && isActive) {
    if (isClosed) return;  // still held; shutting has the lid
    isActive = false;
    // No transform is passed: the snap eases only the aim, and the lid follows through the chase
    // below.
    StartRoutine(TurnControl::SnapAnimation(&aimAngle, &isActive, nullptr, kSteps, kSnapSpeed));
  }
  if (isClosed || isShut) return;
  // The clamp precedes the chase, so a pose can pass the limit by one step. From 361 with an aim
  // of 370 and a fraction of 0.1 the lid shows 361.9, then is clamped to 361 again.
  angle = Mathf::Clamp(angle, kMinAngle, kMaxAngle);
  angle = Mathf::LerpAngle(angle, aimAngle, dt * speed);
  transform()->SetLocalEulerAngles({0, angle, 0});
}

}  // namespace game
