#pragma once

#include "engine/core/ref.h"
#include "interface/title_tap_button.h"

namespace engine {
class GameObject;
}

namespace game {

// A button of the title's new-game confirmation: yes starts a new game, no goes back to
// the intro page.
class ConfirmChoice : public TitleTapButton {
 public:
  static constexpr const char* kYesSound = "event_chimes";
  static constexpr const char* kNoSound = "intr_press_iso";

  engine::Ref<engine::GameObject> AreYouSure;  // the confirmation panel, hidden by no
  engine::Ref<engine::GameObject> intro;       // shown by no
  engine::Ref<engine::GameObject> choices;     // hidden by yes
  engine::Ref<engine::GameObject> loading;     // shown by yes
  engine::Ref<engine::GameObject> beta;        // hidden by yes; may be empty
  bool yes = false;                            // this is the confirming button

 protected:
  void TapAction() override;
};

}  // namespace game
