#pragma once

#include <functional>

#include "engine/core/component.h"

namespace game {

// The how-to-play pages.
class HowTo : public engine::Component {
 public:
  static inline bool IsActive = false;  // the pages are shown
};

}  // namespace game
