#pragma once

#include "engine/core/component.h"

namespace game {

// One wing of a tapped moth: once told to fly it flaps about its resting pose, one step
// per frame, so it flaps faster at a higher frame rate.
class MothWing : public engine::Component {
 public:
  float n = 0;                         // wing clock, radians; 0.2 a frame
  float amp = 30;                      // degrees
  float rotX = 0, rotY = 0, rotZ = 0;  // resting local Euler angles, taken before the first frame
  bool flying = false;

  void Fly() { flying = true; }

  void Start() override;
  void Update() override;
};

}  // namespace game
