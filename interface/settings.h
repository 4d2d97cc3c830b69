#pragma once

#include <memory>
#include <string>

#include "framework/core/horvik_singleton.h"

namespace engine {
class FontAsset;
}

namespace game {

// The settings menu.
class Settings : public engine::Component {
 public:
  static inline bool AreVisible = false;  // the menu is open
  static inline bool MainGear = false;    // a title gear is enabled

  // Handles a press on the menu and returns whether it is visible; false in a scene
  // without a settings menu.
  static bool Interaction();
  // Hides the menu at once (the language screen pushed it aside).
  static void HideSettings();
  // The language name in the speech bubble beside the gear, in its own font.
  static void SetSpeechBubbleText(std::string text, std::shared_ptr<engine::FontAsset> font);
};

}  // namespace game
