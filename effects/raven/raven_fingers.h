#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace engine {
class Transform;
}

namespace game {

// Fans a wing's finger feathers and its covert feathers with the spread the wing hands
// over, with a noise jitter while the wing flaps.
class Raven_Fingers : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Transform>> fingers;  // inner to outer
  float spread = 0;                                     // 0..1; written by the wing
  float spreadAmount = 10;                              // degrees
  float random = 0;                                     // noise strength; written by the wing
  std::vector<engine::Ref<engine::Transform>> feathers;
  std::vector<float> closedAngles;  // degrees, one per feather; spread feathers go to 0
  engine::Ref<engine::Transform> extraFeather;
  engine::Vector2 extraA;  // the extra feather's local position, closed
  engine::Vector2 extraB;  // and spread

  void Update() override;
};

}  // namespace game
