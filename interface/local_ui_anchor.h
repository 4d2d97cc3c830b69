#pragma once

#include "engine/camera/camera.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

// The item inspection overlay in front of the camera.
class LocalUIAnchor : public engine::Component {
 public:
  static inline bool ItemVisible = false;         // an item is in the overlay
  static inline engine::Ref<engine::Camera> cam;  // the camera that carries the overlay
};

}  // namespace game
