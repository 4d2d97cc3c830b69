/*
 * Runs a one-way sequence: the first tagged exit sets started_, fires the animation and the
 * footprints at once, and leaves the rest to the Trap routine, which ends by destroying this
 * component.
 */
#include "levels/level2/activate_lizard.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "levels/level2/animate_foot_steps.h"

namespace game {

using namespace engine;

void ActivateLizard::Start() { actLiz = this; }

void ActivateLizard::OnTriggerExit(Collider* other) {
  if (started_ || !other || !other->CompareTag("Lizard")) return;
  started_ = true;  // the trap springs once
  if (Animator* a = anim.get()) a->SetTrigger("isRunning");
  if (AnimateFootSteps* f = footStepsText.get()) f->Show();
  StartRoutine(Trap());
}

Routine ActivateLizard::Trap() {
  co_await WaitForSeconds(1);
  if (GameObject* dead = lizardDead.get()) dead->SetActive(true);
  if (GameObject* live = lizard.get()) Destroy(live);
  GameObject* door = cageDoor.get();
  GameObject* from = fromAnchor.get();
  GameObject* to = toAnchor.get();
  if (door && from && to) {
    const Vector3 a = from->transform()->position();
    const Vector3 b = to->transform()->position();
    for (float t = 0; t < 1;) {
      // At 60 frames a second and a duration of 0.2 each step adds about 0.083, so the door takes
      // some 12 frames; a duration of zero adds 1 and finishes in one step.
      t += duration > 0 ? Time::deltaTime() / duration : 1;
      door->transform()->SetPosition(Vector3::Lerp(a, b, t));
      co_await NextFrame();
    }
  }
  Destroy(this);
}

}  // namespace game
