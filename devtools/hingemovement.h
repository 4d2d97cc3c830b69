#pragma once

#include "engine/core/component.h"

namespace game {

// Kicks its body into a spin about its forward axis, and again whenever it comes to rest
// vertically.
class hingemovement : public engine::Component {
 public:
  float forceAmount = 100;

  void Start() override;
  void Update() override;

 private:
  void Kick();
};

}  // namespace game
