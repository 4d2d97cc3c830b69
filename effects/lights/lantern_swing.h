#pragma once

#include "engine/math/mathf.h"

namespace game {

// The lanterns' swing for a phase: -1 to 1 and back once per two units of phase,
// lingering at the ends (mostly linear, a little eased).
inline float LanternSwing(float phase) {
  using engine::Mathf;
  const float a = Mathf::SmoothStep(0.0f, 1.0f, Mathf::PingPong(phase, 1.0f));
  return Mathf::Lerp(Mathf::SmoothStep(-1.0f, 1.0f, a), Mathf::Lerp(-1.0f, 1.0f, a), 0.85f);
}

}  // namespace game
