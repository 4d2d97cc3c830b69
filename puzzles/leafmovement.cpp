/*
 * Watches the pointer each frame and answers a tap on the leaf with a sound, a spin and gravity.
 * The press is tested against the collider and its position kept, and the release is then judged
 * by its distance from there. Gravity stays on until the vertical speed reads zero.
 */
#include "puzzles/leafmovement.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "framework/input/controll.h"
#include "framework/input/own_tap.h"
#include "framework/sound/audio_manager.h"
#include "puzzles/turn_control.h"

namespace game {

using engine::Vector3;

namespace {
constexpr float kTapPixels = 15;
}

bool leafmovement::IveBeenTapped() const {
  return TurnControl::IveBeenTapped(GetComponent<engine::Collider>());
}

void leafmovement::Awake() {
  body_ = GetComponent<engine::Rigidbody>();
  if (!body_) {
    engine::Debug::LogWarning("leafmovement on {0}: no rigid body; a tap only sounds",
                              gameObject()->name());
  }
}

void leafmovement::Update() {
  engine::Rigidbody* body = body_.get();
  // Read before the tap: a leaf at rest has its new gravity switched off again this frame.
  const float vy = body ? body->velocity.y : 0;
  if (engine::Input::GetMouseButtonDown(0) && !isActive && IveBeenTapped()) {
    isActive = true;
    mouseDownPosition = Controll::PointerPosition();
  }
  if (OwnTap::Released(isActive, mouseDownPosition, kTapPixels)) {
    AudioManager::Instance()->TriggerEvent(sound, gameObject());
    if (body) {
      body->AddTorque(transform()->forward() * forceAmount, engine::ForceMode::Acceleration);
      body->useGravity = true;
    }
  }
  // Uses the speed from the start of this Update. A leaf falling at -0.5 when tapped keeps its
  // gravity, and sideways motion alone does not keep it on.
  if (body && vy == 0) body->useGravity = false;
}

}  // namespace game
