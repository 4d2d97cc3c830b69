#pragma once

#include "engine/core/component.h"

namespace game {

// Faces the main camera late in every frame, upright.
class Billboard : public engine::Component {
 public:
  void LateUpdate() override;
};

}  // namespace game
