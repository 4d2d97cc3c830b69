/*
 * Runs one timer up and then down again, and uses it as the blend between the two angles.
 */
#include "framework/clock/swing_there_and_back.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace game {

engine::Routine SwingThereAndBack(engine::Ref<engine::Transform> target, engine::Vector3 from,
                                  engine::Vector3 to, float seconds, bool local) {
  float elapsed = 0;
  bool back = false;
  // Fetched anew after each wait, since the target may be destroyed between frames.
  while (engine::Transform* t = target.get()) {
    // With seconds at 0.2 and frames of 0.15, elapsed goes 0.15, 0.30, 0.15 and ends at 0.
    elapsed += back ? -engine::Time::deltaTime() : engine::Time::deltaTime();
    if (elapsed > seconds) back = true;
    if (back && elapsed <= 0) co_return;
    const engine::Vector3 angles =
        engine::Vector3::Lerp(from, to, seconds > 0 ? elapsed / seconds : 1.0f);
    if (local)
      t->SetLocalEulerAngles(angles);
    else
      t->SetEulerAngles(angles);
    co_await engine::NextFrame();
  }
}

}  // namespace game
