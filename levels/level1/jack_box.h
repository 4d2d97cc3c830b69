#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Transform;
}

namespace game {

class PuppetController;
class TicketBox;

// The jack-in-the-box of the house: the moves of its crank over the lock pins, in one grab,
// open it when they match its combination; the lid flies open, the doll jumps out and the
// ticket rises. Opening is final and saved.
class JackBox : public engine::Component {
 public:
  static inline bool Solved = false;  // key "01.JackBox"

  // The moves in order; an entry is true for a move SetTransition reports as toLeft.
  std::vector<bool> combination;
  int pick = 0;                        // moves matched so far
  engine::Ref<engine::Transform> lid;  // turned about its parent's x axis
  engine::Ref<PuppetController> jack;  // the spring doll
  engine::Ref<TicketBox> ticketBox;    // the ticket reveal

  static constexpr float kOpenAngle = -90;  // degrees about x
  static constexpr float kLidSpeed = 2.5f;  // progress per second; fully open at half way

  // One move of the crank over a pin; ignored once solved. In the editor, a move with Left
  // Shift held opens the box.
  void SetTransition(bool toLeft);
  void OpenTheBox();
  void HandleInteraction() { pick = 0; }

  void Awake() override;

 private:
  engine::Routine LidRoutine();
};

}  // namespace game
