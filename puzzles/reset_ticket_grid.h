#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class DrawGridLine;
class GridManager;

// The reset button of the train grid: while the booth's close-up is active, a press on
// its own collider clears the route and the count. It polls the pointer itself.
class ResetTicketGrid : public engine::Component {
 public:
  engine::Ref<GridManager> gridMan;
  engine::Ref<DrawGridLine> drawMan;
  bool isActive = false;  // held down
  engine::Ref<engine::GameObject> pressed;
  engine::Ref<engine::GameObject> notPressed;

  bool IveBeenTapped() const;

  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::Collider> collider_;
};

}  // namespace game
