#pragma once

#include "puzzles/drag_horizontal.h"

namespace game {

// The slide of a building that is dragged open sideways; the tap feedback's slide
// reads its `opening`. The same control as DragHorizontal with a longer tap wiggle.
class DragHorizontalInBuildings final : public DragHorizontal {
 public:
  static constexpr float kWiggleLength = 0.2f;  // world x

  DragHorizontalInBuildings() : DragHorizontal(kWiggleLength) {}
};

}  // namespace game
