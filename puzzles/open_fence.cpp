/*
 * Rotate starts a routine that eases the local yaw to kOpenDegrees over several frames.
 */
#include "puzzles/open_fence.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"

namespace game {

using namespace engine;

void OpenFence::Rotate() { StartRoutine(RotateOpen()); }

Routine OpenFence::RotateOpen() {
  if (Collider* c = coll.get()) c->SetEnabled(false);
  float t = 0;
  while (t < 1) {
    // Advancing t before posing makes the last pass run with t at or past 1.
    t += kSpeed * Time::deltaTime();
    transform()->SetLocalRotation(Quaternion::Euler(0, Mathf::SmoothStep(0, kOpenDegrees, t), 0));
    co_await NextFrame();
  }
}

}  // namespace game
