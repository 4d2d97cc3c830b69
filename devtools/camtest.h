#pragma once

#include "engine/core/component.h"
#include "engine/math/vector2.h"

namespace game {

// Swings its object back and forth along z between range.x and range.y, easing at both
// ends. t steps by speed each frame, not each second.
class camtest : public engine::Component {
 public:
  engine::Vector2 range{0, 10};
  float speed = 0.01f;  // per frame
  float t = 0;

  void Update() override;
};

}  // namespace game
