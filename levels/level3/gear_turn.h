#pragma once

#include "engine/core/component.h"
#include "levels/level3/i_mech_anim.h"

namespace game {

// A gear of the bird that turns steadily once it is awake.
class GearTurn : public engine::Component, public IMechAnim {
 public:
  float speed = 90;  // degrees per second
  float multi = 1;
  float time = 0;  // the turned angle
  bool activeAnim = false;

  void Update() override;
  void EnableAnim(bool active) override;
};

}  // namespace game
