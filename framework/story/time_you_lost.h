#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Typeset;
}

namespace game {

// The minutes played, shown on the final screen.
class TimeYouLost : public engine::Component {
 public:
  engine::Ref<engine::Typeset> typeset;

  void ShowMinutes();
  void RemoveMinutes();
  // In the editor, T logs the minutes.
  void Update() override;
};

}  // namespace game
