#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

namespace game {

// Adds the eyes' and the beak's shared offsets (and its own headAngle) to the head and
// neck bones, late in the frame, on top of the animated pose; both bones must be keyed.
class Raven_Head : public engine::Component {
 public:
  engine::Ref<engine::Transform> head;
  engine::Ref<engine::Transform> neck;
  float headAngle = 0;  // degrees; set in the scene or keyed

  void LateUpdate() override;
};

}  // namespace game
