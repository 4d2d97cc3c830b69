#pragma once

#include "framework/core/horvik_singleton.h"

namespace game {

// The settings menu.
class Settings : public engine::Component {
 public:
  static inline bool AreVisible = false;  // the menu is open
  static inline bool MainGear = false;    // a title gear is enabled

  // Handles a press on the menu and returns whether it is visible; false in a scene
  // without a settings menu.
  static bool Interaction();
  static void HideSettings();
};

}  // namespace game
