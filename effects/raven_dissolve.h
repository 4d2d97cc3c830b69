#pragma once

#include "engine/core/component.h"

namespace game {

// The raven's dissolve into specks of light.
class RavenSpecks : public engine::Component {
 public:
  static inline bool VanishingAnim = false;  // the dissolve runs; blocks input
};

}  // namespace game
