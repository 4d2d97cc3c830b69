/*
 * Turns a list of gears together in one coroutine, started by PlayAnim or a developer key. Anim
 * first has the gears store their z angle and give up their own input, then sets angles measured
 * from that start, so frame steps don't add up rounding errors.
 */
#include "levels/level2/odiles_gears.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "framework/input/developer_keys.h"
#include "framework/sound/sound_wheel.h"
#include "puzzles/rotate_clock_cogwheel.h"

namespace game {

using namespace engine;

void OdilesGears::Gear::SaveStartRot() {
  Transform* t = transform.get();
  if (!t) return;
  startRot = t->localEulerAngles().z;
  GameObject* go = t->gameObject();
  if (auto* drag = go->GetComponent<RotateClockCogwheel>()) drag->SetEnabled(false);
  if (auto* c = go->GetComponent<Collider>()) c->SetEnabled(false);
  soundWheel = go->GetComponent<SoundWheel>();
}

void OdilesGears::Gear::SetRot(float time) {
  Transform* t = transform.get();
  if (!t) return;
  // The angle isn't wrapped, and the sound wheel gets the same running value.
  const float z = startRot + speed * time;
  t->SetLocalEulerAngles({0, 0, z});
  if (SoundWheel* s = soundWheel.get()) s->SetAngle(z);
}

void OdilesGears::PlayAnim() { StartRoutine(Anim()); }

void OdilesGears::Update() {
  if (Input::GetKeyDown(DeveloperKeys::Of(DevKey::TurnOdilesGears))) PlayAnim();
}

Routine OdilesGears::Anim() {
  for (Gear& g : gears) g.SaveStartRot();
  float t = 0;
  while (t < 1) {
    t += Time::deltaTime() * 0.5f;
    // t reaches 1 after two seconds, so a gear of speed 30 turns about 420 degrees.
    for (Gear& g : gears) g.SetRot(t * 14);
    co_await NextFrame();
  }
}

}  // namespace game
