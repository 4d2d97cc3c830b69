#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace engine {
class Transform;
}

namespace game {

// Ruffles the throat feathers as the head tips and as the beak opens.
class Raven_Throat : public engine::Component {
 public:
  struct ThroatFeather {
    engine::Ref<engine::Transform> transform;
    engine::Vector2 angles;  // degrees: x at rest, y at full ruffle
  };

  engine::Ref<engine::Transform> head;
  std::vector<ThroatFeather> feathers;
  float maxAngle = 30;  // degrees of head tilt that ruffle fully
  float downMulti = 1;  // weight of a tilt past the rest angle
  engine::Ref<engine::Transform> beakControll;

  // How far the feathers ruffle, 0..1, for this pose of the head and the beak.
  float Ruffle() const;

  void LateUpdate() override;
};

}  // namespace game
