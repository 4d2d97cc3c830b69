#pragma once

#include "engine/core/component.h"

namespace game {

// The title's language picker: a grid of buttons, one per offered language, built at
// run time and slid in beside the title picture.
class LanguageScreen : public engine::Component {
 public:
  // Opens the screen when it is closed, closes it when it is open.
  static void GoToLanguageScreen();
  // Closes at once, without a slide (the settings panel pushed it aside).
  static void HideLanguages();
};

}  // namespace game
