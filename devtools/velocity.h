#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace game {

// A sound prototype: while the pointer is held, its object's speed is cut into bands that
// drive the "percentage" parameter; press and release post the start and stop events.
class Velocity : public engine::Component {
 public:
  engine::Vector3 previousPos{};
  float percentageVal = 0;     // units per second last frame
  float percentageValNew = 0;  // the band sent
  std::string eventAurixStart;
  std::string eventAUrixStop;

  // The band of a speed: 0, 0.2, 0.6, 0.7, 0.8, 0.9 or 1; a speed of exactly 10, 20, ...
  // 100 keeps the previous band.
  static float Band(float speed, float previous);

  void Start() override;
  void Update() override;
};

}  // namespace game
