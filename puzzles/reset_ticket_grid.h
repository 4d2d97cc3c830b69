#pragma once

#include "engine/core/ref.h"
#include "puzzles/booth_button.h"

namespace game {

class DrawGridLine;
class GridManager;

// The reset button of the train grid: a press clears the route and the count.
class ResetTicketGrid : public BoothButton {
 public:
  engine::Ref<GridManager> gridMan;
  engine::Ref<DrawGridLine> drawMan;

 protected:
  void Pressed() override;
};

}  // namespace game
