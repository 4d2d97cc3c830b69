#pragma once

#include "engine/core/component.h"
#include "interface/local_ui_anchor.h"
#include "interface/ui_item_display.h"

namespace game {

// A full-screen UI item.
class UIItem : public engine::Component {
 public:
  // An item is shown full screen or in the inspection overlay.
  static bool AnyItemVisible() { return UIItemDisplay::IsVisible || LocalUIAnchor::ItemVisible; }
  static bool SwipingAllowed() {
    return !LocalUIAnchor::ItemVisible && UIItemDisplay::AllowsSwiping();
  }
};

}  // namespace game
