#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

namespace game {

// Sways the tail feathers on top of a bone they copy, spread evenly over one cycle.
class Raven_Tail : public engine::Component {
 public:
  engine::Ref<engine::Transform> mimicThis;
  std::vector<engine::Ref<engine::Transform>> tails;
  float speed = 2;  // radians of sway phase per second
  float range = 3;  // degrees; the sway runs 0 .. 2 * range

  void OnEnable() override;
  void Update() override;

 private:
  std::vector<float> offsets_;
  float animTime_ = 0;
};

}  // namespace game
