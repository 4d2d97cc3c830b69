#pragma once

#include "engine/core/component.h"

namespace game {

// Prepares a screen that leads back to the title: no tap light angle, black multiplied
// effects, and no back button until the title clears the flag.
class ExitToIntro : public engine::Component {
 public:
  void Start() override;
};

}  // namespace game
