#include "interface/back_button.h"

#include <utility>

namespace game {

void BackButton::Show(std::function<void()> exitAction, float angle,
                      engine::Component* visibleButton) {
  BackButton* button = Inst();
  if (!button) return;
  button->exitAction = std::move(exitAction);
  button->angle = angle;
  button->visibleButton = visibleButton;
}

}  // namespace game
