#pragma once

#include "engine/core/component.h"

namespace game {

// Puts a pyramid of the well machine at its right face when the machine was opened in
// an earlier session.
class PyramidPrepare : public engine::Component {
 public:
  static constexpr float kTilt = -90;  // degrees about x: the pyramid's axis stands up

  float solvedAngle = 0;  // degrees, local z with the right face to the front

  void Awake() override;
};

}  // namespace game
