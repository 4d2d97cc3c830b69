#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class DrawGridLine;
class GridManager;

// One arrow button of the ticket booth's train grid: while the booth's close-up is
// active, a press on its own collider moves the train one cell and counts the move.
// It polls the pointer itself, so the input service's blocking does not apply.
class TicketBoothButton : public engine::Component {
 public:
  // No member 0: a default-made value is no direction and moves nothing.
  enum class TicButton : std::int32_t { Left = 1, Up = 2, Right = 3, Down = 4 };

  engine::Ref<GridManager> gridMan;
  engine::Ref<DrawGridLine> draw;
  bool isActive = false;  // held down
  engine::Ref<engine::GameObject> pressed;
  engine::Ref<engine::GameObject> notPressed;
  TicButton ticBut = TicButton::Left;

  // The nearest collider under the pointer on the default cast layers is this button's.
  bool IveBeenTapped() const;

  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::Collider> collider_;
};

}  // namespace game
