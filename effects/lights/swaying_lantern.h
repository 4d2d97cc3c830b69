#pragma once

#include "engine/core/component.h"

namespace game {

// A lantern swinging on its own about the forward axis over real time.
class SwayingLantern : public engine::Component {
 public:
  float offset = 0;  // phase, random 0 to 345 when created
  float multi = 1;   // speed factor
  float range = 5;   // degrees either way

  void Awake() override;
  void Update() override;
};

}  // namespace game
