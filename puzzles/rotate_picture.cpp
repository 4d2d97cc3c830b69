/*
 * Pointer strokes add to `angle`, which is then clamped and written to the transform in every
 * frame, held or not. The press position is kept apart from the last finger position, because one
 * decides the tap on release and the other measures the stroke.
 */
#include "puzzles/rotate_picture.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/screen/screen.h"
#include "framework/input/controll.h"
#include "framework/input/own_tap.h"
#include "framework/sound/audio_manager.h"
#include "puzzles/turn_control.h"

namespace game {

using engine::Mathf;
using engine::Vector3;

namespace {
constexpr float kTapPixels = 15;
}

bool RotatePicture::IveBeenTapped() const {
  return TurnControl::IveBeenTapped(GetComponent<engine::Collider>());
}

void RotatePicture::Start() { angle = transform()->localEulerAngles().z; }

void RotatePicture::Update() {
  const Vector3 pointer = Controll::PointerPosition();
  if (engine::Input::GetMouseButtonDown(0) && !isActive && IveBeenTapped()) {
    isActive = true;
    // With both set to the press, dx is 0 in this frame and the picture does not jump.
    mouseDownPosition = oldFingerPos = pointer;
  }
  if (isActive && engine::Input::GetMouseButton(0)) {
    const float dx = pointer.x - oldFingerPos.x;
    oldFingerPos = pointer;
    const float width = static_cast<float>(engine::Screen::width());
    // With the default angleMulti, a stroke over a tenth of the screen's width adds 0.1 * -150 =
    // -15 degrees, shown as local z 15.
    angle = Mathf::LerpAngle(angle, angle + dx * angleMulti / width, 1);
  }
  if (OwnTap::Released(isActive, mouseDownPosition, kTapPixels)) {
    AudioManager::Instance()->TriggerEvent("isolde_press_raven", gameObject());
  }
  angle = Mathf::Clamp(angle, kMinAngle, kMaxAngle);
  transform()->SetLocalEulerAngles({0, 0, -angle});
}

}  // namespace game
