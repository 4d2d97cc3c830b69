#pragma once

#include "engine/core/component.h"

namespace game {

// Listens to taps on the letter and does nothing with them.
class LetterMove : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
