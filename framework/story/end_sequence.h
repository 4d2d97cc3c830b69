#pragma once

#include "engine/core/component.h"

namespace game {

// The end texts after the final jar: the common one, then the sister's own, then the
// fall into the clock and the scene "TheEnd".
class EndSequence : public engine::Component {
 public:
  void OnEnable() override;
  void GoToIntro();
};

}  // namespace game
