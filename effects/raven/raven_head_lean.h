#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

namespace game {

// Leans the head by sliding the head's pieces up or down with angle (-1..1) and opening
// the inner beak with it.
class Raven_HeadLean : public engine::Component {
 public:
  struct RelativePosTransform {
    engine::Ref<engine::Transform> transform;
    float multi = 1;   // units of height per unit of lean
    float offset = 0;  // -1..1, added to the lean
  };

  std::vector<RelativePosTransform> posTransforms;
  float angle = 0;       // -1..1; written by the eyes' head turns
  float angleMulti = 1;  // scales every entry
  engine::Ref<engine::Transform> innerBeak;
  float innerAngle = 0;  // degrees of the inner beak at a lean of 1

  void Update() override;
};

}  // namespace game
