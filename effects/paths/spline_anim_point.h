#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class Spline;

// Swings its object along a path and back, eased at both ends, placed as AttachToSpline
// places it.
class SplineAnimPoint : public engine::Component {
 public:
  engine::Ref<Spline> spline;
  float speed = 1;   // a swing out and back takes 2 / speed seconds
  float offset = 0;  // the current fraction, written every frame
  float time = 0;    // accumulated frame time x speed

  void LateUpdate() override;

 private:
  bool missingLogged_ = false;
};

}  // namespace game
