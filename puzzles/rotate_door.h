#pragma once

#include "engine/core/component.h"

namespace game {

// A door turned about the world up axis by the mouse's horizontal movement while the
// pointer drags on it; no limits.
class RotateDoor : public engine::Component {
 public:
  float rotSpeed = 0;  // degrees per unit of the "Mouse X" axis

  void OnMouseDrag() override;
};

}  // namespace game
