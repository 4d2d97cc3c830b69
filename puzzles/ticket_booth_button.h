#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "puzzles/booth_button.h"

namespace game {

class DrawGridLine;
class GridManager;

// One arrow button of the ticket booth's train grid: a press moves the train one cell and
// counts the move.
class TicketBoothButton : public BoothButton {
 public:
  // No member 0: a default-made value is no direction and moves nothing.
  enum class TicButton : std::int32_t { Left = 1, Up = 2, Right = 3, Down = 4 };

  engine::Ref<GridManager> gridMan;
  engine::Ref<DrawGridLine> draw;
  TicButton ticBut = TicButton::Left;

 protected:
  void Pressed() override;
};

}  // namespace game
