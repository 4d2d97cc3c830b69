#pragma once

#include "engine/core/component.h"

namespace game {

// The vignette's slow breathing, driven by real time through Perlin noise.
class VignetteAnim : public engine::Component {
 public:
  float flicker = 0;       // depth of the breathing; 0 = none
  float flickerSpeed = 0;  // noise units per second of real time

  // Wanders between about 1 - flicker and 1.
  float Flicker() const;
};

}  // namespace game
