#pragma once

#include "engine/core/component.h"

namespace game {

// The tower camera's set-up holder; both of its steps are empty.
class TowerCamSetup : public engine::Component {
 public:
  void Start() override {}
  void Update() override {}
};

}  // namespace game
