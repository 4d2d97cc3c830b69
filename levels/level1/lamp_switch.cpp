/*
 * Moves and shrinks a transform over a few frames with eased progress. Each step is worked out
 * from the position stored in Awake, so a second run replays the pull instead of adding to it.
 */
#include "levels/level1/lamp_switch.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"

namespace game {

using namespace engine;

void LampSwitch::Awake() { startPos = transform()->localPosition(); }

void LampSwitch::SwitchIt() { StartRoutine(SwitchingIt()); }

Routine LampSwitch::SwitchingIt() {
  float t = 0;
  do {
    t += 5 * Time::deltaTime();
    const float a = Mathf::SmoothStep(0, 1, t);
    transform()->SetLocalPosition(Vector3::Lerp(startPos, startPos + moveDir, a));
    transform()->SetLocalScale(Vector3::one * Mathf::Lerp(1, endScale, a));
    co_await NextFrame();
  } while (t < 1);
}

}  // namespace game
