#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

namespace game {

// Poses the bird's beak and brows between closed (0) and open (1).
class MechBeak : public engine::Component {
 public:
  engine::Ref<engine::Transform> top, bottom, brow, brow2;
  float openTop = 25, openBottom = -20, openBrow = 10, openBrow2 = -10;
  engine::Ref<engine::Transform> a, b;  // the lower half's closed and open places

  void Animate(float lerp);
};

}  // namespace game
