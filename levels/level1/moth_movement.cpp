#include "levels/level1/moth_movement.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"

namespace game {

using namespace engine;

void MothMovement::OnEnable() {
  // A leg cut off by the object's going away left newPos set: start afresh.
  newPos = false;
  if (const Transform* m = moth.get()) curPos = m->position();
}

void MothMovement::Update() {
  if (newPos || !moth) return;
  toPos = transform()->position() + Random::insideUnitSphere() * 2.0f;
  StartRoutine(Leg());
}

Routine MothMovement::Leg() {
  newPos = true;
  float t = 0;
  while (t < 1) {
    Transform* m = moth.get();
    if (!m) break;
    m->SetPosition(Vector3::Lerp(curPos, toPos, t));
    // A leg of no length of time ends at once.
    t = time > 0 ? t + Time::deltaTime() / time : 1.0f;
    co_await NextFrame();
  }
  if (const Transform* m = moth.get()) curPos = m->position();
  newPos = false;
}

}  // namespace game
