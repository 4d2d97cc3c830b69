#pragma once

#include <functional>

#include "engine/core/component.h"

namespace game {

// The how-to-play pages.
class HowTo : public engine::Component {
 public:
  static inline bool IsActive = false;  // the pages are shown

  // Stores callBack and starts the pages on the scene's instance. isMain: the title's
  // overlay fades in before the first page and out after the last; center: the pages
  // sit higher (opened from the settings menu).
  static void Show(std::function<void()> callBack, bool isMain, bool center);
};

}  // namespace game
