/*
 * Turns the clock's minute angle into one sine and cosine pair and stores both as global shader
 * values.
 */
#include "effects/motion/gears.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "framework/clock/clock.h"

namespace game {

using namespace engine;

void Gears::Awake() {
  if (!clock) {
    Debug::LogWarning("Gears on {0}: no clock set; the gears stand at 0", gameObject()->name());
  }
}

void Gears::LateUpdate() {
  const Clock* c = clock.get();
  // A minute angle of 360 gives 18 radians, about 2.86 turns.
  const float angle = (c ? c->MinuteAngle() : 0.0f) * 0.05f;
  Shader::SetGlobalFloat(GearSin, std::sin(angle));
  Shader::SetGlobalFloat(GearCos, std::cos(angle));
}

}  // namespace game
