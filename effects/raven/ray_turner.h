#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/quaternion.h"

namespace engine {
class Transform;
}

namespace game {

// Makes the rays of the beak light tremble by noise, each about its enabled rotation;
// the component's own transform stays.
class RayTurner : public engine::Component {
 public:
  float speed = 1;  // noise speed

  void OnEnable() override;
  void Update() override;

 private:
  std::vector<engine::Ref<engine::Transform>> rays_;  // its own first
  std::vector<engine::Quaternion> rotations_;
};

}  // namespace game
