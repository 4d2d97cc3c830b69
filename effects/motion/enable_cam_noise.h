#pragma once

#include "engine/core/component.h"

namespace game {

// Switches its camera's noise and grain on in the editor and on desktop builds; on
// handhelds the scene's setting stands.
class EnableCamNoise : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace game
