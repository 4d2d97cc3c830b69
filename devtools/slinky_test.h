#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

namespace game {

// Stretches a chain of joints up and down from the heights they were made with.
class SlinkyTest : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Transform>> joints;
  std::vector<float> yValues;  // each joint's local y when made
  float amount = 0.5f;
  float speed = 1;
  float time = 0;

  void Awake() override;
  void Update() override;
};

}  // namespace game
