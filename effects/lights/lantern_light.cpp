#include "effects/lights/lantern_light.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"

namespace game {

using namespace engine;

void LanternLight::OnEnable() {
  Transform* t = transform();
  const Vector3 now = t->localScale();
  if (firstTime) {
    firstTime = false;
    scaleX = now.x;
    scaleY = now.y;
  }
  scale1 = {scaleX, scaleY, now.z};
  scale2 = {scaleX + scale, scaleY + scale, now.z};
  StartRoutine(Pulse());
}

Routine LanternLight::Pulse() {
  float e = 0;
  bool out = true;
  while (true) {
    e += out ? Time::deltaTime() : -Time::deltaTime();
    if (out && e > duration) {
      out = false;
    } else if (!out && e <= 0) {
      out = true;
    }
    const float u = duration > 0 ? Mathf::Clamp01(e / duration) : 0.0f;
    transform()->SetLocalScale(Vector3::Lerp(scale1, scale2, u));
    co_await NextFrame();
  }
}

void LanternLight::OnDisable() {
  // A routine outlives a component that is only disabled: without this every enabling
  // would add one more pulse.
  StopAllRoutines();
}

}  // namespace game
