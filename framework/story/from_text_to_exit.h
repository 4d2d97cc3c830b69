#pragma once

#include "engine/core/ref.h"
#include "framework/story/tappable_text.h"

namespace game {

class TimeYouLost;

// The tappable text that leaves the room between levels for the ending: the minutes
// are cleared, the fall into the clock sounds and "TheEnd" is loaded.
class FromTextToExit : public TappableText {
 public:
  engine::Ref<TimeYouLost> timeNumber;

 protected:
  void Tapped() override;
};

}  // namespace game
