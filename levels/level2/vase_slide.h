#pragma once

#include "puzzles/drag_horizontal.h"

namespace game {

// A basement vase: slid aside by a drag, or nudged half a unit by a tap, enough to let
// out the lizard hiding under it.
class VaseSlide : public DragHorizontal {
 public:
  static constexpr float kNudge = 0.5f;
  VaseSlide() : DragHorizontal(kNudge) {}
};

}  // namespace game
