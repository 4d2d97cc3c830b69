/*
 * Swings the two wings open together and swaps which collider takes taps. Awake sets the state
 * from WorldLampManager::GateOpened, while OpenSesame plays the opening; both place the wings
 * through SetWings.
 */
#include "levels/level3/open_tower_gate.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/platform/application.h"
#include "framework/sound/audio_manager.h"
#include "levels/level3/world_lamp_manager.h"

namespace game {

using namespace engine;

void OpenTowerGate::Awake() {
  const bool open = WorldLampManager::GateOpened;
  if (Collider* door = towerCollider.get()) door->SetEnabled(open);
  if (!open) return;
  // Jumps to the end pose, without sound or motion.
  SetWings(1);
  if (Collider* own = myself.get()) own->SetEnabled(false);
}

void OpenTowerGate::Update() {
  if (Application::isEditor() && Input::GetKeyDown(KeyCode::G)) StartRoutine(OpenSesame());
}

void OpenTowerGate::SetWings(float t) {
  if (GameObject* l = left.get()) {
    // The wings turn by opposite angles: at t 0.5 they stand at -50 and 50 degrees.
    l->transform()->SetLocalRotation(
        Quaternion::AngleAxis(Mathf::SmoothStep(0, -openAngle, t), Vector3::up));
  }
  if (GameObject* r = right.get()) {
    r->transform()->SetLocalRotation(
        Quaternion::AngleAxis(Mathf::SmoothStep(0, openAngle, t), Vector3::up));
  }
}

Routine OpenTowerGate::OpenSesame() {
  AudioManager::Instance()->TriggerEvent("door_metal_open", gameObject());
  // The colliders change over before the wings move, so the door can be used during the swing.
  if (Collider* own = myself.get()) own->SetEnabled(false);
  if (Collider* door = towerCollider.get()) door->SetEnabled(true);
  float time = 0;
  do {
    time += Time::deltaTime() / timeToOpen;
    // The last step can pass a value slightly above 1, so SetWings relies on SmoothStep holding
    // its end value.
    SetWings(time);
    co_await NextFrame();
  } while (time < 1);
}

}  // namespace game
