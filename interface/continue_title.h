#pragma once

#include <string>

#include "interface/title_tap_button.h"

namespace game {

// The title's resume button: goes on with the saved game.
class ContinueTitle : public TitleTapButton {
 public:
  std::string sound;  // posted on the own object at the tap

 protected:
  void TapAction() override;
};

}  // namespace game
