#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

namespace game {

// A row of cubes waving up and down, each a little later than the one before and higher
// along the row.
class wavecube : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Transform>> cubes;
  float speed = 1;
  float timeShift = 0.3f;  // radians per cube
  float amount = 1;
  float animTime = 0;

  void Update() override;
};

}  // namespace game
