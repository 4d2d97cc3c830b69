#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Camera;
}

namespace game {

// Shows a camera's horizontal field of view, every frame.
class HFOVTest : public engine::Component {
 public:
  engine::Ref<engine::Camera> cam;
  float hfov = 0;  // degrees

  void Update() override;
};

}  // namespace game
