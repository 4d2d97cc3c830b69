#pragma once

#include <string>

#include "engine/core/ref.h"
#include "interface/title_tap_button.h"

namespace engine {
class GameObject;
}

namespace game {

// The title's start button: hides the first page, slides the title picture away, shows
// the how-to pages and, once they close, the second page.
class StartTitle : public TitleTapButton {
 public:
  std::string sound;                      // posted on the own object at the tap
  engine::Ref<engine::GameObject> step1;  // hidden at the tap
  engine::Ref<engine::GameObject> step2;  // shown after the how-to pages

 protected:
  void TapAction() override;
};

}  // namespace game
