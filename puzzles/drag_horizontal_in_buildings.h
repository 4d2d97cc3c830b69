#pragma once

#include "engine/core/component.h"

namespace game {

// Drags a building open sideways.
class DragHorizontalInBuildings : public engine::Component {
 public:
  float opening = 0;  // how far the building is dragged open
};

}  // namespace game
