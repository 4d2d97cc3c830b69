/*
 * All three components go through SwitchCollider, which looks the collider up anew on each call.
 * The two timed ones switch off at once and leave the switching on to a routine.
 */
#include "puzzles/collider_switches.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace game {

using namespace engine;

namespace {

void SwitchCollider(const Component& owner, GameObject* go, bool on) {
  // A null object and an object without a collider end alike, in a warning and no switch, so one
  // bad light does not stop the other five.
  Collider* c = go ? go->GetComponent<Collider>() : nullptr;
  if (!c) {
    Debug::LogWarning("{0} on {1}: {2} has no collider to switch", owner.TypeName(),
                      owner.gameObject()->name(), go ? go->name() : std::string("a missing light"));
    return;
  }
  c->SetEnabled(on);
}

}  // namespace

void DisableCollider::VanishIntoTheNight() { SwitchCollider(*this, gameObject(), false); }

void DisableColliderForSec::NoMoreLight() {
  SwitchCollider(*this, gameObject(), false);
  StartRoutine(LightUnavailable());
}

Routine DisableColliderForSec::LightUnavailable() {
  // Calls at 0 s and 0.3 s start two routines: the collider is back on at 0.4 s and set on once
  // more at 0.7 s.
  co_await WaitForSeconds(kSeconds);
  SwitchCollider(*this, gameObject(), true);
}

void DisableLightColliders::SwitchAll(bool on) {
  for (const Ref<GameObject>* light : {&light1, &light2, &light3, &light4, &light5, &light6}) {
    SwitchCollider(*this, light->get(), on);
  }
}

void DisableLightColliders::NoMoreLight() {
  SwitchAll(false);
  StartRoutine(LightUnavailable());
}

Routine DisableLightColliders::LightUnavailable() {
  co_await WaitForSeconds(kSeconds);
  SwitchAll(true);
}

}  // namespace game
