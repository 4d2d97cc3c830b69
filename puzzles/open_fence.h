#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Collider;
}

namespace game {

// The station fence of level 1, swung open when the train grid is solved.
class OpenFence : public engine::Component {
 public:
  static constexpr float kOpenDegrees = -60;  // about the local y axis
  static constexpr float kSpeed = 0.5f;       // progress per second: open in 2 s

  engine::Ref<engine::Collider> coll;  // switched off as the fence starts to open

  void Rotate();

 private:
  engine::Routine RotateOpen();
};

}  // namespace game
