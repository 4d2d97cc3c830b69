#pragma once

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace game {

// A part pulled up and down between two world heights while held, closing on the finger
// at a fraction per second. The finger's pixels are added to the world height as they
// are, unscaled. Reads the pointer itself: nothing blocks it.
class Drag : public engine::Component {
 public:
  float speed = 2;  // fraction of the way to the target per second
  float min = 0;    // world y
  float max = 0;
  engine::Vector3 startMousePos{};  // pixels, last frame while held
  bool isActive = false;

  bool IveBeenTapped() const;

  void Update() override;
};

}  // namespace game
